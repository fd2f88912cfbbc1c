/*
 * Lays out the main menu as one static table, built on the first call and returned by reference,
 * so every caller reads the same entries. Each menu lists its items in display order, and an
 * item's tag is the command it runs. Dividers have the caption "-", tag 0 and an object name of
 * their own. An item with two shortcuts gives them in one string separated by "; ", as Redo does.
 * UpdateRecentFiles inserts the recent files before the item that precedes Exit, so the N2 divider
 * must stay directly above nExit.
 */
#include "ui/qt/CommandTable.h"

namespace kx7q {

const std::vector<MenuDef>& MainMenuTable() {
  // Tags 10 to 17 and 19 open windows from ChildWindowTable. Tags 5, 6, 18, 20, 21, 24, 33, 35 and
  // 80 to 82 run entries of CommandTable. The kTag constants of CommandTable.h have handlers of
  // their own. The history code's MenuItem takes the first item with a given tag, which is only
  // correct because no two items other than dividers share a tag.
  static const std::vector<MenuDef> menus = {
      {"nFile", "&File", {
           {"nNew", "&New", 1, "Ctrl+N"},
           {"nOpen", "&Open", 2, "Ctrl+O"},
           {"nSave", "&Save", 3, "Ctrl+S"},
           {"nSaveAs", "Save &As", 4, "Ctrl+A"},
           {"N1", "-", 0, ""},
           {"nPrint", "&Print", 5, "Ctrl+P"},
           {"nPreview", "Print Pre&view", 6, "Ctrl+V"},
           {"NChannelLists", "-", 0, ""},
           {"nExportCsv", "Export Channels (CSV)...", 80, ""},
           {"nImportCsv", "Import Channels (CSV)...", 81, ""},
           {"nCompare", "Compare With File...", 82, ""},
           {"N2", "-", 0, ""},
           {"nExit", "&Exit", 7, "Ctrl+X"},
       }},
      {"nEdit", "&Edit", {
           {"nUndo", "&Undo", 70, "Ctrl+Z"},
           {"nRedo", "&Redo", 71, "Ctrl+Y; Ctrl+Shift+Z"},
           {"NHistory", "-", 0, ""},
           {"nChInfo", "C&hannel Information", 10, ""},
           {"nChEdit", "&Channel Edit", 11, ""},
           {"N3", "-", 0, ""},
           {"nKey", "&Key Function", 12, ""},
           {"nVox", "&Vox Function", 13, ""},
           {"nOpt", "&Optional Function", 14, ""},
           {"nScan", "&Scan Information", 19, ""},
           {"nDtmf", "&DTMF", 17, "", true},
           {"N4", "-", 0, ""},
           {"nInfo", "Radio &Information", 15, ""},
           {"nPassWord", "&Pass Word", 16, "", true},
           {"nEmbeddedMessage", "Embedded &Message", 18, "", true},
       }},
      {"nProgram", "&Program", {
           {"nRead", "&Read From Radio", 20, "Ctrl+R"},
           {"nWrite", "&Write To Radio", 21, "Ctrl+W"},
           {"nTestOnline", "&Test Online", 22, ""},
           {"nRestore", "Restore From &Backup...", 23, ""},
           {"nFleet", "Program &Several Radios...", 24, ""},
       }},
      {"nSetup", "&Setup", {
           {"nModel", "&Model Information", 30, ""},
           {"nCom", "&Communication Port", 31, ""},
           {"nVirtualRadio", "&Virtual Radio...", 35, ""},
           {"nLanguage", "Language File Setup", 32, ""},
           {"nSafeWrite", "Safe &Write...", 33, ""},
           {"nTrace", "&Trace of the Line", 34, ""},
       }},
      {"nView", "&View", {
           {"nTreeView", "Tree &View", 40, ""},
           {"nToolbar", "&Toolbar", 41, ""},
           {"nStatusbar", "&Status bar", 42, ""},
       }},
      {"nWindow", "&Window", {
           {"nCascade", "&Cascade", 50, ""},
           {"nTileH", "Tile Windows &Horizontally", 51, ""},
           {"nTileV", "Tile Windows &Vertically", 52, ""},
           {"nArrange", "&Arrange Icons", 53, ""},
           {"nCloseAll", "Close All &Windows", 54, ""},
       }, true},
      {"nHelp", "&Help", {
           {"nHelpTopics", "&Help Topics", 60, ""},
           {"nAbout", "About...", 61, ""},
       }},
  };
  // MenuItem hands out pointers into this table; they stay valid for the whole run because the
  // static table is never changed.
  return menus;
}

}  // namespace kx7q

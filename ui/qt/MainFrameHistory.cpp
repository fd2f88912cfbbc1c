// The main window's Undo and Redo: the two commands, their menu entries and
// toolbar buttons named after the step they take, and what every open window
// shows after a step was taken back or again.
#include <QAction>

#include "i18n/Language.h"
#include "i18n/StepTexts.h"
#include "widgets/qt/Localise.h"
#include "ui/qt/CommandTable.h"
#include "ui/qt/TfMainFrm.h"

namespace kx7q {

namespace {

const MenuItemDef* MenuItem(int tag) {
  for (const MenuDef& menu : MainMenuTable())
    for (const MenuItemDef& item : menu.items)
      if (item.tag == tag) return &item;
  return nullptr;
}

}  // namespace

void TfMainFrm::UndoStep() {
  if (db_.History.Undo(db_.All) != nullptr) ShowRestoredImage();
}

void TfMainFrm::RedoStep() {
  if (db_.History.Redo(db_.All) != nullptr) ShowRestoredImage();
}

void TfMainFrm::RecordReplacement(const PlugState& before, const StepLabel& label) {
  if (db_.History.Record(db_.All, before, label, 0)) ShowRestoredImage();
}

void TfMainFrm::ShowRestoredImage() {
  for (EditWindow* window : windows_->Open()) window->Reload();
  SelectChannelNode(0);
}

void TfMainFrm::UpdateHistoryActions() {
  const TALL& all = db_.All;
  if (languageFileName_ != all.LanguageName) {
    // The menu texts of the steps come from the language in force.
    languageFile_ = IniFile();
    languageFile_.Load(LanguageFilePath(all, all.LanguageName));
    languageFileName_ = all.LanguageName;
  }
  struct Entry {
    int tag;
    const HistoryStep* step;
    const char* message;
    const char* button;
  };
  const Entry entries[] = {{kTagUndo, db_.History.NextUndo(), "UndoStep", "tbUndo"},
                           {kTagRedo, db_.History.NextRedo(), "RedoStep", "tbRedo"}};
  for (const Entry& e : entries) {
    const MenuItemDef* item = MenuItem(e.tag);
    QAction* entry = MenuAction(e.tag);
    QAction* button = ToolbarAction(e.tag);
    if (item == nullptr || entry == nullptr) continue;
    QString text = DecodeText(languageFile_.Read("fMainFrm", std::string(item->name) + ".Caption", item->caption));
    QString hint = entry->toolTip();
    if (e.step != nullptr) {
      text = DecodeText(StepMenuText(e.message, e.step->label, db_.Language, languageFile_));
      hint = QString(text).remove('&');
    } else if (button != nullptr) {
      hint = DecodeText(languageFile_.Read("fMainFrm", std::string(e.button) + ".Hint",
                                           QString(text).remove('&').toStdString()));
    }
    entry->setText(text);
    entry->setEnabled(e.step != nullptr);
    if (button != nullptr) {
      button->setToolTip(hint);
      button->setEnabled(e.step != nullptr);
    }
  }
}

}  // namespace kx7q

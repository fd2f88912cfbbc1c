// The main window's menu bar and toolbar.
#include <QAction>
#include <QHBoxLayout>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

#include "ui/qt/CommandTable.h"
#include "ui/qt/TfMainFrm.h"
#include "widgets/qt/Artwork.h"

namespace kx7q {
namespace {

// One toolbar entry: a button, or a divider when name is null. The tag is the command tag handed
// to ExecuteCommand, and a hidden entry is built but not shown.
struct ToolbarButtonDef {
  const char* name;  // nullptr: a divider
  const char* hint;
  int tag;
  Art art;
  bool hidden;
};

// Entries are built left to right in this order. The hidden divider after Channel Edit goes with
// that hidden button, so only one divider shows between Save and Print.
const ToolbarButtonDef kToolbar[] = {
    {"tbNew", "New", 1, Art::New, false},
    {"tbOpen", "Open", 2, Art::Open, false},
    {"tbSave", "Save", 3, Art::Save, false},
    {nullptr, nullptr, 0, Art::New, false},
    {"ToolButton3", "Channel Edit", 11, Art::ChannelEdit, true},
    {nullptr, nullptr, 0, Art::New, true},
    {"tbPrint", "Print", 5, Art::Print, false},
    {nullptr, nullptr, 0, Art::New, false},
    {"tbCom", "COM", 31, Art::Port, false},
    {nullptr, nullptr, 0, Art::New, false},
    {"tbRead", "Read", 20, Art::Read, false},
    {nullptr, nullptr, 0, Art::New, false},
    {"tbWrite", "Write", 21, Art::Write, false},
    {nullptr, nullptr, 0, Art::New, false},
    {"tbHelp", "Help", 60, Art::Help, false},
};

// Drops the '&' mnemonic markers, so "E&xit" becomes "Exit". The result is the tooltip that
// BuildTree also reads as a tree node's text.
QString PlainCaption(const char* caption) { return QString::fromLatin1(caption).remove('&'); }

}  // namespace

// Creates a menu entry owned by the window and registers it in menuActions_ under its tag; a later
// entry with the same tag replaces the earlier one there. Exit and the three view toggles get
// their own slots, and every other tag goes through ExecuteCommand, so menu, toolbar and tree run
// the same code.
QAction* TfMainFrm::AddCommand(QMenu* menu, const char* name, const char* caption, int tag,
                               const QKeySequence& shortcut) {
  auto* action = new QAction(QString::fromLatin1(caption), this);
  action->setObjectName(QString::fromLatin1(name));
  action->setData(tag);
  // The hint; no status tip, which would cover the status bar's panels.
  action->setToolTip(PlainCaption(caption));
  if (!shortcut.isEmpty()) action->setShortcut(shortcut);
  menu->addAction(action);
  menuActions_[tag] = action;
  switch (tag) {
    case kTagExit:
      connect(action, &QAction::triggered, this, &QWidget::close);
      break;
    case kTagTreeView:
      connect(action, &QAction::triggered, this, &TfMainFrm::ToggleTree);
      break;
    case kTagToolbar:
      connect(action, &QAction::triggered, this, &TfMainFrm::ToggleToolbar);
      break;
    case kTagStatusBar:
      connect(action, &QAction::triggered, this, &TfMainFrm::ToggleStatusBar);
      break;
    default:
      connect(action, &QAction::triggered, this, [this, tag] { ExecuteCommand(tag); });
  }
  return action;
}

// Builds one menu per MainMenuTable() entry, in table order, with tag 0 meaning a separator. The
// three entries looked up afterwards must be in the table, since map::at throws std::out_of_range
// for a missing tag.
void TfMainFrm::BuildMenu() {
  QMenuBar* bar = menuBar();
  bar->setObjectName("MainMenu");
  for (const MenuDef& def : MainMenuTable()) {
    auto* menu = new QMenu(QString::fromLatin1(def.caption), bar);
    menu->setObjectName(QString::fromLatin1(def.name));
    for (const MenuItemDef& item : def.items) {
      if (item.tag == 0) {
        menu->addSeparator()->setObjectName(QString::fromLatin1(item.name));
        continue;
      }
      QAction* action = AddCommand(menu, item.name, item.caption, item.tag,
                                   QKeySequence(QString::fromLatin1(item.shortcut)));
      action->setVisible(!item.hidden);
    }
    QAction* menuAction = bar->addMenu(menu);
    menuAction->setVisible(!def.hidden);
  }
  nTestOnline_ = menuActions_.at(kTagTestOnline);
  nToolbar_ = menuActions_.at(kTagToolbar);
  nStatusbar_ = menuActions_.at(kTagStatusBar);
  // Toolbar and status bar start shown, so their entries start checked; the toggles read the check
  // state after each click.
  nToolbar_->setCheckable(true);
  nToolbar_->setChecked(true);
  nStatusbar_->setCheckable(true);
  nStatusbar_->setChecked(true);
  nTestOnline_->setVisible(db_.All.TestOnlineVisible);
}

// The toolbar sits in its own panel, which the constructor puts in the central layout above the
// splitter and which ToggleToolbar hides whole. centralWidget() must already be set. Buttons go
// into toolbarActions_, so MenuAction and ToolbarAction search separate maps.
void TfMainFrm::BuildToolbar() {
  pBar_ = new QWidget(centralWidget());
  pBar_->setObjectName("pBar");
  auto* layout = new QHBoxLayout(pBar_);
  layout->setContentsMargins(0, 0, 0, 0);
  tbar_ = new QToolBar(pBar_);
  tbar_->setObjectName("tbar");
  tbar_->setIconSize(QSize(24, 24));
  tbar_->setToolButtonStyle(Qt::ToolButtonIconOnly);
  layout->addWidget(tbar_);
  for (const ToolbarButtonDef& def : kToolbar) {
    if (def.name == nullptr) {
      QAction* divider = tbar_->addSeparator();
      divider->setVisible(!def.hidden);
      continue;
    }
    auto* action = new QAction(ArtIcon(def.art), QString::fromLatin1(def.hint), this);
    action->setObjectName(QString::fromLatin1(def.name));
    action->setToolTip(QString::fromLatin1(def.hint));
    action->setData(def.tag);
    tbar_->addAction(action);
    action->setVisible(!def.hidden);
    toolbarActions_[def.tag] = action;
    const int tag = def.tag;
    // Unlike AddCommand, every button goes through ExecuteCommand, whatever its tag.
    connect(action, &QAction::triggered, this, [this, tag] { ExecuteCommand(tag); });
  }
}

// find rather than at, so an unknown tag gives nullptr instead of throwing.
QAction* TfMainFrm::MenuAction(int tag) const {
  const auto it = menuActions_.find(tag);
  return it == menuActions_.end() ? nullptr : it->second;
}

QAction* TfMainFrm::ToolbarAction(int tag) const {
  const auto it = toolbarActions_.find(tag);
  return it == toolbarActions_.end() ? nullptr : it->second;
}

void TfMainFrm::ToggleToolbar() {
  // The entry's check mark was toggled by the click; the panel follows it.
  pBar_->setVisible(nToolbar_->isChecked());
}

}  // namespace kx7q

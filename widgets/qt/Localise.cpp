// Window texts from the language files.
#include "widgets/qt/Localise.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QMenu>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableWidget>

#include "i18n/IniFile.h"
#include "i18n/Language.h"

namespace kx7q {
namespace {

// Dynamic property name used by SetItemMode and ItemModeOf; a widget without this property counts
// as ItemMode::All.
constexpr const char* kItemModeProperty = "itemMode";

// Applies one section of a language file to a widget tree: it holds a reference to the file, so
// the file must outlive it. itemMode_ decides only whether drop-downs are translated.
class Localiser {
 public:
  Localiser(const IniFile& file, const QString& section, bool itemMode)
      : file_(file), section_(section.toStdString()), itemMode_(itemMode) {}

  // The value of a key, or nothing (the text in force stays).
  std::optional<QString> Lookup(const QString& name, const char* suffix) const {
    // The key is the object name plus a suffix within the window's section, e.g. "btnOk" with
    // ".Caption" gives "btnOk.Caption"; an absent key leaves the current text.
    const auto value = file_.Value(section_, (name + QLatin1String(suffix)).toStdString());
    if (!value) return std::nullopt;
    // Stored values are 8-bit; DecodeText reads them as UTF-8 or GBK.
    return DecodeText(*value);
  }

  // Depth-first: each child is applied before its own children are walked.
  void Walk(QObject* parent) {
    for (QObject* child : parent->children()) {
      // Child windows (MDI children, dialogs) have sections of their own.
      if (qobject_cast<QMdiArea*>(child) != nullptr) continue;
      auto* widget = qobject_cast<QWidget*>(child);
      // Other top-level windows are skipped with their subtree; menus are exempt because a QMenu
      // is itself a window (a popup) in Qt and would otherwise never be translated.
      if (widget != nullptr && widget->isWindow() && qobject_cast<QMenu*>(child) == nullptr) continue;
      Apply(child);
      Walk(child);
    }
  }

 private:
  // The order of the casts matters: the final plain-QWidget branch catches every widget not
  // matched earlier and only tries it as a tab page. Objects without a name are never looked up.
  void Apply(QObject* object) {
    const QString name = object->objectName();
    if (name.isEmpty()) return;
    if (auto* action = qobject_cast<QAction*>(object)) {
      if (auto text = Lookup(name, ".Caption")) action->setText(*text);
      if (auto hint = Lookup(name, ".Hint")) action->setToolTip(*hint);
    } else if (auto* menu = qobject_cast<QMenu*>(object)) {
      if (auto text = Lookup(name, ".Caption")) menu->setTitle(*text);
    } else if (auto* label = qobject_cast<QLabel*>(object)) {
      if (auto text = Lookup(name, ".Caption")) label->setText(*text);
    } else if (auto* button = qobject_cast<QAbstractButton*>(object)) {
      if (auto text = Lookup(name, ".Caption")) button->setText(*text);
    } else if (auto* group = qobject_cast<QGroupBox*>(object)) {
      if (auto text = Lookup(name, ".Caption")) group->setTitle(*text);
    } else if (auto* combo = qobject_cast<QComboBox*>(object)) {
      // Drop-downs depend on itemMode_ and their own mode; list boxes only on their own mode.
      if (itemMode_) Items(combo);
    } else if (auto* list = qobject_cast<QListWidget*>(object)) {
      Items(list);
    } else if (auto* grid = qobject_cast<QTableWidget*>(object)) {
      Columns(grid);
    } else if (auto* page = qobject_cast<QWidget*>(object)) {
      TabPage(page);
    }
  }

  void Items(QComboBox* combo) {
    const ItemMode mode = ItemModeOf(combo);
    if (mode == ItemMode::None) return;
    // The selection is read before the item texts change and set again afterwards, so translating
    // leaves the chosen entry where it was.
    const int selected = combo->currentIndex();
    // min(1, count) keeps an empty box at zero entries; with 5 entries, FirstOnly looks up only
    // "<name>.0", All looks up ".0" to ".4".
    const int count = mode == ItemMode::FirstOnly ? std::min(1, combo->count()) : combo->count();
    for (int i = 0; i < count; ++i)
      if (auto text = Lookup(combo->objectName(), ("." + std::to_string(i)).c_str())) combo->setItemText(i, *text);
    combo->setCurrentIndex(selected);
  }

  void Items(QListWidget* list) {
    const ItemMode mode = ItemModeOf(list);
    if (mode == ItemMode::None) return;
    const int count = mode == ItemMode::FirstOnly ? std::min(1, list->count()) : list->count();
    for (int i = 0; i < count; ++i)
      if (auto text = Lookup(list->objectName(), ("." + std::to_string(i)).c_str())) list->item(i)->setText(*text);
  }

  void Columns(QTableWidget* grid) {
    // Any mode other than None translates every column; FirstOnly does not limit columns here.
    if (ItemModeOf(grid) == ItemMode::None) return;
    // From column 0: a table's fixed column is its vertical header, so its
    // first column has a title like the others ("No." of the backups).
    for (int c = 0; c < grid->columnCount(); ++c) {
      auto text = Lookup(grid->objectName(), ("." + std::to_string(c)).c_str());
      if (!text) continue;
      QTableWidgetItem* item = grid->horizontalHeaderItem(c);
      // A column without a header item gets a new one; the table takes ownership of it.
      if (item == nullptr) grid->setHorizontalHeaderItem(c, new QTableWidgetItem(*text));
      else item->setText(*text);
    }
  }

  // A page of a QTabWidget: its tab text.
  void TabPage(QWidget* page) {
    // A QTabWidget keeps its pages inside an internal QStackedWidget, so the tab widget is the
    // page's grandparent; anything else is not a tab page.
    auto* stack = qobject_cast<QStackedWidget*>(page->parentWidget());
    if (stack == nullptr) return;
    auto* tabs = qobject_cast<QTabWidget*>(stack->parentWidget());
    if (tabs == nullptr) return;
    const int index = tabs->indexOf(page);
    // index stays -1 when the page does not belong to this tab widget.
    if (index < 0) return;
    if (auto text = Lookup(page->objectName(), ".Caption")) tabs->setTabText(index, *text);
  }

  const IniFile& file_;
  std::string section_;
  bool itemMode_;
};

}  // namespace

void SetItemMode(QWidget* list, ItemMode mode) {
  list->setProperty(kItemModeProperty, static_cast<int>(mode));
}

// An unset property gives All; a set one is the int that SetItemMode stored.
ItemMode ItemModeOf(const QWidget* list) {
  const QVariant value = list->property(kItemModeProperty);
  if (!value.isValid()) return ItemMode::All;
  return static_cast<ItemMode>(value.toInt());
}

void LocaliseWindow(QWidget* window, const IniFile& file, bool itemMode) {
  // The section and the title key both come from the window's object name; children are then
  // looked up in that same section.
  Localiser localiser(file, window->objectName(), itemMode);
  if (auto caption = localiser.Lookup(window->objectName(), ".Caption")) window->setWindowTitle(*caption);
  localiser.Walk(window);
}

// Loads the current language file again on every call, then applies it as the overload above does.
void LocaliseWindow(QWidget* window, const TALL& all, bool itemMode) {
  IniFile file;
  file.Load(LanguageFilePath(all, all.LanguageName));
  LocaliseWindow(window, file, itemMode);
}

}  // namespace kx7q

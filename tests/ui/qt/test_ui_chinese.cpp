// The program in Chinese, as a person meets it: every window and dialog the
// menus open, the messages, the help window and the file dialogs' filters
// show Chinese words. English is left only where it is a unit, a tone code,
// a model, a port or a file name.
#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextEdit>
#include <QToolBar>
#include <QTreeWidget>
#include <map>

#include "channels/ChannelEdit.h"
#include "channels/qt/TfBInfoEdit.h"
#include "core/DataFile.h"
#include "link/KeptFiles.h"
#include "settings/SettingsByKey.h"
#include "i18n/IniFile.h"
#include "i18n/qt/TfHelp.h"
#include "widgets/qt/Localise.h"
#include "support/qt/RealWindowsFixture.h"
#include "support/qt/ShippedFiles.h"
#include "support/qt/WaitFor.h"

namespace kx7q::test {
namespace {

// Latin words that read the same in a Chinese program: units, tone and
// signalling codes, the ports, the file kinds and the program's own names.
const QStringList kAllowedWords = {
    "MHz", "kHz", "Hz", "CTCSS", "DCS", "QT", "DQT", "DTMF", "PTT", "ID", "VOX", "FM", "COM", "CSV", "PDF",
    "dat", "csv", "pdf", "html", "Ini", "SysInfo", "ROZ", "KX", "kx7q", "sim", "cli", "UHF", "VHF",
};

// Messages that quote what is not translated: the language's locale name, a
// column name of the channel list file, a command to type.
const std::map<std::string, QStringList> kQuotingMessages = {
    {"Locale", {"zh", "CN"}},
    {"CsvNoFrequencyColumn", {"Frequency"}},
    {"WhyNotInDialout", {"dialout", "sudo", "usermod", "aG", "USER"}},
    {"HintPorts", {"port", "PORT", "ports"}},
};

// Every text a person can see in the window: captions, titles, list entries,
// table headers and cells, menus, tool tips and the text of text areas.
QStringList ShownTexts(QWidget* window) {
  QStringList texts{window->windowTitle()};
  auto actions = [&texts](const QList<QAction*>& list, auto& self) -> void {
    for (QAction* action : list) {
      if (!action->isVisible() || action->isSeparator()) continue;
      texts << action->text() << action->toolTip();
      if (action->menu() != nullptr) self(action->menu()->actions(), self);
    }
  };
  for (QWidget* w : window->findChildren<QWidget*>()) {
    if (!w->isVisibleTo(window) && qobject_cast<QMenu*>(w) == nullptr) continue;
    if (!w->toolTip().isEmpty()) texts << w->toolTip();
    if (auto* label = qobject_cast<QLabel*>(w)) texts << label->text().remove(QRegularExpression("<[^>]*>"));
    if (auto* button = qobject_cast<QAbstractButton*>(w)) texts << button->text();
    if (auto* group = qobject_cast<QGroupBox*>(w)) texts << group->title();
    if (auto* field = qobject_cast<QLineEdit*>(w)) texts << field->placeholderText();
    if (auto* area = qobject_cast<QTextEdit*>(w)) texts << area->toPlainText();
    if (auto* area = qobject_cast<QPlainTextEdit*>(w)) texts << area->toPlainText();
    if (auto* box = qobject_cast<QComboBox*>(w))
      for (int i = 0; i < box->count(); ++i) texts << box->itemText(i);
    if (auto* tabs = qobject_cast<QTabWidget*>(w))
      for (int i = 0; i < tabs->count(); ++i) texts << tabs->tabText(i);
    if (auto* list = qobject_cast<QListWidget*>(w))
      for (int i = 0; i < list->count(); ++i) texts << list->item(i)->text();
    if (auto* tree = qobject_cast<QTreeWidget*>(w))
      for (QTreeWidgetItemIterator it(tree); *it; ++it) texts << (*it)->text(0);
    if (auto* table = qobject_cast<QTableWidget*>(w)) {
      for (int c = 0; c < table->columnCount(); ++c) {
        if (table->isColumnHidden(c)) continue;
        if (table->horizontalHeaderItem(c) != nullptr && !table->horizontalHeader()->isHidden())
          texts << table->horizontalHeaderItem(c)->text();
        for (int r = 0; r < table->rowCount(); ++r)
          if (table->item(r, c) != nullptr && !table->isRowHidden(r)) texts << table->item(r, c)->text();
      }
    }
    if (auto* bar = qobject_cast<QMenuBar*>(w)) actions(bar->actions(), actions);
    if (auto* bar = qobject_cast<QToolBar*>(w)) actions(bar->actions(), actions);
  }
  return texts;
}

// The English words of a text: Latin words of two letters or more that are
// not allowed, once paths and "Key=value"-like codes are taken out.
QStringList EnglishWords(QString text, const QStringList& alsoAllowed) {
  text.remove(QRegularExpression(R"(\S*[/\\]\S*)"));  // paths
  text.remove(QRegularExpression(R"(\(&\w\))"));       // mnemonics, "(&F)"
  QStringList words;
  const QRegularExpression word(R"([A-Za-z][A-Za-z0-9]*)");
  for (auto it = word.globalMatch(text); it.hasNext();) {
    const QString w = it.next().captured();
    const int letters = static_cast<int>(w.count(QRegularExpression("[A-Za-z]")));
    if (letters < 2 || kAllowedWords.contains(w) || alsoAllowed.contains(w)) continue;
    // DCS codes, the CTCSS tones' reference codes, ports.
    if (QRegularExpression(R"(^(D\d{3}[NI]|[WXYZ][ZAB]|COM\d+)$)").match(w).hasMatch()) continue;
    words << w;
  }
  return words;
}

class UiChinese : public RealWindowsFixture {
 protected:
  void SetUp() override {
    std::string settings = Shipped("SysInfo.Ini");
    settings.replace(settings.find("DefaultLanguage=0"), 17, "DefaultLanguage=1");
    dir.PutText("channels.csv", "Location,Name,Frequency\n1,A,446.00625\n");
    StartWithRealWindows({{"English.Ini", Shipped("English.Ini")},
                          {"Chinese.Ini", Shipped("Chinese.Ini")},
                          {"SysInfo.Ini", settings}});
    ASSERT_EQ(db.All.LanguageName, "Chinese");
    for (int i = 0; i < db.MacList.Count(); ++i)
      models << QString::fromStdString(db.MacList.Get(i)->Name) << QString::fromStdString(db.MacList.Get(i)->Code);
    // Every dialog is read as it opens; file dialogs choose a file of the test.
    frame->dialogRunner = [this](QDialog& dialog) {
      dialogs << dialog.objectName();
      auto* files = qobject_cast<QFileDialog*>(&dialog);
      if (files == nullptr) dialog.show();  // dialogs take their texts when shown
      Check(&dialog);
      dialog.hide();
      if (files != nullptr) {
        for (const QString& filter : files->nameFilters()) Expect(dialog.objectName() + " filter", filter);
        const QString name = dialog.objectName() == "odImportCsv" ? "channels.csv" : "other.dat";
        if (files->acceptMode() == QFileDialog::AcceptSave) return int(QDialog::Rejected);
        files->selectFile(QString::fromStdString(dir.File(name.toStdString())));
        return int(QDialog::Accepted);
      }
      return int(QDialog::Rejected);
    };
  }

  void Expect(const QString& where, const QString& text, const QStringList& quoted = {}) {
    const QStringList words = EnglishWords(text, models + quoted);
    EXPECT_TRUE(words.isEmpty()) << where.toStdString() << ": \"" << text.toStdString() << "\" has "
                                 << words.join(", ").toStdString();
  }
  void Check(QWidget* window) {
    for (const QString& text : ShownTexts(window)) Expect(window->objectName(), text);
  }

  QStringList models;
};

TEST_F(UiChinese, EveryWindowDialogAndMessageIsChinese) {
  // A programmed channel, so that every control of the channel windows is in
  // use; a data file and a backup that differ from it.
  ASSERT_TRUE(SetChannelValue(db.All, 1, "rx", "446.00625", nullptr).ok());
  frame->Windows().Find(10)->Refresh();
  TALL other = db.All;
  ASSERT_TRUE(SetChannelValue(other, 1, "power", "Low", nullptr).ok());
  ASSERT_TRUE(SetSetting(other, "squelch_level", "7").ok());
  ASSERT_TRUE(WriteDataFile(other, dir.File("other.dat")).ok());
  std::string kept;
  ASSERT_TRUE(BackupFolder(DefaultBackupFolder()).Keep(other, kept).ok());
  for (int tag : {11, 12, 13, 14, 15, 16, 17, 19, 82}) frame->ExecuteCommand(tag);
  for (int tag : {30, 31, 32, 61, 20, 21, 33, 23, 24, 18, 35, 80, 81, 6}) frame->ExecuteCommand(tag);
  // The tone picker, from the channel edit window.
  auto* edit = frame->Windows().Find<TfBInfoEdit>(11);
  ASSERT_NE(edit, nullptr);
  edit->cxTxDctsDblClick();
  // Help without a manual: its message.
  frame->ExecuteCommand(60);
  ASSERT_NE(frame->HelpWindow(), nullptr);
  Check(frame->HelpWindow());
  Check(frame.get());
  for (const auto& box : boxes.Boxes()) {
    Expect("message title", box.title);
    Expect("message", box.text);
  }
  for (const char* name : {"fModel", "fSetPort", "fSetLanguage", "fFrmAbout", "fReadRadio", "fWriteRadio",
                           "fSafeWrite", "fEmbeddedMessage", "fVirtualRadio", "fToneOption", "fImportCsv",
                           "fReportPreview", "fRestore", "fFleet", "odCompare", "odImportCsv", "sdExportCsv"})
    EXPECT_TRUE(dialogs.contains(name)) << name << " was not opened";
}

// The messages a window or a command may show, all of them.
TEST_F(UiChinese, EveryMessageTextIsChinese) {
  const IniFile chinese = IniFile::FromText(Shipped("Chinese.Ini"));
  for (const auto& key : chinese.Keys("Language")) {
    const auto quoted = kQuotingMessages.find(key);
    Expect(QString::fromStdString("[Language] " + key), DecodeText(chinese.Read("Language", key, "")),
           quoted != kQuotingMessages.end() ? quoted->second : QStringList{});
  }
}

}  // namespace
}  // namespace kx7q::test

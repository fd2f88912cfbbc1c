// Switching the language with the shipped files, the language dialog, the
// about box and help.
#include <QAccessible>
#include <QComboBox>
#include <filesystem>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTextBrowser>
#include <QTreeWidget>
#include <map>

#include "i18n/IniFile.h"
#include "i18n/Language.h"
#include "i18n/qt/TfFrmAbout.h"
#include "i18n/qt/TfHelp.h"
#include "i18n/qt/TfSetLanguage.h"
#include "support/Shell.h"
#include "support/qt/MainFrameFixture.h"
#include "support/qt/ShippedFiles.h"

namespace kx7q::test {
namespace {

class UiLanguage : public MainFrameFixture {
 protected:
  // The program folder as shipped: both language files and the default settings.
  void StartShipped() {
    StartProgram({{"English.Ini", Shipped("English.Ini")},
                  {"Chinese.Ini", Shipped("Chinese.Ini")},
                  {"SysInfo.Ini", Shipped("SysInfo.Ini")}});
  }
  void Choose(int index) {
    dialogAnswers["fSetLanguage"] = [index](QDialog& d) {
      auto& dialog = static_cast<TfSetLanguage&>(d);
      dialog.cbLanguage->setCurrentIndex(index);
      dialog.btnOk->click();
    };
    frame->ExecuteCommand(32);
  }
  QString MenuTitle(int i) const { return frame->menuBar()->actions().at(i)->text(); }
  QString Text(const char* key) const { return DecodeText(db.Language.Text(key)); }
};

TEST_F(UiLanguage, ANewUserStartsInEnglishAndCanSwitchToChinese) {
  StartShipped();
  EXPECT_EQ(db.All.LanguageName, "English");
  EXPECT_EQ(MenuTitle(0), "&File");
  EXPECT_EQ(Text("ReadOk"), "Reading Completed.");

  Choose(1);
  EXPECT_EQ(db.All.LanguageName, "Chinese");
  EXPECT_EQ(db.All.LanguageIndex, 1);
  EXPECT_EQ(MenuTitle(0), QString::fromUtf8("文件(&F)"));
  EXPECT_EQ(frame->MenuAction(20)->text(), QString::fromUtf8("读取对讲机(&R)"));
  EXPECT_EQ(Text("ExitProgram"), QString::fromUtf8("您确定要退出程序吗？"));
  EXPECT_EQ(frame->Tree()->topLevelItem(0)->child(0)->text(0), QString::fromUtf8("对讲机信息"));
  EXPECT_EQ(frame->ChannelNode(2)->text(0), QString::fromUtf8("序号 -  2"));
  EXPECT_EQ(frame->StatusPanel(3), QString::fromUtf8("端口: COM1"));
  EXPECT_EQ(OpenTags(), (std::vector<int>{10}));

  // And back: index 0 reads English.Ini again.
  Choose(0);
  EXPECT_EQ(MenuTitle(0), "&File");
  EXPECT_EQ(Text("ExitProgram"), "Do you wish to exit program?");
  EXPECT_EQ(frame->StatusPanel(3), "Port: COM1");
}

TEST_F(UiLanguage, TheUsersOwnLanguageFileIsOfferedAfterTheListedOnes) {
  userDir = dir.File("user/");
  std::filesystem::create_directories(userDir);
  dir.PutText("user/Mine.Ini", "[Language]\nReadOk=Fertig.\n[fMainFrm]\nnFile.Caption=&Datei\n");
  StartShipped();
  QStringList offered;
  dialogAnswers["fSetLanguage"] = [&offered](QDialog& d) {
    auto& dialog = static_cast<TfSetLanguage&>(d);
    for (int i = 0; i < dialog.cbLanguage->count(); ++i) offered << dialog.cbLanguage->itemText(i);
    dialog.cbLanguage->setCurrentIndex(2);
    dialog.btnOk->click();
  };
  frame->ExecuteCommand(32);
  EXPECT_EQ(offered, (QStringList{"English", "Chinese", "Mine"}));
  EXPECT_EQ(db.All.LanguageName, "Mine");
  EXPECT_EQ(MenuTitle(0), "&Datei");
  EXPECT_EQ(Text("ReadOk"), "Fertig.");
}

TEST_F(UiLanguage, StartingInTheSecondLanguageLocalisesTheFirstShow) {
  std::string settings = Shipped("SysInfo.Ini");
  settings.replace(settings.find("DefaultLanguage=0"), 17, "DefaultLanguage=1");
  StartProgram({{"English.Ini", Shipped("English.Ini")},
                {"Chinese.Ini", Shipped("Chinese.Ini")},
                {"SysInfo.Ini", settings}});
  EXPECT_EQ(db.All.LanguageName, "Chinese");
  EXPECT_EQ(MenuTitle(0), QString::fromUtf8("文件(&F)"));
  EXPECT_EQ(frame->Tree()->topLevelItem(0)->child(1)->text(0), QString::fromUtf8("信道信息"));
  EXPECT_EQ(frame->windowTitle(), "ROZ-KX-7Q");  // the caption is the model's, in any language
}

TEST_F(UiLanguage, ShippedFilesHoldEveryMessage) {
  StartShipped();
  for (const char* language : {"English.Ini", "Chinese.Ini"}) {
    const IniFile file = IniFile::FromText(Shipped(language));
    for (const auto& message : MessageDefaults())
      EXPECT_TRUE(file.Value("Language", message.key).has_value()) << language << " " << message.key;
  }
  const IniFile english = IniFile::FromText(Shipped("English.Ini"));
  for (const auto& message : MessageDefaults())
    EXPECT_EQ(english.Value("Language", message.key).value_or("(missing)"), message.english) << message.key;
}

TEST_F(UiLanguage, ShippedChineseFileHasEveryWindowTextOfTheEnglishOne) {
  // A text added to a window's English section but not to the Chinese one
  // would stay English after the switch.
  const std::string englishText = Shipped("English.Ini");
  const IniFile english = IniFile::FromText(englishText);
  const IniFile chinese = IniFile::FromText(Shipped("Chinese.Ini"));
  std::vector<std::string> sections;
  for (const QString& line : QString::fromStdString(englishText).split('\n'))
    if (line.startsWith('[')) sections.push_back(line.mid(1, line.indexOf(']') - 1).toStdString());
  ASSERT_GT(sections.size(), 10u);
  for (const auto& section : sections)
    for (const auto& key : english.Keys(section))
      EXPECT_TRUE(chinese.Value(section, key).has_value()) << "[" << section << "] " << key;
}

// One Chinese term per concept: a window caption, menu entry, tree node or
// list entry that reads the same in English reads the same in Chinese (the
// mnemonic aside). Words that name different things in different places are
// listed with their meanings.
TEST_F(UiLanguage, ShippedChineseFileUsesOneTermPerConcept) {
  const std::string englishText = Shipped("English.Ini");
  const IniFile english = IniFile::FromText(englishText);
  const IniFile chinese = IniFile::FromText(Shipped("Chinese.Ini"));
  auto plain = [](QString text) {
    text.remove(QRegularExpression(QStringLiteral("\\(&.\\)"))).remove('&');
    return text.trimmed().toLower();
  };
  // "Both" is both inhibits in one list and both codes in another.
  const QStringList severalMeanings = {"both"};
  std::map<QString, std::pair<QString, std::string>> seen;  // English -> Chinese, where
  for (const QString& line : QString::fromStdString(englishText).split('\n')) {
    if (!line.startsWith('[')) continue;
    const std::string section = line.mid(1, line.indexOf(']') - 1).toStdString();
    if (section == "Language" || section == "fFrmAbout") continue;  // sentences, not terms
    for (const auto& key : english.Keys(section)) {
      const QString en = plain(DecodeText(english.Read(section, key, "")));
      const auto zh = chinese.Value(section, key);
      if (en.isEmpty() || !zh || severalMeanings.contains(en)) continue;
      const QString term = plain(DecodeText(*zh));
      const auto [it, fresh] = seen.emplace(en, std::pair{term, section + "/" + key});
      EXPECT_TRUE(fresh || it->second.first == term)
          << en.toStdString() << ": " << it->second.first.toStdString() << " (" << it->second.second << ") and "
          << term.toStdString() << " (" << section << "/" << key << ")";
    }
  }
}

TEST_F(UiLanguage, ALanguageSwitchKeepsUnsavedChanges) {
  StartShipped();
  db.All.Modified = true;
  Choose(1);
  EXPECT_TRUE(db.All.Modified);
  boxes.Answer(true);   // exit
  boxes.Answer(false);  // do not save
  frame->show();
  EXPECT_TRUE(frame->close());
  EXPECT_EQ(boxes.Texts(), (QStringList{QString::fromUtf8("您确定要退出程序吗？"), QString::fromUtf8("您要保存修改吗？")}));
  EXPECT_EQ(boxes.Boxes()[0].title, QString::fromUtf8("确认"));
}

TEST_F(UiLanguage, ChoosingTheCurrentLanguageOrCancellingIsNoChange) {
  StartShipped();
  Choose(0);
  dialogAnswers["fSetLanguage"] = [](QDialog& d) {
    static_cast<TfSetLanguage&>(d).cbLanguage->setCurrentIndex(1);
    static_cast<TfSetLanguage&>(d).btnCancel->click();
  };
  frame->ExecuteCommand(32);
  EXPECT_EQ(db.All.LanguageName, "English");
  EXPECT_EQ(MenuTitle(0), "&File");
  EXPECT_EQ(dialogs.size(), 2);
}

TEST_F(UiLanguage, DialogListsFileNamesAndDisplayNamesFromTheSettings) {
  StartProgram({{"SysInfo.Ini",
                 "[SysInfo]\nDefaultLanguage=1\nLanguage=English|Klingon|Extra\n"
                 "Klingon=Terran|tlhIngan|Longer|List\n"},
                {"Klingon.Ini", "[fSetLanguage]\ncbLanguage.0=renamed\nLanguage.2=Other\nlbName.Caption=Hol\n"}});
  TfSetLanguage dialog(db);
  ASSERT_EQ(dialog.cbLanguage->count(), 4);
  EXPECT_EQ(dialog.cbLanguage->itemText(0), "Terran");  // item mode off: kept
  EXPECT_EQ(dialog.Language->item(2)->text(), "Other");  // a list box is translated anyway
  EXPECT_EQ(dialog.lbName->text(), "Hol");
  EXPECT_EQ(dialog.cbLanguage->currentIndex(), 1);

  // A display name with no file name at its position chooses nothing.
  dialog.cbLanguage->setCurrentIndex(3);
  dialog.btnOk->click();
  EXPECT_FALSE(dialog.Changed());
  EXPECT_EQ(db.All.LanguageName, "Klingon");

  TfSetLanguage renamed(db);
  renamed.cbLanguage->setCurrentIndex(2);
  renamed.btnOk->click();
  EXPECT_TRUE(renamed.Changed());
  EXPECT_EQ(db.All.LanguageName, "Other");
  EXPECT_EQ(db.All.LanguageIndex, 2);
}

TEST_F(UiLanguage, AboutBoxTakesItsTextsFromTheLanguageFile) {
  StartProgram();
  {
    TfFrmAbout about(db);
    EXPECT_EQ(about.Label1->text(), "1");
    EXPECT_EQ(about.Label9->text(), "6");
    EXPECT_EQ(about.Memo1->toPlainText(), "7\n8\n\n9");
    EXPECT_EQ(about.windowTitle(), "ROZ-KX-7Q");
  }
  // Read whatever LanguageIndex is, and its caption is always the model's.
  dir.PutText("Chinese.Ini", "[fFrmAbout]\nfFrmAbout.Caption=ignored\nLabel1.Caption=kx7q\nLabel6.Caption=eight\n");
  TfFrmAbout about(db);
  EXPECT_EQ(db.All.LanguageIndex, 0);
  EXPECT_EQ(about.Label1->text(), "kx7q");
  EXPECT_EQ(about.Memo1->toPlainText(), "7\neight\n\n9");
  EXPECT_EQ(about.windowTitle(), "ROZ-KX-7Q");
  frame->ExecuteCommand(61);
  EXPECT_EQ(dialogs, (QStringList{"fFrmAbout"}));
}

// Qt's own texts (the buttons of message boxes, the file and print dialogs)
// follow the program's language, not the desktop's.
TEST_F(UiLanguage, QtsOwnTextsSwitchWithTheLanguage) {
  StartShipped();
  auto yes = [] { return QCoreApplication::translate("QPlatformTheme", "&Yes"); };
  EXPECT_EQ(yes(), "&Yes");
  Choose(1);
  EXPECT_EQ(yes(), QString::fromUtf8("是(&Y)"));
  Choose(0);
  EXPECT_EQ(yes(), "&Yes");
}

// The manual of the program's language in the program's own help window:
// links, back, find; Help Topics again raises the same window.
TEST_F(UiLanguage, HelpShowsTheManualOfTheLanguageInItsOwnWindow) {
  StartShipped();
  dir.PutText("Manual_English.html", Shipped("Manual_English.html"));
  dir.PutText("Manual_Chinese.html", Shipped("Manual_Chinese.html"));
  frame->ToolbarAction(60)->trigger();
  TfHelp* help = frame->HelpWindow();
  ASSERT_NE(help, nullptr);
  EXPECT_TRUE(help->isVisible());
  EXPECT_EQ(help->windowTitle(), "kx7q user manual");
  EXPECT_FALSE(help->btnBack->isEnabled());
  help->tbManual->setSource(QUrl("#keys"));
  EXPECT_TRUE(help->btnBack->isEnabled());
  help->edFind->setText("Ctrl+W");
  QTest::keyClick(help->edFind, Qt::Key_Return);
  EXPECT_EQ(help->tbManual->textCursor().selectedText(), "Ctrl+W");
  EXPECT_FALSE(help->FindNext("no such words anywhere"));
  help->close();
  EXPECT_TRUE(boxes.Boxes().empty());

  Choose(1);
  frame->ExecuteCommand(60);
  help = frame->HelpWindow();
  ASSERT_NE(help, nullptr);
  EXPECT_EQ(help->windowTitle(), QString::fromUtf8("kx7q 用户手册"));
  EXPECT_EQ(help->btnHome->text(), QString::fromUtf8("首页(&H)"));
  frame->ExecuteCommand(60);
  EXPECT_EQ(frame->HelpWindow(), help);

  // Without a manual in the language, the English one.
  std::filesystem::remove(dir.File("Manual_Chinese.html"));
  EXPECT_EQ(ManualPath(db.All), QString::fromStdString(dir.File("Manual_English.html")));
}

// The help window is a window desktops and screen readers know by name; its
// Close button and Escape close it.
TEST_F(UiLanguage, HelpIsANamedWindowThatCloseAndEscapeClose) {
  StartShipped();
  dir.PutText("Manual_English.html", Shipped("Manual_English.html"));
  for (bool escape : {false, true}) {
    SCOPED_TRACE(escape);
    frame->ExecuteCommand(60);
    TfHelp* help = frame->HelpWindow();
    ASSERT_NE(help, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(help));
    QAccessibleInterface* about = QAccessible::queryAccessibleInterface(help);
    ASSERT_NE(about, nullptr);
    EXPECT_EQ(about->role(), QAccessible::Window);
    EXPECT_EQ(about->text(QAccessible::Name), "kx7q user manual");
    EXPECT_FALSE(help->windowRole().isEmpty());
    if (escape) {
      help->edFind->setFocus();
      QTest::keyClick(help->edFind, Qt::Key_Escape);
    } else {
      QTest::mouseClick(help->btnClose, Qt::LeftButton);
    }
    EXPECT_FALSE(help->isVisible());
  }
}

// Without a manual the window says so in the user's language and names
// every place it looked in.
TEST_F(UiLanguage, HelpWithoutAManualSaysWhereItLooked) {
  StartShipped();
  for (int language : {0, 1}) {
    SCOPED_TRACE(language);
    Choose(language);
    frame->ExecuteCommand(60);
    TfHelp* help = frame->HelpWindow();
    ASSERT_NE(help, nullptr);
    const QString text = help->tbManual->toPlainText();
    EXPECT_TRUE(text.startsWith(Text("NoManual"))) << text.toStdString();
    for (const char* name : {"Manual_English.html", "Manual_Chinese.html"}) {
      const QString beside = QString::fromStdString(dir.File(name));
      EXPECT_EQ(text.contains(beside), language == 1 || std::string(name) == "Manual_English.html") << name;
    }
    help->close();
  }
}

// The about box names the version the command-line tool reports.
TEST_F(UiLanguage, AboutShowsTheVersionOfKx7qCli) {
  StartShipped();
  const ShellRun cli = RunShell(std::string(KX7Q_BIN_DIR) + "/kx7q-cli --version");
  ASSERT_EQ(cli.status, 0);
  const QString version = QString::fromStdString(cli.out).trimmed().section(' ', -1);
  TfFrmAbout about(db);
  EXPECT_EQ(about.lVersion->text(), "Version " + version);
  Choose(1);
  TfFrmAbout chinese(db);
  EXPECT_EQ(chinese.lVersion->text(), QString::fromUtf8("版本 ") + version);
}

}  // namespace
}  // namespace kx7q::test

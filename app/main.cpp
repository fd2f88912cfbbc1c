// The program kx7q: start-up, then the main window until it is closed.
#include <QApplication>
#include <QFileInfo>
#include <QLocale>
#include <QMenuBar>
#include <QScreen>
#include <QTimer>
#include <cstring>
#include <iostream>

#include "cmdline/HelpText.h"
#include "cmdline/StandardOutput.h"
#include "i18n/FileLookup.h"
#include "program/ManualSections.h"
#include "program/Startup.h"
#include "widgets/qt/Localise.h"
#include "ui/qt/CommandTable.h"
#include "ui/qt/SettingsLocation.h"
#include "ui/qt/TfMainFrm.h"

namespace {

const char* const kHelp =
    "Usage: kx7q [--check]\n"
    "       kx7q --help | --version\n"
    "\n"
    "Programming software for the ROZ-KX-7Q handheld two-way radios (UHF and\n"
    "VHF, 16 channels each): reads the radio's memory over the serial\n"
    "programming cable, edits its channels and settings in windows, writes it\n"
    "back, keeps it in data files (*.dat) and prints it. Started without\n"
    "options, it opens its main window.\n"
    "  --check      start as usual without showing a window, print the settings\n"
    "               file, the current language file and the main menu in the\n"
    "               current language, and end: shows that an installation finds\n"
    "               its files. Exit status 1 when the language file is missing.\n"
    "  --version    print the version and end\n"
    "  -h, --help   print this help and end\n"
    "The options of every Qt program (such as -platform offscreen) apply too.\n";

// The main menu's commands with their keys, a menu a line, from the menu table.
std::string MenuCommandsHelp() {
  auto plain = [](std::string caption) {
    std::erase(caption, '&');
    return caption;
  };
  std::string text;
  for (const kx7q::MenuDef& menu : kx7q::MainMenuTable()) {
    std::string items;
    for (const kx7q::MenuItemDef& item : menu.items) {
      if (item.hidden || item.tag == 0 || std::string(item.caption) == "-") continue;
      items += (items.empty() ? "" : ", ") + plain(item.caption);
      if (*item.shortcut) items += std::string(" (") + item.shortcut + ")";
    }
    if (!menu.hidden && !items.empty()) text += "  " + plain(menu.caption) + "  " + items + "\n";
  }
  return text;
}

const char* const kExamples =
    "Start the program; read the radio with Program / Read From Radio (Ctrl+R):\n"
    "  kx7q\n"
    "Check that an installation finds its settings and language files:\n"
    "  kx7q --check\n"
    "Try it without a radio: choose Setup / Virtual Radio..., then read from it.\n";

int PrintManPage() {
  kx7q::ManPage page;
  page.name = "kx7q";
  page.summary = "programming software for ROZ-KX-7Q handheld radios";
  page.version = std::string("kx7q ") + KX7Q_VERSION;
  page.help = kHelp;
  page.sections = {{"Commands", "The main menu's commands and their keys:\n" + MenuCommandsHelp()},
                   {"Serial ports", kx7q::SerialPortsHelp()},
                   {"Exit status", "  0   the main window was closed, or --check found the files\n"
                                   "  1   --check found no language file, or the output cannot be written\n"},
                   {"Environment", kx7q::EnvironmentHelp()},
                   {"Files", kx7q::AllFilesHelp()},
                   {"Examples", kExamples},
                   {"See also", "kx7q-cli(1), kx7q-sim(1)\n"}};
  std::cout << kx7q::ManPageRoff(page);
  return 0;
}

int Finish(int status) { return kx7q::ExitAfterOutput("kx7q", status); }

// --check: the settings and language file in use, and the localised main menu.
int Check(kx7q::Maindb& db) {
  kx7q::TfMainFrm frame(db);
  frame.presentPorts = [] { return QStringList(); };  // opening ports would toggle the cable's lines
  frame.FormShow();
  const kx7q::TALL& all = db.All;
  const std::string languageFile = kx7q::LanguageFilePath(all, all.LanguageName);
  const bool found = all.LanguageName.empty() || QFileInfo::exists(QString::fromStdString(languageFile));
  std::cout << "kx7q " << KX7Q_VERSION << "\n"
            << "Settings: " << db.SettingsPath << "\n"
            << "Language: " << kx7q::DecodeText(all.LanguageName).toStdString() << " ("
            << (found ? languageFile : "missing: " + languageFile) << ")\n"
            << "Menu:";
  for (const QAction* menu : frame.menuBar()->actions())
    if (!menu->text().isEmpty()) std::cout << " " << QString(menu->text()).remove('&').toStdString();
  std::cout << std::endl;
  return found ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  bool check = false;
  for (int i = 1; i < argc; ++i) {
    if (!std::strcmp(argv[i], "--help") || !std::strcmp(argv[i], "-h")) {
      std::cout << kHelp;
      return Finish(0);
    }
    if (!std::strcmp(argv[i], "--version")) {
      std::cout << "kx7q " << KX7Q_VERSION << "\n";
      return Finish(0);
    }
    if (!std::strcmp(argv[i], "--man")) return Finish(PrintManPage());
    if (!std::strcmp(argv[i], "--check")) check = true;
  }

  QApplication app(argc, argv);
  QApplication::setApplicationName("kx7q");
  QGuiApplication::setDesktopFileName("kx7q");
  // Numbers read "462.56250" whatever the desktop's locale.
  QLocale::setDefault(QLocale::c());

  const kx7q::StartupOptions options =
      kx7q::ProgramStartupOptions(QCoreApplication::applicationFilePath().toStdString());
  kx7q::Maindb& db = kx7q::Db();
  const std::vector<kx7q::Status> unreadable = kx7q::DataModuleCreate(db, options);
  if (check) return Finish(Check(db));

  kx7q::TfMainFrm frame(db);
  // Maximised; the geometry too, for desktops without a window manager.
  if (const QScreen* screen = QGuiApplication::primaryScreen()) frame.setGeometry(screen->availableGeometry());
  frame.showMaximized();
  // A settings or language file that could not be read: said once the window is up.
  QTimer::singleShot(0, &frame, [&] {
    for (const kx7q::Status& status : unreadable) kx7q::InformFailure(db.Language, status, &frame);
  });
  return app.exec();
}

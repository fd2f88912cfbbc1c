/*
 * Shows the manual as HTML in a QTextBrowser window. ManualPath looks for
 * Manual_<LanguageName>.html, then Manual_English.html, through FindShippedFile. ManualPlaces
 * lists the places searched, for the message shown when neither file is found. The constructor
 * connects the buttons to the browser's history and keeps Back and Forward enabled only while the
 * browser reports history. It connects the find field, the Find shortcut and Escape, then loads
 * the manual. FindNext searches forward and wraps to the top once.
 */
#include "i18n/qt/TfHelp.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "i18n/FileLookup.h"
#include "i18n/Language.h"
#include "widgets/qt/Localise.h"

namespace kx7q {

namespace {

// The order matters: the program's language first, English second; when LanguageName is English
// both names are equal, and ManualPlaces drops the repeated places.
QStringList ManualNames(const TALL& all) {
  return {QStringLiteral("Manual_") + DecodeText(all.LanguageName) + QStringLiteral(".html"),
          QStringLiteral("Manual_English.html")};
}

}  // namespace

// The manual of the program's language, else the English one: beside the
// program or in the installed shared folder.
QString ManualPath(const TALL& all) {
  // The first name for which a path is found wins, so the English manual is used only when the one
  // for the language is missing.
  for (const QString& name : ManualNames(all)) {
    const std::string path = FindShippedFile(all, EncodeText(name));
    if (!path.empty()) return DecodeText(path);
  }
  return {};
}

QStringList ManualPlaces(const TALL& all) {
  QStringList places;
  for (const QString& name : ManualNames(all))
    for (const std::string& place : ShippedFilePlaces(all, EncodeText(name)))
      if (!places.contains(DecodeText(place))) places << DecodeText(place);
  return places;
}

TfHelp::TfHelp(const Maindb& db, QWidget* parent) : QMainWindow(parent, Qt::Window) {
  setObjectName(QStringLiteral("fHelp"));
  // Closing destroys the window, so a pointer to it kept elsewhere is dangling after close.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("Help"));
  setWindowRole(QStringLiteral("help"));
  auto* page = new QWidget(this);
  setCentralWidget(page);

  auto button = [this](const char* name, const char* caption) {
    auto* b = new QPushButton(QString::fromLatin1(caption), centralWidget());
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(false);
    return b;
  };
  btnBack = button("btnBack", "&Back");
  btnForward = button("btnForward", "&Forward");
  btnHome = button("btnHome", "&Home");
  btnClose = button("btnClose", "&Close");
  auto* findLabel = new QLabel(QStringLiteral("&Find:"), page);
  findLabel->setObjectName(QStringLiteral("lFind"));
  edFind = new QLineEdit(page);
  edFind->setObjectName(QStringLiteral("edFind"));
  edFind->setClearButtonEnabled(true);
  // The buddy lets the label's accelerator put the focus in edFind.
  findLabel->setBuddy(edFind);

  tbManual = new QTextBrowser(page);
  tbManual->setObjectName(QStringLiteral("tbManual"));
  tbManual->setOpenExternalLinks(true);  // the manual's own links stay in the window

  auto* bar = new QHBoxLayout;
  bar->addWidget(btnBack);
  bar->addWidget(btnForward);
  bar->addWidget(btnHome);
  bar->addStretch(1);
  bar->addWidget(findLabel);
  bar->addWidget(edFind);
  bar->addWidget(btnClose);
  auto* layout = new QVBoxLayout(page);
  layout->addLayout(bar);
  layout->addWidget(tbManual, 1);

  connect(btnBack, &QPushButton::clicked, tbManual, &QTextBrowser::backward);
  connect(btnForward, &QPushButton::clicked, tbManual, &QTextBrowser::forward);
  connect(btnHome, &QPushButton::clicked, tbManual, &QTextBrowser::home);
  // Back and Forward follow the browser's history. These signals fire only on a change, which is
  // why both buttons are disabled explicitly below.
  connect(tbManual, &QTextBrowser::backwardAvailable, btnBack, &QPushButton::setEnabled);
  connect(tbManual, &QTextBrowser::forwardAvailable, btnForward, &QPushButton::setEnabled);
  // Enter searches from the cursor; the result of FindNext is not used here.
  connect(edFind, &QLineEdit::returnPressed, this, [this] { FindNext(edFind->text()); });
  auto* find = new QShortcut(QKeySequence::Find, this);
  connect(find, &QShortcut::activated, this, [this] {
    edFind->setFocus();
    edFind->selectAll();
  });
  connect(btnClose, &QPushButton::clicked, this, &QWidget::close);
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  connect(escape, &QShortcut::activated, this, &QWidget::close);
  btnBack->setEnabled(false);
  btnForward->setEnabled(false);

  // The window title taken from the manual below is set after this call, so it replaces any title
  // in place at that point.
  LocaliseWindow(this, db.All, false);
  const QString path = ManualPath(db.All);
  if (!path.isEmpty()) {
    // A file URL as the source lets relative links in the manual resolve against the manual's own
    // folder.
    tbManual->setSource(QUrl::fromLocalFile(path));
  } else {
    // Plain words instead of an empty page: what is missing and where it was looked for.
    QString text = DecodeText(db.Language.Text("NoManual"));
    // Each place searched goes on its own indented line under the message.
    for (const QString& place : ManualPlaces(db.All)) text += QStringLiteral("\n  ") + place;
    tbManual->setPlainText(text);
  }
  // The manual's own title names the window, in the manual's language.
  if (!tbManual->documentTitle().isEmpty()) setWindowTitle(tbManual->documentTitle());
  // The accessible name follows the final title, whether that came from the manual or not.
  setAccessibleName(windowTitle());
  resize(820, 700);
}

// An empty text returns false; otherwise it searches from the cursor, and on a miss it moves the
// cursor to the start and searches once more. It returns false only when the text is nowhere in
// the page, and in that case the cursor is left at the top.
bool TfHelp::FindNext(const QString& text) {
  if (text.isEmpty()) return false;
  if (tbManual->find(text)) return true;
  QTextCursor top = tbManual->textCursor();
  top.movePosition(QTextCursor::Start);
  tbManual->setTextCursor(top);
  return tbManual->find(text);
}

}  // namespace kx7q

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
#include "widgets/qt/Localise.h"

namespace kx7q {

// The manual of the program's language, else the English one: beside the
// program or in the installed shared folder.
QString ManualPath(const TALL& all) {
  for (const QString& name : {QStringLiteral("Manual_") + DecodeText(all.LanguageName) + QStringLiteral(".html"),
                              QStringLiteral("Manual_English.html")}) {
    const std::string path = FindShippedFile(all, EncodeText(name));
    if (!path.empty()) return QString::fromStdString(path);
  }
  return {};
}

TfHelp::TfHelp(const Maindb& db, QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("fHelp"));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("Help"));

  auto button = [this](const char* name, const char* caption) {
    auto* b = new QPushButton(QString::fromLatin1(caption), this);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(false);
    return b;
  };
  btnBack = button("btnBack", "&Back");
  btnForward = button("btnForward", "&Forward");
  btnHome = button("btnHome", "&Home");
  auto* findLabel = new QLabel(QStringLiteral("&Find:"), this);
  findLabel->setObjectName(QStringLiteral("lFind"));
  edFind = new QLineEdit(this);
  edFind->setObjectName(QStringLiteral("edFind"));
  edFind->setClearButtonEnabled(true);
  findLabel->setBuddy(edFind);

  tbManual = new QTextBrowser(this);
  tbManual->setObjectName(QStringLiteral("tbManual"));
  tbManual->setOpenExternalLinks(true);  // the manual's own links stay in the window

  auto* bar = new QHBoxLayout;
  bar->addWidget(btnBack);
  bar->addWidget(btnForward);
  bar->addWidget(btnHome);
  bar->addStretch(1);
  bar->addWidget(findLabel);
  bar->addWidget(edFind);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(bar);
  layout->addWidget(tbManual, 1);

  connect(btnBack, &QPushButton::clicked, tbManual, &QTextBrowser::backward);
  connect(btnForward, &QPushButton::clicked, tbManual, &QTextBrowser::forward);
  connect(btnHome, &QPushButton::clicked, tbManual, &QTextBrowser::home);
  connect(tbManual, &QTextBrowser::backwardAvailable, btnBack, &QPushButton::setEnabled);
  connect(tbManual, &QTextBrowser::forwardAvailable, btnForward, &QPushButton::setEnabled);
  connect(edFind, &QLineEdit::returnPressed, this, [this] { FindNext(edFind->text()); });
  auto* find = new QShortcut(QKeySequence::Find, this);
  connect(find, &QShortcut::activated, this, [this] {
    edFind->setFocus();
    edFind->selectAll();
  });
  btnBack->setEnabled(false);
  btnForward->setEnabled(false);

  LocaliseWindow(this, db.All, false);
  const QString path = ManualPath(db.All);
  if (!path.isEmpty()) tbManual->setSource(QUrl::fromLocalFile(path));
  // The manual's own title names the window, in the manual's language.
  if (!tbManual->documentTitle().isEmpty()) setWindowTitle(tbManual->documentTitle());
  resize(820, 700);
}

bool TfHelp::FindNext(const QString& text) {
  if (text.isEmpty()) return false;
  if (tbManual->find(text)) return true;
  QTextCursor top = tbManual->textCursor();
  top.movePosition(QTextCursor::Start);
  tbManual->setTextCursor(top);
  return tbManual->find(text);
}

}  // namespace kx7q

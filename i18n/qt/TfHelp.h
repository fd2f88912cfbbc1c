#pragma once
// The help window: the user manual of the program's language in Qt's own text
// browser, so that help works on any desktop, with or without an HTML viewer.
// Links inside the manual, Back, Forward and Home, and a search field (Enter
// finds the next match, from the top again after the last one). Links to
// other places open in the desktop's browser.
//
// The manual is Manual_<LanguageName>.html beside the program, else
// Manual_English.html; without either the window says so and names the
// places it looked in. One help window at a time; Help Topics raises it.
// A main window of its own, so desktops and screen readers see a named
// window; Close and Escape close it.

#include <QMainWindow>

#include "program/Startup.h"

class QLineEdit;
class QPushButton;
class QTextBrowser;

namespace kx7q {

// The manual shown for the current language, or empty when none is there.
QString ManualPath(const TALL& all);
// Every place ManualPath looks in, in order.
QStringList ManualPlaces(const TALL& all);

class TfHelp : public QMainWindow {
  Q_OBJECT
 public:
  // A top-level window (parent only owns it); the manual is loaded at once.
  TfHelp(const Maindb& db, QWidget* parent);

  // Finds the next occurrence of text after the cursor, wrapping to the top.
  bool FindNext(const QString& text);

  QTextBrowser* tbManual;
  QPushButton* btnBack;
  QPushButton* btnForward;
  QPushButton* btnHome;
  QPushButton* btnClose;
  QLineEdit* edFind;
};

}  // namespace kx7q

// The program's message boxes: information with OK, question with Yes and No.
#include <QApplication>
#include <QMessageBox>

#include "i18n/Language.h"
#include "widgets/qt/Localise.h"

namespace kx7q {
namespace {

// Created on first use; stays empty until SetMessageHandler sets one.
MessageHandler& Handler() {
  static MessageHandler handler;
  return handler;
}

// Linear scan: a key counts as a message only when MessageDefaults has an entry for it.
bool IsMessageKey(std::string_view key) {
  for (const auto& entry : MessageDefaults())
    if (key == entry.key) return true;
  return false;
}

}  // namespace

// Hands back the handler in force so a test can put it back when it is done.
MessageHandler SetMessageHandler(MessageHandler handler) {
  MessageHandler old = std::move(Handler());
  Handler() = std::move(handler);
  return old;
}

// A set handler answers instead of any box being shown; without a parent the box belongs to the
// active window.
static bool ShowDecoded(const QString& decodedTitle, const QString& decodedText, MessageKind kind, QWidget* parent) {
  if (Handler()) return Handler()(decodedTitle, decodedText, kind);
  if (parent == nullptr) parent = QApplication::activeWindow();
  if (kind == MessageKind::Question || kind == MessageKind::QuestionNo) {
    // Question makes Yes the default button, QuestionNo makes No the default.
    const auto preset = kind == MessageKind::Question ? QMessageBox::Yes : QMessageBox::No;
    return QMessageBox::question(parent, decodedTitle, decodedText, QMessageBox::Yes | QMessageBox::No, preset) ==
           QMessageBox::Yes;
  }
  QMessageBox::information(parent, decodedTitle, decodedText);
  return true;
}

bool ShowMessage(const std::string& title, const std::string& text, MessageKind kind, QWidget* parent) {
  return ShowDecoded(DecodeText(title), DecodeText(text), kind, parent);
}

void Inform(const TLanguage& texts, std::string_view key, QWidget* parent) {
  ShowMessage(texts.Text("Confirmation"), texts.Text(key), MessageKind::Information, parent);
}

bool Ask(const TLanguage& texts, std::string_view key, QWidget* parent) {
  return ShowMessage(texts.Text("Confirmation"), texts.Text(key), MessageKind::Question, parent);
}

// pattern with %1, %2, ... replaced by args, in one pass, so that a "%" in a
// path is never taken for a placeholder.
static QString Filled(const QString& pattern, const std::vector<std::string>& args) {
  // Single pass, and inserted args are not scanned again: "Open %1" with {"a%2b"} gives "Open
  // a%2b". Only one digit is read ("%12" is arg 1 then "2"); %0 or a number beyond args drops both
  // characters.
  QString line;
  for (qsizetype i = 0; i < pattern.size(); ++i) {
    const QChar c = pattern.at(i);
    if (c == u'%' && i + 1 < pattern.size() && pattern.at(i + 1).isDigit()) {
      const auto n = static_cast<std::size_t>(pattern.at(i + 1).digitValue());
      if (n >= 1 && n <= args.size()) line += QString::fromStdString(args[n - 1]);
      ++i;
      continue;
    }
    line += c;
  }
  return line;
}

QString ReasonLine(const TLanguage& texts, const Status& status) {
  // A reason that names no message falls back to detail, which may be empty.
  if (status.reason.empty() || !IsMessageKey(status.reason)) return QString::fromStdString(status.detail);
  return Filled(DecodeText(texts.Text(status.reason)), status.args);
}

// The message itself; without a reason line, the args fill its own placeholders.
static QString MessageLine(const TLanguage& texts, const Status& status) {
  // A key that is not a message is shown itself, decoded.
  const QString text = DecodeText(IsMessageKey(status.key) ? texts.Text(status.key) : status.key);
  // With a reason line, args belong to the reason; otherwise they fill this message.
  return status.reason.empty() && !status.args.empty() ? Filled(text, status.args) : text;
}

void InformFailure(const TLanguage& texts, const Status& status, QWidget* parent) {
  QString text = MessageLine(texts, status);
  const QString reason = ReasonLine(texts, status);
  if (!reason.isEmpty()) text += u'\n' + reason;
  // The text is already decoded, so ShowDecoded is called rather than ShowMessage, which would
  // decode it again.
  ShowDecoded(DecodeText(texts.Text("Confirmation")), text, MessageKind::Information, parent);
}

bool AskAbout(const TLanguage& texts, const Status& question, QWidget* parent) {
  QString text = MessageLine(texts, question);
  const QString reason = ReasonLine(texts, question);
  if (!reason.isEmpty()) text += u'\n' + reason;
  return ShowDecoded(DecodeText(texts.Text("Confirmation")), text, MessageKind::QuestionNo, parent);
}

}  // namespace kx7q

#pragma once
// The in-place editor of the channel grid's frequency columns.

#include <QLineEdit>
#include <QPointer>
#include <QStyledItemDelegate>
#include <QTimer>

#include "channels/qt/ChannelControls.h"
#include "channels/qt/TfChInfo.h"

namespace kx7q {

// The grid's in-place editor for the frequency columns. A committed text is
// handed to the window after the editor has closed, so that the messages the
// window may show do not run while the editor still holds the focus.
class FrequencyDelegate : public QStyledItemDelegate {
 public:
  explicit FrequencyDelegate(TfChInfo* window) : QStyledItemDelegate(window), window_(window) {}

  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const override {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QStringLiteral("gvDataEditor"));
    edit->installEventFilter(new EntryKeyFilter(EntryKeys::Frequency, edit));
    open_ = edit;
    return edit;
  }
  void setEditorData(QWidget* editor, const QModelIndex& index) const override {
    auto* edit = static_cast<QLineEdit*>(editor);
    edit->setText(index.data(Qt::DisplayRole).toString());
    edit->selectAll();
  }
  void setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& index) const override {
    const QString text = static_cast<QLineEdit*>(editor)->text();
    if (text == index.data(Qt::DisplayRole).toString()) return;  // nothing was changed
    const int row = index.row(), col = index.column();
    if (immediate) {
      window_->gvDataSetForeText(row, col, text);
      return;
    }
    QPointer<TfChInfo> window(window_);
    QTimer::singleShot(0, window_, [window, row, col, text] {
      if (window) window->gvDataSetForeText(row, col, text);
    });
  }

  void destroyEditor(QWidget* editor, const QModelIndex& index) const override {
    if (open_ == editor) open_ = nullptr;
    QStyledItemDelegate::destroyEditor(editor, index);
  }

  bool Editing() const { return !open_.isNull(); }

  // Commits and closes an open editor at once (before a command runs).
  void CommitOpenEditor() {
    QWidget* editor = open_.data();
    if (editor == nullptr) return;
    immediate = true;
    emit commitData(editor);
    emit closeEditor(editor, QAbstractItemDelegate::NoHint);
    immediate = false;
  }

  bool immediate = false;

 private:
  TfChInfo* window_;
  mutable QPointer<QWidget> open_;
};

}  // namespace kx7q

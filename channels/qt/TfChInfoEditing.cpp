// The channel grid's editing: selecting cells, the boxes shown over a cell,
// texts committed in a cell, keys, and the main window's calls.
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTableWidget>
#include <QTimer>

#include "channels/ChannelCodec.h"
#include "channels/EntryRules.h"
#include "channels/qt/ChannelControls.h"
#include "channels/qt/FrequencyDelegate.h"
#include "channels/qt/TfChInfo.h"

namespace kx7q {

// ---- events ------------------------------------------------------------------------

void TfChInfo::SyncCurrentChannel(int row) {
  // Grid row r holds channel r - 1, so clicking row 5 makes channel 4 current. Rows above the
  // channels are ignored. A click on the channel that is already current does not select the main
  // window's node again.
  if (row < kFirstChannelRow || row - 1 == all().CurrentChannel) return;
  all().CurrentChannel = row - 1;
  main().SelectChannelNode(2);
}

// The cell is recorded before ShowCellEditor, which takes no arguments and reads currentRow_ and
// currentCol_.
void TfChInfo::gvDataSelectCell(int row, int col) {
  currentRow_ = row;
  currentCol_ = col;
  ShowCellEditor();
  SyncCurrentChannel(row);
}

void TfChInfo::gvDataMouseDown(int row, int col) {
  currentRow_ = row;
  currentCol_ = col;
  HideEditors();
  gvData->setFocus();
  // An RX cell always opens the in-place editor. A TX cell opens it only when the row already has
  // an RX frequency, so an empty row never gets a TX frequency typed in.
  if (col == kRxColumn || (col == kTxColumn && !ForeText(row, kRxColumn).isEmpty())) {
    gvData->editItem(Cell(row, col));
  } else if (col == kNumberColumn && row >= kFirstChannelRow) {
    // The number cell selects its whole row, for Delete, copy and paste.
    const bool extend = QApplication::keyboardModifiers() & (Qt::ControlModifier | Qt::ShiftModifier);
    // The Rows flag widens the one index to the whole row. Ctrl or Shift adds to the selection,
    // and no modifier replaces it.
    const QModelIndex index = gvData->model()->index(row, col);
    gvData->selectionModel()->select(index, (extend ? QItemSelectionModel::Select
                                                    : QItemSelectionModel::ClearAndSelect) |
                                                QItemSelectionModel::Rows);
  } else {
    ShowCellEditor();
  }
  SyncCurrentChannel(row);
}

void TfChInfo::ShowCellEditor() {
  const int r = currentRow_, c = currentCol_;
  // A box is shown only on a channel row that has an RX frequency, and only for the columns
  // kRxToneColumn through kLastColumn. The TX tone box also needs a TX frequency.
  if (r < kFirstChannelRow || r >= gvData->rowCount()) return;
  if (ForeText(r, kRxColumn).isEmpty() || c < kRxToneColumn || c > kLastColumn) return;
  if (c == kTxToneColumn && ForeText(r, kTxColumn).isEmpty()) return;
  QComboBox* box = EditorOf(c);
  HideEditors();
  // placing_ makes ComBoxSetData return at once, so loading the box from the cell is not stored as
  // an edit.
  placing_ = true;
  if (IsToneBox(box)) {
    ShowToneText(box, ForeText(r, c));
  } else {
    const QString back = BackText(r, c);
    // List boxes keep the chosen item index as the cell's back text, and ComBoxSetData writes it
    // there. Back text "2" selects the third item, and empty back text selects item 0.
    box->setCurrentIndex(back.isEmpty() ? 0 : back.toInt());
  }
  placing_ = false;
  const QRect rect = gvData->visualItemRect(Cell(r, c));
  // The box covers the cell's left and top with the column's width but keeps its own preferred
  // height.
  box->setGeometry(rect.left(), rect.top(), gvData->columnWidth(c), box->sizeHint().height());
  box->show();
  box->raise();
  box->setFocus();
}

void TfChInfo::HideEditors() {
  // The grid takes the focus first: a focused box that is hidden would pass
  // the focus on, and the grid would take that as a move to the next cell.
  QWidget* focus = QApplication::focusWidget();
  // isAncestorOf also catches the focus sitting in a box's line edit or popup list.
  for (QComboBox* box : {cxRxDcts, cxTxDcts, cxPower, cxWn, cxHave, cxOnOff, cxDcs})
    if (focus != nullptr && (focus == box || box->isAncestorOf(focus))) gvData->setFocus();
  for (QComboBox* box : {cxRxDcts, cxTxDcts, cxPower, cxWn, cxHave, cxOnOff, cxDcs}) box->hide();
}

void TfChInfo::ToneBoxEdited(QComboBox* box) {
  // Only a visible box commits, so edits reaching a hidden box change nothing.
  if (box->isVisible()) ComBoxSetData(box);
}

void TfChInfo::ComBoxSetData(QComboBox* box) {
  // Changes made while loading or while a box is placed come from the program, not the user, and
  // are not stored.
  if (Loading() || placing_) return;
  const int r = currentRow_, c = currentCol_;
  // The box must be the current column's editor, so a late change from another column's box does
  // not write into this cell.
  if (r < kFirstChannelRow || EditorOf(c) != box) return;
  QString t = box->currentText();
  if (IsToneBox(box)) {
    const QString typed = t.trimmed();
    // The text is trimmed first. Empty text, or text equal to lNone's caption, stores that
    // caption, and any other text is normalised.
    if (!typed.isEmpty() && typed != lNone->text())
      t = QString::fromStdString(NormaliseToneText(typed.toStdString()));
    else
      t = lNone->text();
    placing_ = true;
    ShowToneText(box, t);
    placing_ = false;
    // Returning here skips StoreCell and MarkModified, so picking the shown tone again leaves the
    // document unmodified.
    if (t == ForeText(r, c)) return;  // the same tone again: nothing changed
  } else {
    Cell(r, c)->setData(kBackTextRole, QString::number(box->currentIndex()));
  }
  // The cell's text is set before StoreCell, which is given only the row and column.
  Cell(r, c)->setText(t);
  StoreCell(r, c);
  MarkModified();
}

QString TfChInfo::gvDataSetForeText(int row, int col, const QString& text) {
  // Columns other than RX and TX take the text as given, with no check.
  if (col != kRxColumn && col != kTxColumn) {
    MarkModified();
    Cell(row, col)->setText(text);
    return text;
  }
  const QString trimmed = text.trimmed();
  // A cleared RX deletes the whole channel row. A cleared TX empties the TX field of record row -
  // 1 and resets the TX tone cell to the box's first item.
  if (trimmed.isEmpty()) {
    MarkModified();
    if (col == kRxColumn) {
      DeleteChannelRow(row);
    } else {
      Cell(row, kTxColumn)->setText(QString());
      EncodeChannelField(all(), row - 1, ChannelField::TxFreq, "");
      main().RefreshViews(2);
      Cell(row, kTxToneColumn)->setText(cxTxDcts->itemText(0));
    }
    return QString();
  }
  CautionReporter reporter(db(), this);
  const QString stored = QString::fromStdString(EnteredFrequencyText(all(), trimmed.toStdString(), &reporter));
  // An empty result means the entry was refused. The previous cell text is returned, and nothing
  // is marked modified.
  if (stored.isEmpty()) {
    // No number, refused: the cell and the record keep the frequency they had.
    ShowCaution(db(), "OutRange", this);
    return ForeText(row, col);
  }
  MarkModified();
  Cell(row, col)->setText(stored);
  // An RX entered on a row whose number cell has no back text creates a new channel. Otherwise the
  // frequency is encoded into record row - 1.
  if (col == kRxColumn && BackText(row, kNumberColumn).isEmpty()) {
    NewChannelRow(row);
  } else {
    EncodeChannelField(all(), row - 1, col == kRxColumn ? ChannelField::RxFreq : ChannelField::TxFreq,
                       stored.toStdString());
    main().RefreshViews(2);
  }
  return stored;
}

bool TfChInfo::eventFilter(QObject* watched, QEvent* event) {
  // Grid keys are handled only while the delegate has no editor open, so Copy, Paste and Delete in
  // a line editor keep working on its text.
  if (watched == gvData && event->type() == QEvent::KeyPress &&
      !delegate_->Editing()) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->matches(QKeySequence::Copy)) {
      CopyRows();
      return true;
    }
    if (key->matches(QKeySequence::Paste)) {
      PasteRows();
      return true;
    }
    // Delete is taken over only when number cells are selected. Otherwise the key passes on to the
    // grid.
    if (key->key() == Qt::Key_Delete && !SelectedChannelRows().empty()) {
      DeleteSelectedRows();
      return true;
    }
  }
  if (event->type() == QEvent::FocusOut) {
    auto* box = qobject_cast<QComboBox*>(watched);
    auto* focus = static_cast<QFocusEvent*>(event);
    // A popup reason means the box opened its own list, which must not hide the box.
    if (box != nullptr && focus->reason() != Qt::PopupFocusReason) {
      // ComBoxExit: a box that lost the focus is hidden (once the focus has
      // settled, so that its own list and line edit do not count).
      QPointer<QComboBox> guarded(box);
      // The zero-delay timer waits until the focus has settled. QPointer makes the call do nothing
      // if the box was destroyed in the meantime.
      QTimer::singleShot(0, this, [guarded] {
        if (!guarded) return;
        QWidget* now = QApplication::focusWidget();
        if (now != nullptr && (now == guarded || guarded->isAncestorOf(now))) return;
        guarded->hide();
      });
    }
  }
  return EditWindow::eventFilter(watched, event);
}

// ---- the main window's calls -----------------------------------------------------------

void TfChInfo::ReloadCurrentChannel() {
  // This is the inverse of SyncCurrentChannel: channel n is row n + 1. The row is refilled even
  // when the current cell stays where it is.
  const int row = all().CurrentChannel + 1;
  FillRow(row);
  if (row < kFirstChannelRow || row >= gvData->rowCount() || gvData->currentRow() == row) return;
  auto hold = HoldLoading();
  HideEditors();
  // The current column is kept when it is at or past the number column, otherwise the RX column is
  // used.
  const int col = currentCol_ >= kNumberColumn ? currentCol_ : kRxColumn;
  gvData->setCurrentCell(row, col);
  currentRow_ = row;
  currentCol_ = col;
}

void TfChInfo::EndEditing() {
  // The open editor's text is committed before the boxes are hidden, so a typed but unconfirmed
  // frequency is still stored.
  delegate_->CommitOpenEditor();
  HideEditors();
}

}  // namespace kx7q

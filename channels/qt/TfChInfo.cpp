/*
 * Shows every channel of the image as one grid row and writes each edit straight back to the
 * image. Decode drives a full rebuild: it hides the boxes, lays out columns from the three runs in
 * BColText (titles, widths, alignment codes), recreates the rows, sizes the frame once and fills
 * each row by decoding its channel into the shared db().Channel record. Tones and switches are
 * picked in combo boxes laid over the viewport, and each chosen or typed value reaches StoreCell.
 * StoreCell encodes one field per call and then asks the main window to refresh its views.
 */
#include "channels/qt/TfChInfo.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QTableWidget>
#include <QVBoxLayout>

#include "channels/ChannelCodec.h"
#include "channels/ChannelColumns.h"
#include "channels/ChannelEdit.h"
#include "channels/ToneTables.h"
#include "channels/qt/ChannelControls.h"
#include "channels/qt/FrequencyDelegate.h"
#include "core/Numbers.h"
#include "widgets/qt/Localise.h"

namespace kx7q {

namespace {

// Code 1 aligns left and 3 aligns right; any other code, such as 2 or an unparsable 0, centres the
// text.
Qt::Alignment AlignmentOf(int code) {
  switch (code) {
    case 1: return Qt::AlignLeft | Qt::AlignVCenter;
    case 3: return Qt::AlignRight | Qt::AlignVCenter;
    default: return Qt::AlignHCenter | Qt::AlignVCenter;
  }
}

}  // namespace

TfChInfo::TfChInfo(Maindb& db, MainOps& main, QWidget* parent) : EditWindow(db, main, parent) {
  setObjectName(QStringLiteral("fChInfo"));
  setWindowTitle(QStringLiteral("Channel Information"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);

  gvData = new QTableWidget(this);
  gvData->setObjectName(QStringLiteral("gvData"));
  SetItemMode(gvData, ItemMode::None);  // titles come from BColText
  gvData->horizontalHeader()->hide();
  gvData->verticalHeader()->hide();
  gvData->verticalHeader()->setMinimumSectionSize(1);
  gvData->verticalHeader()->setDefaultSectionSize(20);
  gvData->setShowGrid(true);
  gvData->setSelectionMode(QAbstractItemView::ExtendedSelection);
  gvData->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                          QAbstractItemView::AnyKeyPressed);
  // One delegate serves both frequency columns; the other columns are edited only through the
  // combo boxes.
  delegate_ = new FrequencyDelegate(this);
  gvData->setItemDelegateForColumn(kRxColumn, delegate_);
  gvData->setItemDelegateForColumn(kTxColumn, delegate_);
  gvData->installEventFilter(this);
  layout->addWidget(gvData);
  BuildRowCommands();

  // Column titles, widths and alignment codes, three runs of 13, as a list a
  // language file can change.
  BColText = new QListWidget(this);
  BColText->setObjectName(QStringLiteral("BColText"));
  BColText->hide();
  // The three passes put the title of column c at item c-1, its width at count+c-1 and its
  // alignment code at 2*count+c-1; SetupColumns and SetupRows read the list by exactly these
  // offsets.
  for (const ChannelColumn& c : ChannelColumns()) BColText->addItem(QString::fromLatin1(c.title));
  for (const ChannelColumn& c : ChannelColumns()) BColText->addItem(QString::number(c.width));
  for (const ChannelColumn& c : ChannelColumns()) BColText->addItem(QString::number(static_cast<int>(c.align)));

  lNone = new QLabel(this);
  lNone->setObjectName(QStringLiteral("lNone"));
  lNone->hide();

  // The boxes are children of the viewport so they can be placed over a cell. Only the two tone
  // boxes are editable, so a tone can also be typed rather than picked.
  auto makeBox = [this](const char* name, const ValueList& list, bool tone) {
    auto* box = new QComboBox(gvData->viewport());
    box->setObjectName(QString::fromLatin1(name));
    box->setEditable(tone);
    FillList(box, list);
    box->hide();
    box->installEventFilter(this);
    // On Enter a typed tone is committed first, then focus returns to the grid and the box hides
    // itself.
    auto onEnter = [this, box] {
      if (IsToneBox(box)) ToneBoxEdited(box);
      gvData->setFocus();
      box->hide();
      return true;
    };
    const EntryKeys keys = tone ? EntryKeys::Tone : EntryKeys::Any;
    box->installEventFilter(new EntryKeyFilter(keys, box, onEnter));
    if (tone) {
      box->setInsertPolicy(QComboBox::NoInsert);
      box->setCompleter(nullptr);  // typed text stays as typed
      box->setProperty("tag", -3);
      box->lineEdit()->installEventFilter(new EntryKeyFilter(keys, box, onEnter));
      connect(box->lineEdit(), &QLineEdit::editingFinished, this, [this, box] { ToneBoxEdited(box); });
    }
    // currentIndexChanged reports -1 when a box is emptied; skipping it keeps that from being
    // stored as a value.
    connect(box, &QComboBox::currentIndexChanged, this, [this, box](int index) {
      if (index >= 0) ComBoxSetData(box);
    });
    return box;
  };
  cxRxDcts = makeBox("cxRxDcts", ToneBoxList(), true);
  cxTxDcts = makeBox("cxTxDcts", ToneBoxList(), true);
  cxPower = makeBox("cxPower", PowerList(), false);
  cxWn = makeBox("cxWn", WideNarrowList(), false);
  cxHave = makeBox("cxHave", YesNoList(), false);
  cxOnOff = makeBox("cxOnOff", OnOffList(), false);
  cxDcs = makeBox("cxDcs", EpilogueList(), false);

  connect(gvData, &QTableWidget::currentCellChanged, this, [this](int row, int col, int, int) {
    // While a fill holds Loading(), moving the current cell opens no editor; -1 arrives when the
    // selection is cleared.
    if (!Loading() && row >= 0 && col >= 0) gvDataSelectCell(row, col);
  });
  connect(gvData, &QTableWidget::cellPressed, this, [this](int row, int col) {
    // A right click only selects, for the context menu; it opens no editor.
    if (!Loading() && !(QApplication::mouseButtons() & Qt::RightButton)) gvDataMouseDown(row, col);
  });
}

QSize TfChInfo::sizeHint() const {
  // formWidth_ stays 0 until SetupColumns has run, so before the first Decode the base class size
  // applies.
  return formWidth_ > 0 ? QSize(formWidth_, formHeight_) : EditWindow::sizeHint();
}

// ---- cells ----------------------------------------------------------------------

QTableWidgetItem* TfChInfo::Cell(int row, int col) const { return gvData->item(row, col); }

// A missing item reads as an empty string, the same as an empty cell.
QString TfChInfo::ForeText(int row, int col) const {
  const QTableWidgetItem* item = Cell(row, col);
  return item ? item->text() : QString();
}

QString TfChInfo::BackText(int row, int col) const {
  const QTableWidgetItem* item = Cell(row, col);
  return item ? item->data(kBackTextRole).toString() : QString();
}

bool TfChInfo::CellReadOnly(int row, int col) const {
  const QTableWidgetItem* item = Cell(row, col);
  return item == nullptr || !(item->flags() & Qt::ItemIsEditable);
}

// The item must already exist, because there is no null check here; SetupRows creates one for
// every cell of columns 1 and up.
void TfChInfo::SetCell(int row, int col, const QString& fore, const QString& back) {
  QTableWidgetItem* item = Cell(row, col);
  item->setText(fore);
  item->setData(kBackTextRole, back);
}

void TfChInfo::SetReadOnly(int row, int col, bool readOnly) {
  QTableWidgetItem* item = Cell(row, col);
  item->setFlags(readOnly ? item->flags() & ~Qt::ItemIsEditable : item->flags() | Qt::ItemIsEditable);
}

// Columns 8 to 11 share the one yes/no box. Callers ask only for columns 4 to 13, where a box
// always exists.
QComboBox* TfChInfo::EditorOf(int col) const {
  switch (col) {
    case 4: return cxRxDcts;
    case 5: return cxTxDcts;
    case 6: return cxPower;
    case 7: return cxWn;
    case 8: case 9: case 10: case 11: return cxHave;
    case 12: return cxOnOff;
    case 13: return cxDcs;
    default: return nullptr;
  }
}

QComboBox* TfChInfo::VisibleEditor() const {
  for (QComboBox* box : {cxRxDcts, cxTxDcts, cxPower, cxWn, cxHave, cxOnOff, cxDcs})
    if (box->isVisible()) return box;
  return nullptr;
}

bool TfChInfo::IsToneBox(const QComboBox* box) const { return box == cxRxDcts || box == cxTxDcts; }

// ---- building and filling ------------------------------------------------------

void TfChInfo::Decode() {
  HideEditors();
  // Item 0 of the tone box is the text shown for "no tone"; StoreCell compares cell texts against
  // this copy.
  lNone->setText(cxRxDcts->itemText(0));
  SetupColumns();
  // Sized once; a reload (import, undo, another window's change) leaves the
  // frame where and as large as the user has it.
  if (!sized_) {
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
      sub->resize(formWidth_, formHeight_);
    else
      resize(formWidth_, formHeight_);
    // sized_ becomes true only inside an MDI sub-window, so a free-standing window is resized
    // again on every Decode.
    sized_ = qobject_cast<QMdiSubWindow*>(parentWidget()) != nullptr;
  }
  FillAllRows();
  // Row r shows channel r-1, so channel CurrentChannel sits in row CurrentChannel+1. A channel
  // outside the grid leaves the current cell as it is.
  const int row = all().CurrentChannel + 1;
  if (row >= kFirstChannelRow && row < gvData->rowCount()) gvData->setCurrentCell(row, kRxColumn);
}

void TfChInfo::SetupColumns() {
  // count is one third of the list, 13 for the three runs of 13; the extra grid column is the
  // hidden column 0.
  const int count = BColText->count() / 3;
  gvData->setColumnCount(count + 1);
  gvData->setColumnHidden(0, true);
  // The title row must exist before setItem can place title items in it.
  if (gvData->rowCount() < 2) gvData->setRowCount(2);
  int sum = 0;
  // All titles in one font, small enough for the widest title to fit its
  // column rather than be cut short.
  QFont font = gvData->font();
  // A title fits when its text is at least 10 pixels narrower than its column; for a width of 60
  // the text may take 50. Hidden columns, whose width is negative, are not checked.
  auto fits = [&](const QFont& f) {
    for (int c = 1; c <= count; ++c) {
      const int width = BColText->item(count + c - 1)->text().toInt();
      if (width > 0 && QFontMetrics(f).horizontalAdvance(BColText->item(c - 1)->text()) > width - 10) return false;
    }
    return true;
  };
  while (font.pointSizeF() > 6 && !fits(font)) font.setPointSizeF(font.pointSizeF() - 0.5);
  for (int c = 1; c <= count; ++c) {
    const int width = BColText->item(count + c - 1)->text().toInt();
    gvData->setColumnHidden(c, width < 0);
    if (width >= 0) gvData->setColumnWidth(c, width);
    // A hidden column adds its -1 to sum, so widths totalling 470 with one hidden column give a
    // formWidth_ of 469 + 30 = 499.
    sum += width;
    if (Cell(kTitleRow, c) == nullptr) gvData->setItem(kTitleRow, c, new QTableWidgetItem);
    QTableWidgetItem* title = Cell(kTitleRow, c);
    title->setText(BColText->item(c - 1)->text());
    title->setFont(font);
  }
  formWidth_ = sum + 30;
  SetupRows();
}

void TfChInfo::SetupRows() {
  const int channels = all().ChannelCount;
  const int columns = gvData->columnCount();
  const int count = BColText->count() / 3;
  // Cutting the grid back to two rows deletes the items of every old channel row, so the rows
  // added next start with fresh items.
  gvData->setRowCount(2);
  gvData->setRowCount(channels + 2);
  gvData->setRowHidden(0, true);
  gvData->setRowHeight(kTitleRow, 23);
  // The height only shrinks, to 30 pixels per channel; 10 channels give 300. A later, larger
  // channel count never makes it grow back.
  if (30 * channels < formHeight_) formHeight_ = 30 * channels;
  const QBrush face = palette().button();
  for (int r = kTitleRow; r < gvData->rowCount(); ++r) {
    for (int c = 1; c < columns; ++c) {
      QTableWidgetItem* item = Cell(r, c);
      if (item == nullptr) gvData->setItem(r, c, item = new QTableWidgetItem);
      // Everything read-only, the title row not even selectable; RX editable.
      Qt::ItemFlags flags = r == kTitleRow ? Qt::ItemIsEnabled : Qt::ItemIsEnabled | Qt::ItemIsSelectable;
      if (c == kRxColumn && r != kTitleRow) flags |= Qt::ItemIsEditable;
      item->setFlags(flags);
      // A column beyond the list gets code 2, which centres its text.
      const int code = c <= count ? BColText->item(2 * count + c - 1)->text().toInt() : 2;
      item->setTextAlignment(r == kTitleRow ? Qt::AlignCenter : AlignmentOf(code));
      if (r == kTitleRow || c == kNumberColumn) item->setBackground(face);
    }
    if (r >= kFirstChannelRow) Cell(r, kNumberColumn)->setText(QString::number(r - 1));
  }
}

void TfChInfo::FillAllRows() {
  for (int r = kFirstChannelRow; r < gvData->rowCount(); ++r) FillRow(r);
}

void TfChInfo::FillRow(int row) {
  if (row < kFirstChannelRow || row >= gvData->rowCount()) return;
  // The handlers connected in the constructor check Loading() and do nothing while it is held, so
  // the writes below open no editor.
  auto hold = HoldLoading();
  gvData->setUpdatesEnabled(false);
  // db().Channel serves as scratch space: DecodeChannel fills it for this row, and it returns
  // false for a channel that is not programmed.
  TChannel& ch = db().Channel;
  if (DecodeChannel(all(), row - 1, ch)) {
    Cell(row, kNumberColumn)->setData(kBackTextRole, QStringLiteral("1"));
    SetReadOnly(row, kTxColumn, false);
    SetCell(row, kRxColumn, QString::fromStdString(FormatFrequency(ch.RxFreq)), {});
    // A negative TX frequency is shown as an empty cell.
    SetCell(row, kTxColumn, ch.TxFreq < 0 ? QString() : QString::fromStdString(FormatFrequency(ch.TxFreq)), {});
    SetCell(row, kRxToneColumn, ch.RxTone.empty() ? cxRxDcts->itemText(0) : QString::fromStdString(ch.RxTone), {});
    SetCell(row, kTxToneColumn, ch.TxTone.empty() ? cxTxDcts->itemText(0) : QString::fromStdString(ch.TxTone), {});
    // The flag bit picks the item of the column's box and is also kept as the hidden value; a
    // power bit of 1 shows item 1 of cxPower and keeps "1".
    for (int c = kTxToneColumn + 1; c <= kLastColumn; ++c) {
      const int bit = FlagValue(ch, ChannelColumns()[c - 1].field);
      SetCell(row, c, EditorOf(c)->itemText(bit), QString::number(bit));
    }
  } else {
    Cell(row, kNumberColumn)->setData(kBackTextRole, QString());
    for (int c = kRxColumn; c <= kLastColumn; ++c) SetCell(row, c, {}, {});
    SetReadOnly(row, kTxColumn, true);
  }
  gvData->setUpdatesEnabled(true);
}

// ---- storing ---------------------------------------------------------------------

void TfChInfo::StoreCell(int row, int col) {
  // The number column and columns outside 2 to 13 have no field to store.
  if (col < kRxColumn || col > kLastColumn) return;
  QString text;
  if (col == kRxColumn || col == kTxColumn) {
    text = ForeText(row, col);
  } else if (col == kRxToneColumn || col == kTxToneColumn) {
    text = ForeText(row, col);
    // The "no tone" text is stored as an empty tone.
    if (text == lNone->text()) text.clear();
  } else {
    // Switch columns store the hidden bit, not the shown text.
    text = BackText(row, col);
  }
  // ChannelColumns() is indexed by col-1, so grid column 2 uses entry 1 and entry 0 belongs to the
  // number column.
  EncodeChannelField(all(), row - 1, ChannelColumns()[col - 1].field, text.toStdString());
  main().RefreshViews(2);
}

void TfChInfo::NewChannelRow(int row) {
  Cell(row, kNumberColumn)->setData(kBackTextRole, QStringLiteral("1"));
  // An empty TX takes the RX text, so a new channel starts with equal RX and TX.
  if (ForeText(row, kTxColumn).isEmpty()) Cell(row, kTxColumn)->setText(ForeText(row, kRxColumn));
  // No tones, and the switches of a new channel.
  for (int col : {kRxToneColumn, kTxToneColumn}) SetCell(row, col, EditorOf(col)->itemText(0), QStringLiteral("0"));
  // Only columns with a value list are switches; each takes its default from NewChannelSettings()
  // and is placed by the column's own grid index.
  for (const ChannelColumn& column : ChannelColumns()) {
    if (column.list == nullptr) continue;
    const int bit = FlagValue(NewChannelSettings(), column.field);
    SetCell(row, column.column, EditorOf(column.column)->itemText(bit), QString::number(bit));
  }
  SetReadOnly(row, kTxColumn, false);
  // Every field is stored, so that what the row shows is what the record
  // holds even when the empty record was not erased.
  for (int c = kRxColumn; c <= kLastColumn; ++c) StoreCell(row, c);
}

void TfChInfo::DeleteChannelRow(int row) {
  Cell(row, kNumberColumn)->setData(kBackTextRole, QString());
  for (int c = kRxColumn; c <= kLastColumn; ++c) SetCell(row, c, {}, {});
  SetReadOnly(row, kTxColumn, true);
  StoreCell(row, kRxColumn);  // the empty RX text erases the whole record
}

}  // namespace kx7q

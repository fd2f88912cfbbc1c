/*
 * Builds the tone picker dialog: three tables (CTCSS tones, DCS-N codes and DCS-I codes) stacked
 * in one place, and the checked radio button decides which one is visible. The constructor creates
 * the tables empty. The first show runs FormShow, which fills them, clears SelectedCode, localises
 * the window and goes back to the CTCSS table. Row 1 of each table carries a hidden mark for the
 * columns that hold pickable codes. A double-click checks that mark, copies the cell's text into
 * SelectedCode and accepts the dialog.
 */
#include "channels/qt/TfToneOption.h"

#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QListWidget>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "channels/ToneTables.h"
#include "widgets/qt/Localise.h"

namespace kx7q {

namespace {

// Background colours of the columns that cannot be picked; the pickable columns are white.
const QColor kCtcssIndexColour(249, 141, 227);
const QColor kCtcssReferenceColour(225, 249, 112);
const QColor kDcsNumberColour(47, 231, 220);

// Makes a table of rows by columns with an empty item in every cell. Row 0 and column 0 are
// hidden, so the visible cells are addressed from 1, as BuildCodeGrids and GridDblClick expect.
QTableWidget* MakeTable(const char* name, int columns, int rows, int rowHeight, QWidget* parent) {
  auto* grid = new QTableWidget(rows, columns, parent);
  grid->setObjectName(QString::fromLatin1(name));
  SetItemMode(grid, ItemMode::None);
  grid->horizontalHeader()->hide();
  grid->verticalHeader()->hide();
  grid->setRowHidden(0, true);
  grid->setColumnHidden(0, true);
  // Without the minimum of 1, the header's own minimum section size could keep rows taller than
  // rowHeight.
  grid->verticalHeader()->setMinimumSectionSize(1);
  grid->verticalHeader()->setDefaultSectionSize(rowHeight);
  grid->setShowGrid(true);
  grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // Cells are only shown and picked. Editing and the context menu are off, and one cell at a time
  // can be selected.
  grid->setTabKeyNavigation(false);  // arrows move in the codes; Tab leaves them
  grid->setSelectionMode(QAbstractItemView::SingleSelection);
  grid->setContextMenuPolicy(Qt::NoContextMenu);
  // The tables are laid out to fit whole: no scrolling, compact cells.
  grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  grid->setTextElideMode(Qt::ElideNone);
  QFont font = grid->font();
  font.setPixelSize(11);
  grid->setFont(font);
  // Every cell gets an item here, so later item(r, c) calls find an object even in cells that
  // never receive text.
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < columns; ++c) {
      auto* item = new QTableWidgetItem;
      item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
      item->setTextAlignment(Qt::AlignCenter);
      grid->setItem(r, c, item);
    }
  return grid;
}

// One column of a table: its width, its colour (white for the selectable
// column, drawn bold and marked "1" in row 1).
void SetColumn(QTableWidget* grid, int col, int width, const QColor& colour, bool selectable) {
  grid->setColumnWidth(col, width);
  QFont bold = grid->font();
  bold.setBold(true);
  for (int r = 1; r < grid->rowCount(); ++r) {
    QTableWidgetItem* item = grid->item(r, col);
    item->setBackground(colour);
    if (selectable) item->setFont(bold);
  }
  // Row 1 carries the mark for the whole column. GridDblClick reads it from row 1 whatever row was
  // clicked.
  grid->item(1, col)->setData(TfToneOption::kBackTextRole, selectable ? QStringLiteral("1") : QString());
}

}  // namespace

// The dialog has a fixed size, and the table layout relies on that because scroll bars are off.
TfToneOption::TfToneOption(Maindb& db, QWidget* parent) : QDialog(parent), db_(db) {
  setObjectName(QStringLiteral("fToneOption"));
  setWindowTitle(QStringLiteral("Channel Tone Option"));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint | Qt::WindowTitleHint);
  setFixedSize(585, 308);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(6, 4, 6, 6);
  layout->setSpacing(2);

  GroupBox1 = new QGroupBox(QStringLiteral("Channel Voice Selection"), this);
  GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
  auto* choices = new QHBoxLayout(GroupBox1);
  choices->setContentsMargins(8, 2, 8, 2);
  // Each button passes its tag to rCTCSSClick, which uses the tag only to pick the group box
  // title.
  auto radio = [this, choices](const char* name, const char* caption, int tag) {
    auto* r = new QRadioButton(QString::fromLatin1(caption), GroupBox1);
    r->setObjectName(QString::fromLatin1(name));
    r->setProperty("tag", tag);
    choices->addWidget(r);
    connect(r, &QRadioButton::clicked, this, [this, tag] { rCTCSSClick(tag); });
    return r;
  };
  rCTCSS = radio("rCTCSS", "CTCSS", 0);
  rDCSN = radio("rDCSN", "DCS-N", 1);
  rDCSI = radio("rDCSI", "DCS-I", 2);
  rCTCSS->setChecked(true);
  layout->addWidget(GroupBox1);

  // The localisable titles of the three tables, by tag.
  lbSel = new QListWidget(this);
  lbSel->setObjectName(QStringLiteral("lbSel"));
  lbSel->addItems({QStringLiteral("CTCSS"), QStringLiteral("DCS-N"), QStringLiteral("DCS-I")});
  lbSel->hide();
  // A hidden list that is filled with the picker's code list.
  lbValue = new QListWidget(this);
  lbValue->setObjectName(QStringLiteral("lbValue"));
  SetItemMode(lbValue, ItemMode::None);
  for (const std::string& item : PickerCodeList()) lbValue->addItem(QString::fromStdString(item));
  lbValue->hide();

  gbList = new QGroupBox(QStringLiteral(" Code List"), this);
  gbList->setObjectName(QStringLiteral("gbList"));
  auto* tables = new QGridLayout(gbList);
  tables->setContentsMargins(4, 2, 4, 2);
  // Column 0 is hidden, and each CTCSS group takes three columns while each DCS group takes two.
  // For example, four CTCSS groups give 1 + 3 * 4 = 13 columns.
  gvCtcss = MakeTable("gvCtcss", 1 + 3 * kPickerCtcssGroups, 1 + kPickerCtcssRows, 24, gbList);
  gvDcsN = MakeTable("gvDcsN", 1 + 2 * kPickerDcsGroups, 1 + kPickerDcsRows, 20, gbList);
  gvDcsI = MakeTable("gvDcsI", 1 + 2 * kPickerDcsGroups, 1 + kPickerDcsRows, 20, gbList);
  for (QTableWidget* grid : {gvCtcss, gvDcsN, gvDcsI}) {
    tables->addWidget(grid, 0, 0);  // overlapping; one is visible at a time
    // The current cell is set first because GridDblClick reads the current row and column, not the
    // clicked ones.
    connect(grid, &QTableWidget::cellDoubleClicked, this, [this, grid](int row, int col) {
      grid->setCurrentCell(row, col);
      GridDblClick(grid);
    });
  }
  layout->addWidget(gbList, 1);
}

void TfToneOption::showEvent(QShowEvent* event) {
  // shown_ limits FormShow to the first show. Later shows keep the previous table and choice.
  if (!shown_) {
    shown_ = true;
    FormShow();
  }
  QDialog::showEvent(event);
}

void TfToneOption::FormShow() {
  BuildCodeGrids();
  SelectedCode.clear();
  // Localisation runs only for a language index above 0. It may rewrite lbSel's items, which serve
  // as the group box title.
  if (db_.All.LanguageIndex > 0) LocaliseWindow(this, db_.All, false);
  rCTCSS->setChecked(true);
  rCTCSSClick(0);
}

void TfToneOption::BuildCodeGrids() {
  // Group g uses columns 3g-2 (index), 3g-1 (tone) and 3g (reference). For g = 2 those are columns
  // 4, 5 and 6. Only the tone column is marked as pickable.
  for (int g = 1; g <= kPickerCtcssGroups; ++g) {
    const int index = 3 * g - 2, tone = 3 * g - 1, reference = 3 * g;
    SetColumn(gvCtcss, index, 32, kCtcssIndexColour, false);
    SetColumn(gvCtcss, tone, 43, Qt::white, true);
    SetColumn(gvCtcss, reference, 32, kCtcssReferenceColour, false);
    for (int r = 1; r <= kPickerCtcssRows; ++r) {
      const ToneItemParts parts = SplitToneItem(PickerCtcssItem(g, r));
      gvCtcss->item(r, index)->setText(QString::fromStdString(parts.a));
      gvCtcss->item(r, tone)->setText(QString::fromStdString(parts.b));
      gvCtcss->item(r, reference)->setText(QString::fromStdString(parts.c));
    }
  }
  // DCS group g uses columns 2g-1 (number) and 2g (code), so g = 3 gives 5 and 6. Both DCS tables
  // share the same numbers and base codes.
  for (int g = 1; g <= kPickerDcsGroups; ++g) {
    const int number = 2 * g - 1, code = 2 * g;
    for (QTableWidget* grid : {gvDcsN, gvDcsI}) {
      SetColumn(grid, number, 25, kDcsNumberColour, false);
      SetColumn(grid, code, 43, Qt::white, true);
    }
    for (int r = 1; r <= kPickerDcsRows; ++r) {
      const ToneItemParts parts = SplitToneItem(PickerDcsItem(g, r));
      const QString a = QString::fromStdString(parts.a), b = QString::fromStdString(parts.b);
      gvDcsN->item(r, number)->setText(a);
      gvDcsI->item(r, number)->setText(a);
      gvDcsN->item(r, code)->setText(b.isEmpty() ? QString() : b + u'N');
      gvDcsI->item(r, code)->setText(b.isEmpty() ? QString() : b + u'I');
    }
  }
}

// Visibility follows the buttons' checked states, not the tag, so exactly one table shows after
// any click. The group box is disabled while the tables are swapped.
void TfToneOption::rCTCSSClick(int tag) {
  gbList->setEnabled(false);
  gvCtcss->setVisible(rCTCSS->isChecked());
  gvDcsI->setVisible(rDCSI->isChecked());
  gvDcsN->setVisible(rDCSN->isChecked());
  if (tag >= 0 && tag < lbSel->count()) gbList->setTitle(lbSel->item(tag)->text());
  gbList->setEnabled(true);
}

void TfToneOption::GridDblClick(QTableWidget* grid) {
  const int row = grid->currentRow(), col = grid->currentColumn();
  // Row 0 and column 0 are hidden, so a current cell there is not a code.
  if (row < 1 || col < 1) return;
  // Only columns whose row 1 holds the mark "1" give a code. Clicks in the index, reference or
  // number columns leave the dialog open.
  if (grid->item(1, col)->data(kBackTextRole).toString() != QLatin1String("1")) return;
  SelectedCode = grid->item(row, col)->text();
  accept();
}

}  // namespace kx7q

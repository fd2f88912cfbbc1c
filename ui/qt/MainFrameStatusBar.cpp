// The main window's status bar and caption.
#include <QDate>
#include <QLabel>
#include <QStatusBar>
#include <QTime>

#include "ui/qt/TfMainFrm.h"
#include "widgets/qt/Localise.h"

namespace kx7q {
namespace {

// Fixed widths in pixels of the seven panels, left to right. UpdateStatus fills them by index: 1
// date, 2 time, 3 port, 4 model, 5 band; 0 and 6 are cleared.
constexpr int kPanelWidths[] = {50, 80, 120, 120, 120, 120, 100};

}  // namespace

// Must run before UpdateStatus or ShowClock, which index panels_ without a bounds check.
void TfMainFrm::BuildStatusBar() {
  QStatusBar* bar = statusBar();
  bar->setObjectName("MainBar");
  bar->setSizeGripEnabled(true);
  for (int width : kPanelWidths) {
    auto* panel = new QLabel(bar);
    panel->setFixedWidth(width);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    bar->addWidget(panel);
    panels_.push_back(panel);
  }
}

void TfMainFrm::UpdateCaption() {
  const QString base = DecodeText(db_.All.ModelBaseName);
  // With a file the path follows the model name, e.g. "X [/a/b.dat]"; without one the model name
  // stands alone.
  setWindowTitle(FileName.isEmpty() ? base : base + " [" + FileName + "]");
}

void TfMainFrm::UpdateStatus() {
  const TALL& all = db_.All;
  panels_[0]->clear();
  ShowClock();
  panels_[3]->setText(lCom_->text() + DecodeText(all.PortName));
  panels_[4]->setText(DecodeText(all.ModelName));
  panels_[5]->setText(DecodeText(all.BandText));
  panels_[6]->clear();
  UpdateCaption();
}

void TfMainFrm::ShowClock() {
  panels_[1]->setText(QDate::currentDate().toString("yyyy/MM/dd"));
  panels_[2]->setText(QTime::currentTime().toString("HH:mm:ss"));
}

// at() throws for an index outside 0 to 6, and a negative index turns into a huge size_t and
// throws too.
QString TfMainFrm::StatusPanel(int index) const { return panels_.at(static_cast<std::size_t>(index))->text(); }

void TfMainFrm::ToggleStatusBar() { statusBar()->setVisible(nStatusbar_->isChecked()); }

}  // namespace kx7q

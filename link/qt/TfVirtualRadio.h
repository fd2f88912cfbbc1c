#pragma once
// "Virtual Radio": what the virtual radio holds (a new code plug of a model
// and band with a few example channels, or a data file) and which of its
// faults it shows. The faults are listed from the virtual radio's fault table.

#include <QDialog>
#include <functional>
#include <vector>

#include "program/Startup.h"
#include "link/VirtualRadio.h"
#include "link/qt/VirtualRadioChoice.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QGroupBox;

namespace kx7q {

struct RadioFaultDef;

class TfVirtualRadio : public QDialog {
  Q_OBJECT
 public:
  TfVirtualRadio(Maindb& db, QWidget* parent = nullptr);

  // After Ok: what the radio starts with.
  const RadioMemory& Memory() const { return memory_; }
  const RadioFaults& Faults() const { return faults_; }
  bool Pace() const;

  // The dialog's choices, to be shown again for the radio they started.
  VirtualRadioChoice Choice() const;
  void ShowChoice(const VirtualRadioChoice& choice);

  // Asks for the data file; empty when cancelled (replaced by tests).
  std::function<QString()> chooseFile;

  QLabel* lModel;
  QComboBox* cbModel;
  QLabel* lBand;
  QComboBox* cbBand;
  QGroupBox* gbMemory;
  QRadioButton* rbNew;
  QRadioButton* rbFile;
  QLineEdit* eFile;
  QPushButton* btnBrowse;
  QGroupBox* gbFaults;
  QCheckBox* cbPace;
  QPushButton* btnOk;
  QPushButton* btnCancel;

  // A fault's check box and, for faults with a value, its field.
  struct FaultControls {
    const RadioFaultDef* fault;
    QCheckBox* check;
    QWidget* value;  // QSpinBox or QLineEdit; nullptr for a switch
  };
  const std::vector<FaultControls>& FaultRows() const { return faultRows_; }

 private:
  void cbModelChange();
  void UpdateEnabled();
  void btnOkClick();

  Maindb& db_;
  std::vector<FaultControls> faultRows_;
  RadioMemory memory_{};
  RadioFaults faults_;
};

}  // namespace kx7q

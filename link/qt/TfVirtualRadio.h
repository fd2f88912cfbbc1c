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
#include "link/VirtualFleet.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QGroupBox;
class QSpinBox;

namespace kx7q {

struct RadioFaultDef;

class TfVirtualRadio : public QDialog {
  Q_OBJECT
 public:
  TfVirtualRadio(Maindb& db, QWidget* parent = nullptr);

  // After Ok: what the radio starts with.
  const RadioMemory& Memory() const { return memory_; }
  const RadioFaults& Faults() const { return faults_; }
  // The radio, or with more than one radio a fleet of new code plugs of the
  // band, serial numbers SN-0001 upwards, one after another on the cable.
  VirtualFleet Radios() const;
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
  QLabel* lRadios;
  QSpinBox* eRadios;  // the number of radios; more than one: a fleet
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
  std::vector<RadioMemory> memories_;  // a fleet's, when more than one
  RadioFaults faults_;
};

}  // namespace kx7q

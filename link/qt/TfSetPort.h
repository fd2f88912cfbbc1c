#pragma once
// "Communication Port": choose the serial port among COM1-COM20. Only ports
// present when the dialog opens can be chosen. Beside each button stands its
// device and, for a USB adapter, what the adapter says of itself; while the
// dialog is open the list follows cables plugged in and pulled out.

#include <QDialog>
#include <QList>
#include <QStringList>
#include <array>
#include <functional>

#include "program/Startup.h"
#include "link/qt/PortScan.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTimer;

namespace kx7q {

constexpr int kDialogPorts = 20;

// At start-up: PortName in upper case; when it is not among the present
// ports and some port is present, the lowest-numbered one.
void CheckStartupPort(TALL& all, const QStringList& presentPorts);

class TfSetPort : public QDialog {
  Q_OBJECT
 public:
  // existingPorts: the ports whose devices are there, opening none (empty:
  // ExistingPorts of the settings file).
  TfSetPort(Maindb& db, const QStringList& presentPorts, QWidget* parent = nullptr,
            std::function<QList<PortDetails>()> existingPorts = {});

  // The button of a port number 1-20, and the device and adapter beside it.
  QRadioButton* PortButton(int number) const { return cxPort_[static_cast<std::size_t>(number - 1)]; }
  QLabel* DeviceLabel(int number) const { return lDevice_[static_cast<std::size_t>(number - 1)]; }

  // Looks again which devices are there (every second while shown): a port
  // whose device went can no longer be chosen; one whose device came (a cable
  // plugged in) can. Devices are not opened for it.
  void Refresh();
  QTimer* refreshTimer;

  QGroupBox* cxPort;
  QLabel* lbName;   // hidden; its text prefixes the port numbers when localised
  QComboBox* cbCom; // hidden; holds the list of present ports
  QPushButton* btnOk;
  QPushButton* btnCancel;

 protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  void btnOkClick();
  void ShowPorts(const QList<PortDetails>& existing);

  Maindb& db_;
  std::function<QList<PortDetails>()> existingPorts_;
  QStringList present_;  // the ports that can be chosen
  QStringList seen_;     // the ports whose devices were there at the last look
  std::array<QRadioButton*, kDialogPorts> cxPort_{};
  std::array<QLabel*, kDialogPorts> lDevice_{};
};

}  // namespace kx7q

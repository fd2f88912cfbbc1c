#pragma once
// The virtual radio as the communication port of this run: started from
// Setup / Virtual Radio, it serves a pseudo-terminal in this process under a
// port name of its own ("COM20", the highest number 1-20 no device has), which
// becomes PortName. The port it replaced is kept, and PortName returns to it
// when the radio stops (another port chosen, a new virtual radio, the program
// closing), so SysInfo.Ini never names the virtual radio.

#include <QObject>
#include <QString>
#include <QStringList>
#include <memory>

#include "core/CodePlug.h"
#include "core/Status.h"
#include "link/VirtualRadio.h"
#include "link/qt/VirtualRadioChoice.h"
#include "link/VirtualFleet.h"

namespace kx7q {

class VirtualRadioHost;

// The highest "COMn", n 1-20, not among the given ports, those whose devices
// are there (above 20 when all are).
QString FreeVirtualPortName(const QStringList& presentPorts);

class VirtualRadioPort : public QObject {
  Q_OBJECT
 public:
  explicit VirtualRadioPort(TALL& all, QObject* parent = nullptr);
  ~VirtualRadioPort() override;

  // Stops a radio that runs, starts one holding memory and makes it PortName.
  // Failure ("PortError"): nothing changes.
  Status Start(VirtualFleet radios, bool pace, const QStringList& presentPorts);
  void Stop();
  // The port dialog has closed: the radio stops when another port was chosen.
  void PortChosen();

  // What the dialog chose for the running radio; shown when it opens again.
  void Remember(const VirtualRadioChoice& choice) { choice_ = choice; }
  const VirtualRadioChoice* RunningChoice() const { return host_ ? &choice_ : nullptr; }

  bool Running() const { return host_ != nullptr; }
  QString PortName() const { return portName_; }  // empty when not running
  QString DevicePath() const;
  const VirtualRadioHost* Host() const { return host_.get(); }

 private:
  TALL& all_;
  std::unique_ptr<VirtualRadioHost> host_;
  QString portName_;
  std::string replacedPort_;
  VirtualRadioChoice choice_;
};

// Whether a transfer on portName, started from a window under parent, goes to
// the program's own virtual radio (a practice write).
bool IsPracticePort(const QObject* parent, const std::string& portName);

}  // namespace kx7q

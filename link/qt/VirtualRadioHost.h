#pragma once
// The virtual radio inside this process: its pseudo-terminal served from the
// event loop of the user-interface thread (a socket notifier on the master
// side, a timer for the scheduled answers). The program's own serial adapter
// opens Path() like any other port.

#include <QObject>
#include <QString>
#include <memory>

#include "core/Status.h"
#include "link/PtyRadio.h"

class QSocketNotifier;
class QTimer;

namespace kx7q {

class VirtualRadioHost : public QObject {
  Q_OBJECT
 public:
  VirtualRadioHost(const RadioMemory& memory, const RadioFaults& faults, bool pace, QObject* parent = nullptr);
  // Several radios one after another (VirtualFleet).
  VirtualRadioHost(VirtualFleet fleet, bool pace, QObject* parent = nullptr);
  ~VirtualRadioHost() override;

  // Makes the pseudo-terminal and starts serving. Failure: "PortError".
  Status Start();
  QString Path() const { return QString::fromStdString(radio_.Path()); }
  const PtyRadio& Radio() const { return radio_; }

 signals:
  // A session ended with 'E'; written: the blocks written in it.
  void sessionEnded(int served, int written);

 private:
  void Serve();

  PtyRadio radio_;
  QSocketNotifier* notifier_ = nullptr;
  QTimer* due_ = nullptr;
};

}  // namespace kx7q

#pragma once
// A fleet's machinery: the serial port, the Qt timers and the fleet sequence
// wired together. The fleet window and kx7q-cli fleet each own one and
// supply the view.

#include <QObject>
#include <QString>
#include <memory>

#include "link/FleetSequence.h"
#include "link/qt/LinkTimersQt.h"
#include "link/qt/SerialLink.h"

namespace kx7q {

class FleetSession : public QObject {
 public:
  FleetSession(LinkContext context, FleetView& view, const QString& settingsPath, FleetSetup setup,
               QObject* parent = nullptr);
  ~FleetSession() override;

  FleetSequence& Fleet() { return *fleet_; }
  const FleetSequence& Fleet() const { return *fleet_; }

 private:
  SerialLink port_;
  LinkTimersQt timers_;
  std::unique_ptr<FleetSequence> fleet_;
};

// Monotonic milliseconds, the clock of a fleet's rows.
long long FleetClock();

}  // namespace kx7q

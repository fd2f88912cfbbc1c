/*
 * Builds a fleet sequence on its own serial port and Qt timers. It forwards the port's received
 * bytes, line errors and loss, as well as every expired timer, to that sequence.
 */
#include "link/qt/FleetSession.h"

#include <QElapsedTimer>

namespace kx7q {

FleetSession::FleetSession(LinkContext context, FleetView& view, const QString& settingsPath, FleetSetup setup,
                           QObject* parent)
    : QObject(parent), port_(settingsPath), timers_([this](LinkTimer t) { fleet_->TimerExpired(t); }) {
  // Without a clock from the caller, rows are timed by FleetClock.
  if (!setup.clock) setup.clock = FleetClock;
  fleet_ = std::make_unique<FleetSequence>(std::move(context), port_, timers_, view, std::move(setup));
  connect(&port_, &SerialLink::received, this, [this](const QByteArray& bytes) {
    fleet_->BytesReceived(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                          static_cast<std::size_t>(bytes.size()));
  });
  connect(&port_, &SerialLink::lineError, this, [this] { fleet_->LineError(); });
  connect(&port_, &SerialLink::lost, this, [this](const QString& reason) { fleet_->PortLost(reason.toStdString()); });
}

FleetSession::~FleetSession() { fleet_.reset(); }

long long FleetClock() {
  // Started on the first call, so times count milliseconds from then on and the first call gives
  // about zero.
  static QElapsedTimer clock;
  if (!clock.isValid()) clock.start();
  return clock.elapsed();
}

}  // namespace kx7q

/*
 * Builds one link sequence for a direction on its own serial port and Qt timers. It forwards the
 * port's bytes, line errors and loss, and each expired timer, to that sequence.
 */
#include "link/qt/LinkSession.h"

namespace kx7q {

LinkSession::LinkSession(LinkDirection direction, LinkContext context, SequenceView& view,
                         const QString& settingsPath, SequenceSetup setup, QObject* parent)
    : QObject(parent),
      port_(settingsPath),
      timers_([this](LinkTimer t) { sequence_->TimerExpired(t); }) {
  sequence_ = std::make_unique<LinkSequence>(direction, std::move(context), port_, timers_, view, std::move(setup));
  connect(&port_, &SerialLink::received, this, [this](const QByteArray& bytes) {
    sequence_->BytesReceived(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                             static_cast<std::size_t>(bytes.size()));
  });
  connect(&port_, &SerialLink::lineError, this, [this] { sequence_->LineError(); });
  connect(&port_, &SerialLink::lost, this,
          [this](const QString& reason) { sequence_->PortLost(reason.toStdString()); });
}

// The sequence is closed while the port and timers it was given still exist.
LinkSession::~LinkSession() { sequence_->Close(); }

}  // namespace kx7q

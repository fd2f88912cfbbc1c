#pragma once
// One transfer's machinery: the serial port, the Qt timers and the link
// sequence (one protocol session, or the three of a safe write), wired
// together. The read and write dialogs and the command line each own one and
// supply the view.

#include <QObject>
#include <QString>
#include <memory>

#include "link/LinkSequence.h"
#include "link/qt/LinkTimersQt.h"
#include "link/qt/SerialLink.h"

namespace kx7q {

class LinkSession : public QObject {
  Q_OBJECT
 public:
  LinkSession(LinkDirection direction, LinkContext context, SequenceView& view, const QString& settingsPath,
              SequenceSetup setup = {}, QObject* parent = nullptr);
  ~LinkSession() override;

  LinkSequence& Sequence() { return *sequence_; }
  const LinkSequence& Sequence() const { return *sequence_; }
  SerialLink& Port() { return port_; }

 private:
  SerialLink port_;
  LinkTimersQt timers_;
  std::unique_ptr<LinkSequence> sequence_;
};

}  // namespace kx7q

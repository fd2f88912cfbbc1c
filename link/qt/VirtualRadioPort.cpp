/*
 * Runs a virtual radio as this run's port. Start brings up the new host before touching any state,
 * so a failing Open leaves the old radio and PortName as they were. Only after that does it stop
 * the old radio, pick a free COM name, register it with SetRunPort against the pseudo-terminal
 * path and point PortName at it. Stop unregisters the name and puts back the replaced port only if
 * PortName still names the virtual one.
 */
#include "link/qt/VirtualRadioPort.h"

#include "link/PortNames.h"
#include "link/qt/VirtualRadioHost.h"

namespace kx7q {
namespace {
constexpr int kHighestDialogPort = 20;  // the port dialog offers COM1-COM20
}  // namespace

// The search runs downward from COM20, so with COM20 and COM19 present the result is COM18; when
// all twenty are present it counts up from COM21 to the first absent name.
QString FreeVirtualPortName(const QStringList& presentPorts) {
  for (int n = kHighestDialogPort; n >= 1; --n)
    if (!presentPorts.contains(QStringLiteral("COM%1").arg(n))) return QStringLiteral("COM%1").arg(n);
  int n = kHighestDialogPort + 1;
  while (presentPorts.contains(QStringLiteral("COM%1").arg(n))) ++n;
  return QStringLiteral("COM%1").arg(n);
}

VirtualRadioPort::VirtualRadioPort(TALL& all, QObject* parent) : QObject(parent), all_(all) {
  setObjectName("VirtualRadio");
}

VirtualRadioPort::~VirtualRadioPort() { Stop(); }

Status VirtualRadioPort::Start(VirtualFleet radios, bool pace, const QStringList& presentPorts) {
  auto host = std::make_unique<VirtualRadioHost>(std::move(radios), pace, this);
  if (const Status started = host->Start(); !started) return started;
  // A port that is there only because of the old radio is no port to avoid.
  QStringList present = presentPorts;
  present.removeAll(portName_);
  Stop();
  host_ = std::move(host);
  portName_ = FreeVirtualPortName(present);
  replacedPort_ = all_.PortName;
  SetRunPort(portName_.toStdString(), host_->Path().toStdString());
  all_.PortName = portName_.toStdString();
  return Status::Ok();
}

void VirtualRadioPort::Stop() {
  if (!host_) return;
  SetRunPort(portName_.toStdString(), "");
  // A port chosen by the user in the meantime is kept rather than overwritten by the old one.
  if (all_.PortName == portName_.toStdString()) all_.PortName = replacedPort_;
  host_.reset();
  portName_.clear();
}

void VirtualRadioPort::PortChosen() {
  if (Running() && all_.PortName != portName_.toStdString()) Stop();
}

QString VirtualRadioPort::DevicePath() const { return host_ ? host_->Path() : QString(); }

bool IsPracticePort(const QObject* parent, const std::string& portName) {
  const auto* radio = parent ? parent->findChild<VirtualRadioPort*>() : nullptr;
  return radio && radio->Running() && radio->PortName().toStdString() == portName;
}

}  // namespace kx7q

/*
 * Finds serial ports by name. The settings give the candidate names and devices. ExistingPorts
 * keeps those whose device file exists and can describe the USB adapters behind them. PresentPorts
 * further keeps those that can actually be opened, and AdapterText turns a port's details into one
 * line.
 */
#include "link/qt/PortScan.h"

#include <QFileInfo>
#include <QHash>
#include <QSerialPort>
#include <QSerialPortInfo>

#include "i18n/IniFile.h"
#include "link/PortNames.h"

namespace kx7q {

QStringList PresentPorts(const QString& settingsPath) {
  QStringList present;
  // Descriptions are not asked for, as only the names are kept.
  for (const PortDetails& port : ExistingPorts(settingsPath, false)) {
    // QSerialPort takes the device lock and opens exclusively, so a port in use
    // elsewhere fails here as it would for a transfer.
    QSerialPort probe;
    probe.setPortName(port.device);
    if (probe.open(QIODevice::ReadWrite)) {
      probe.close();
      present << port.name;
    }
  }
  return present;
}

QList<PortDetails> ExistingPorts(const QString& settingsPath, bool describe) {
  IniFile settings;
  settings.Load(settingsPath.toStdString());
  QHash<QString, QSerialPortInfo> known;
  if (describe)
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts()) known.insert(info.systemLocation(), info);
  QList<PortDetails> ports;
  for (const auto& [name, device] : PortCandidates(settings)) {
    PortDetails port;
    port.name = QString::fromStdString(name);
    port.device = QString::fromStdString(device);
    if (!QFileInfo::exists(port.device)) continue;  // most numbers have no device
    port.virtualRadio = IsRunPort(name);
    // A link (/dev/serial/by-id/...) is described by its target.
    const auto info = known.find(QFileInfo(port.device).canonicalFilePath());
    if (info != known.end()) {
      port.description = info->description();
      port.manufacturer = info->manufacturer();
      port.serialNumber = info->serialNumber();
      if (info->hasVendorIdentifier() && info->hasProductIdentifier())
        port.usbId = QStringLiteral("%1:%2")
                         .arg(info->vendorIdentifier(), 4, 16, QChar('0'))
                         .arg(info->productIdentifier(), 4, 16, QChar('0'));
    }
    ports << port;
  }
  return ports;
}

QStringList NamesOf(const QList<PortDetails>& ports) {
  QStringList names;
  for (const PortDetails& port : ports) names << port.name;
  return names;
}

QString AdapterText(const PortDetails& port, const QString& serialPattern) {
  QStringList parts;
  if (!port.description.isEmpty()) parts << port.description;
  if (!port.manufacturer.isEmpty() && port.manufacturer != port.description) parts << port.manufacturer;
  // The pattern is copied, because QString::replace changes the string it is called on.
  if (!port.serialNumber.isEmpty()) parts << QString(serialPattern).replace("%1", port.serialNumber);
  if (!port.usbId.isEmpty()) parts << "USB " + port.usbId;
  // A port with none of the four details gives an empty string.
  return parts.join(", ");
}

}  // namespace kx7q

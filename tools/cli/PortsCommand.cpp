// kx7q-cli ports: the serial ports whose devices are there, as --port takes them.

#include <unistd.h>

#include <QString>
#include <algorithm>
#include <iostream>

#include "link/PortAccess.h"
#include "link/PortNames.h"
#include "program/Startup.h"
#include "link/qt/PortScan.h"
#include "widgets/qt/Localise.h"
#include "tools/cli/CliSupport.h"
#include "tools/cli/Commands.h"
#include "tools/cli/LinkCommand.h"

namespace kx7q::cli {

const char* const kPortsHelp =
    "Usage: kx7q-cli ports\n\n"
    "Lists the serial ports whose devices are there now, one a line: the port\n"
    "name (what --port and the port dialog take), its device and, for a USB\n"
    "adapter, its description, maker, serial number and USB id. The port of\n"
    "SysInfo.Ini, which read and write use without --port, is marked; a device\n"
    "you may not use says why. The listing opens no cable, so one that is\n"
    "programming another radio is left alone; a port that another program holds\n"
    "is listed all the same.\n\n"
    "Numbers map to devices as the port table says (COM1-COM4 /dev/ttyS0-3,\n"
    "COM5-COM12 /dev/ttyUSB0-7, COM13-COM20 /dev/ttyACM0-7, ...); the section\n"
    "[Ports] of SysInfo.Ini maps others (COM7=/dev/pts/3). --port also takes a\n"
    "device path, and \"virtual\" for the tool's own virtual radio.\n";

int RunPorts(const Args& args) {
  // The command takes no arguments at all; the first one given is the one named.
  if (!args.empty()) return UsageError("ports", "unexpected argument '" + args.front() + "'");
  Maindb& db = Db();
  // The settings path is passed along for the [Ports] mappings the help describes; no port is
  // opened here.
  const QList<PortDetails> ports = ExistingPorts(QString::fromStdString(db.SettingsPath));
  // Finding no port is not a failure: the message goes to standard error and standard output stays
  // empty.
  if (ports.isEmpty()) {
    std::cerr << MessageText("NoPorts") << "\n";
    return kExitOk;
  }
  const std::string configured = ConfiguredPort();
  const QString serial = QString::fromStdString(MessageText("AdapterSerial"));
  // A first pass finds the widest name and device so that the second pass can align both columns.
  qsizetype nameWidth = 0, deviceWidth = 0;
  for (const PortDetails& p : ports) {
    nameWidth = std::max(nameWidth, p.name.size());
    deviceWidth = std::max(deviceWidth, p.device.size());
  }
  for (const PortDetails& p : ports) {
    QStringList notes;
    const QString adapter = AdapterText(p, serial);
    if (!adapter.isEmpty()) notes << adapter;
    if (p.virtualRadio) notes << QString::fromStdString(MessageText("VirtualPort"));
    // The configured port is matched by its name, as --port takes it.
    if (p.name.toStdString() == configured) notes << QString::fromStdString(MessageText("PortConfigured"));
    const std::string device = p.device.toStdString();
    // Read and write access is checked without opening the device, and a refusal adds a note in
    // the user's language that says why.
    if (::access(device.c_str(), R_OK | W_OK) != 0) {
      const Status refused = NoAccessToPort(PortLabel(p.name.toStdString(), device), DeviceGroup(device));
      notes << ReasonLine(db.Language, refused);
    }
    // Each column is two blanks wider than its widest entry, and the notes are separated by two
    // blanks.
    const QString line = p.name.leftJustified(nameWidth + 2) + p.device.leftJustified(deviceWidth + 2) + notes.join("  ");
    // trimmed() drops the padding left at the end of a line that has no notes.
    std::cout << line.trimmed().toStdString() << "\n";
  }
  return kExitOk;
}

}  // namespace kx7q::cli

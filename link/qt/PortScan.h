#pragma once
// Which serial ports are there now, and what is behind them.

#include <QList>
#include <QString>
#include <QStringList>

namespace kx7q {

// The "COMn" names whose devices can be opened now (a device that another
// program holds is not listed), in rising order of n. The mapping of numbers
// to devices comes from link/PortNames.h and the section [Ports] of the
// settings file at settingsPath (a missing file gives the built-in table).
// Each device is opened and closed again to find out.
QStringList PresentPorts(const QString& settingsPath);

// A port whose device is there, as the port dialog and "kx7q-cli ports" show it.
struct PortDetails {
  QString name;          // "COM5"
  QString device;        // "/dev/ttyUSB0"
  QString description;   // a USB adapter's own words ("FT232R USB UART"); else empty
  QString manufacturer;  // "FTDI"
  QString serialNumber;  // "A50285BI"
  QString usbId;         // "0403:6001"
  bool virtualRadio = false;  // the program's own virtual radio (a port of this run)
};

// The ports whose device files exist now, in rising order of n, without
// opening any device (no modem line of a cable in use moves). With describe,
// a USB adapter's description, maker, serial number and id are filled in
// (QSerialPortInfo, which opens no USB adapter but asks a built-in ttyS port
// whether a UART is behind it).
QList<PortDetails> ExistingPorts(const QString& settingsPath, bool describe = true);
QStringList NamesOf(const QList<PortDetails>& ports);

// A USB adapter in words: "FT232R USB UART, FTDI, serial A50285BI, USB 0403:6001";
// serialPattern is the language's "serial %1". Empty for a port without one.
QString AdapterText(const PortDetails& port, const QString& serialPattern);

}  // namespace kx7q

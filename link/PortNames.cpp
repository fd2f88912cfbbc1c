/*
 * Maps "COM" port names to device files in three layers: the fixed table kPortTable, entries of
 * the settings' [Ports] section, and ports of this run kept in a process-wide map. Each layer
 * overrides the one before it. ConfiguredPorts merges the last two layers, and DeviceForPort and
 * PortCandidates lay the result over the table. A device claimed by a configured number is no
 * longer reached through its table number. PortNumberOf parses the names for every lookup.
 */
#include "link/PortNames.h"

#include <algorithm>
#include <cctype>
#include <map>

#include "core/Numbers.h"
#include "i18n/IniFile.h"

namespace kx7q {
namespace {

// The fixed part of the mapping: COM(first)...COM(first+count-1) are
// prefix(firstIndex)...prefix(firstIndex+count-1).
struct PortRange {
  int first;
  int count;
  const char* prefix;
  int firstIndex;
};

constexpr PortRange kPortTable[] = {
    {1, 4, "/dev/ttyS", 0},     {5, 8, "/dev/ttyUSB", 0},  {13, 8, "/dev/ttyACM", 0},
    {21, 28, "/dev/ttyS", 4},   {49, 16, "/dev/ttyUSB", 8}, {65, 16, "/dev/ttyACM", 8},
};

std::string TableDevice(int number) {
  for (const PortRange& r : kPortTable)
    if (number >= r.first && number < r.first + r.count)
      return r.prefix + std::to_string(r.firstIndex + number - r.first);
  return {};
}

bool StartsWithComNoCase(const std::string& key) {
  if (key.size() < 3) return false;
  static const char com[] = "COM";
  for (int i = 0; i < 3; ++i)
    if (std::toupper(static_cast<unsigned char>(key[i])) != com[i]) return false;
  return true;
}

// The ports of this run only.
std::map<int, std::string>& RunPorts() {
  static std::map<int, std::string> ports;
  return ports;
}

// number -> device from the section [Ports] and the ports of this run (which
// win); keys that are not "COM" and a number, and empty values, are ignored.
std::map<int, std::string> ConfiguredPorts(const IniFile& settings) {
  std::map<int, std::string> ports;
  for (const std::string& key : settings.Keys(kPortsSection)) {
    if (!StartsWithComNoCase(key)) continue;
    std::optional<int> n = PortNumberOf(key);
    if (!n) continue;
    std::string device = Trim(settings.Read(kPortsSection, key, ""));
    if (!device.empty()) ports[*n] = device;
  }
  for (const auto& [number, device] : RunPorts()) ports[number] = device;
  return ports;
}

}  // namespace

void SetRunPort(const std::string& portName, const std::string& device) {
  const std::optional<int> n = PortNumberOf(portName);
  if (!n) return;
  if (device.empty())
    RunPorts().erase(*n);
  else
    RunPorts()[*n] = device;
}

bool IsRunPort(const std::string& portName) {
  const std::optional<int> n = PortNumberOf(portName);
  return n && RunPorts().count(*n) > 0;
}

std::optional<int> PortNumberOf(const std::string& portName) {
  // Only names of four to twelve characters pass, which gives at least one digit and at most nine,
  // so n cannot overflow an int.
  if (portName.size() <= 3 || portName.size() > 12) return std::nullopt;
  int n = 0;
  for (std::size_t i = 3; i < portName.size(); ++i) {
    if (!std::isdigit(static_cast<unsigned char>(portName[i]))) return std::nullopt;
    n = n * 10 + (portName[i] - '0');
  }
  return n;
}

std::string DeviceForPort(const std::string& portName, const IniFile& settings) {
  if (!portName.empty() && portName.front() == '/') return portName;
  std::optional<int> n = PortNumberOf(portName);
  if (!n) return {};
  std::map<int, std::string> configured = ConfiguredPorts(settings);
  if (auto it = configured.find(*n); it != configured.end()) return it->second;
  std::string device = TableDevice(*n);
  for (const auto& [number, configuredDevice] : configured)
    if (configuredDevice == device) return {};  // the device answers to another number now
  return device;
}

std::vector<std::string> PortTableLines() {
  std::vector<std::string> lines;
  for (const PortRange& r : kPortTable) {
    std::string names = "COM" + std::to_string(r.first) + "-COM" + std::to_string(r.first + r.count - 1);
    // Pads the names to at least 13 columns, with at least two spaces, so the device ranges line
    // up.
    names.resize(std::max<std::size_t>(names.size() + 2, 13), ' ');
    lines.push_back(names + TableDevice(r.first) + "-" + TableDevice(r.first + r.count - 1));
  }
  return lines;
}

std::vector<std::pair<std::string, std::string>> PortCandidates(const IniFile& settings) {
  std::map<int, std::string> ports;
  for (const PortRange& r : kPortTable)
    for (int i = 0; i < r.count; ++i) ports[r.first + i] = TableDevice(r.first + i);
  std::map<int, std::string> configured = ConfiguredPorts(settings);
  // Not a structured binding: clang 14 cannot capture one in a lambda.
  for (const auto& entry : configured)
    std::erase_if(ports, [&entry](const auto& p) { return p.second == entry.second; });
  for (const auto& [number, device] : configured) ports[number] = device;

  std::vector<std::pair<std::string, std::string>> list;
  for (const auto& [number, device] : ports) list.emplace_back("COM" + std::to_string(number), device);
  return list;
}

}  // namespace kx7q

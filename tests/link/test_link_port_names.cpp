/*
 * Port names like "COMn" are mapped to device paths by a built-in numbering of serial, USB and ACM
 * devices. The settings' [Ports] section can override that mapping, and a port set for the current
 * run overrides both until it is cleared. The tests also check the labels that name a port in
 * messages and the status given when access to a device is refused, which depends on the device's
 * group.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "i18n/IniFile.h"
#include "link/PortAccess.h"
#include "link/PortNames.h"

namespace kx7q {
namespace {

// Only the characters after the third are read, and they must all be digits. The first three may
// be any letters in any case, so "XYZ3" gives 3 and "COM1a" gives nothing.
TEST(LinkPortNames, PortNumberTakesTheDigitsFromTheFourthCharacter) {
  const struct {
    const char* name;
    std::optional<int> number;
  } cases[] = {
      {"COM1", 1}, {"COM12", 12}, {"com7", 7}, {"XYZ3", 3}, {"COM", std::nullopt},
      {"COM1a", std::nullopt}, {"COM-1", std::nullopt}, {"", std::nullopt}, {"/dev/ttyUSB0", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(PortNumberOf(c.name), c.number) << c.name;
}

// COM5 is /dev/ttyUSB0 and COM13 is /dev/ttyACM0. COM0 and numbers past COM80 have no device. A
// name that is already a path is returned as it is.
TEST(LinkPortNames, TableGivesUsbCablesNumbersTheDialogCanChoose) {
  const IniFile none;
  const struct {
    const char* name;
    const char* device;
  } cases[] = {
      {"COM1", "/dev/ttyS0"},     {"COM4", "/dev/ttyS3"},      {"COM5", "/dev/ttyUSB0"},
      {"COM12", "/dev/ttyUSB7"},  {"COM13", "/dev/ttyACM0"},   {"COM20", "/dev/ttyACM7"},
      {"COM21", "/dev/ttyS4"},    {"COM49", "/dev/ttyUSB8"},   {"COM80", "/dev/ttyACM23"},
      {"COM81", ""},              {"COM0", ""},                {"COMx", ""},
      {"/dev/pts/4", "/dev/pts/4"},
  };
  for (const auto& c : cases) EXPECT_EQ(DeviceForPort(c.name, none), c.device) << c.name;
}

// Keys match without regard to case ("com3"), spaces around '=' are trimmed, and keys that are not
// COM ports are ignored. A device claimed by an entry leaves its table number, so COM5 gets
// nothing.
TEST(LinkPortNames, PortsSectionWinsAndTakesTheDeviceAwayFromItsTableNumber) {
  const IniFile settings = IniFile::FromText(
      "[SysInfo]\nPort=COM7\n[Ports]\nCOM7=/dev/pts/3\ncom3=/dev/ttyUSB0\nCOM90 = /dev/ttyS9\nFoo=/dev/x\nCOM8=\n");
  EXPECT_EQ(DeviceForPort("COM7", settings), "/dev/pts/3");
  EXPECT_EQ(DeviceForPort("COM3", settings), "/dev/ttyUSB0");
  EXPECT_EQ(DeviceForPort("COM5", settings), "");  // /dev/ttyUSB0 is COM3 now
  EXPECT_EQ(DeviceForPort("COM90", settings), "/dev/ttyS9");
  EXPECT_EQ(DeviceForPort("COM8", settings), "/dev/ttyUSB3");  // an empty entry is no entry

  // Candidates come in ascending port number, each device appears once, and COM90 from the
  // settings comes last.
  const auto list = PortCandidates(settings);
  ASSERT_FALSE(list.empty());
  int last = 0;
  int seenUsb0 = 0;
  for (const auto& [name, device] : list) {
    const int n = *PortNumberOf(name);
    EXPECT_GT(n, last) << name;
    last = n;
    EXPECT_EQ(DeviceForPort(name, settings), device) << name;
    if (device == "/dev/ttyUSB0") ++seenUsb0;
  }
  EXPECT_EQ(seenUsb0, 1);
  EXPECT_EQ(list.back().first, "COM90");
}

TEST(LinkPortNames, PortOfThisRunWinsUntilItIsRemoved) {
  const IniFile settings = IniFile::FromText("[Ports]\nCOM20=/dev/pts/3\n");
  // Run ports are process-wide state, so this test clears it again with an empty device.
  SetRunPort("COM20", "/dev/pts/9");
  EXPECT_TRUE(IsRunPort("COM20"));
  EXPECT_FALSE(IsRunPort("COM19"));
  EXPECT_EQ(DeviceForPort("COM20", settings), "/dev/pts/9");
  const auto list = PortCandidates(settings);
  EXPECT_EQ(std::count(list.begin(), list.end(), std::make_pair(std::string("COM20"), std::string("/dev/pts/9"))), 1);

  SetRunPort("COM20", "");
  EXPECT_FALSE(IsRunPort("COM20"));
  EXPECT_EQ(DeviceForPort("COM20", settings), "/dev/pts/3");
}

TEST(LinkPortNames, MessagesNameThePortAndItsDevice) {
  const struct {
    const char* port;
    const char* device;
    const char* label;
  } cases[] = {
      {"COM5", "/dev/ttyUSB0", "COM5 (/dev/ttyUSB0)"},
      {"/dev/pts/3", "/dev/pts/3", "/dev/pts/3"},  // a device given as the port
      {"COM81", "", "COM81"},                       // a number without a device
  };
  // Both the port and the device are named only when they differ and the device is known.
  for (const auto& c : cases) EXPECT_EQ(PortLabel(c.port, c.device), c.label) << c.port;
}

// Only a device of the group "dialout" gets the hint to join it; any other
// group is named as it is.
TEST(LinkPortNames, NoAccessHintsAtDialoutOnlyForItsDevices) {
  const struct {
    const char* group;
    const char* reason;
    std::vector<std::string> args;
  } cases[] = {
      {"dialout", "WhyNotInDialout", {"COM5 (/dev/ttyUSB0)"}},
      {"uucp", "WhyNoAccess", {"COM5 (/dev/ttyUSB0)", "uucp"}},
      {"tty", "WhyNoAccess", {"COM5 (/dev/ttyUSB0)", "tty"}},
  };
  for (const auto& c : cases) {
    const Status refused = NoAccessToPort("COM5 (/dev/ttyUSB0)", c.group);
    EXPECT_EQ(refused.key, "PortError") << c.group;
    EXPECT_EQ(refused.reason, c.reason) << c.group;
    EXPECT_EQ(refused.args, c.args) << c.group;
  }
  // /dev/null is no pseudo-terminal but still has a group name.
  EXPECT_FALSE(IsPseudoTerminal("/dev/null"));
  EXPECT_FALSE(DeviceGroup("/dev/null").empty());
}

}  // namespace
}  // namespace kx7q

// The start-up port check and the port dialog, over made-up port lists.
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include "link/qt/TfSetPort.h"
#include "support/qt/MainFrameFixture.h"
#include "support/qt/WaitFor.h"

namespace kx7q::test {
namespace {

// Each case sets only the configured name. A configured port that is present is kept, in upper
// case ("COM4"), and this holds even beyond the dialog's buttons ("COM25"). A port that is not
// present gives way to the first present port ("com7" to "COM1"). With no ports present, the
// configured name is kept in upper case ("com9" to "COM9").
TEST(UiPortCheck, ConfiguredPortIsKeptOnlyWhenPresent) {
  struct Case {
    const char* configured;
    QStringList present;
    const char* expected;
  } cases[] = {
      {"com7", {"COM1", "COM4", "COM12"}, "COM1"},
      {"COM4", {"COM1", "COM4", "COM12"}, "COM4"},
      {"Com1", {}, "COM1"},
      {"com9", {}, "COM9"},
      {"COM25", {"COM3", "COM25"}, "COM25"},
      {"", {"COM2"}, "COM2"},
  };
  for (const auto& c : cases) {
    // A fresh TALL for each case, so no port name carries over from the case before.
    TALL all;
    all.PortName = c.configured;
    CheckStartupPort(all, c.present);
    EXPECT_EQ(all.PortName, c.expected) << c.configured;
  }
}

class UiStartupPort : public MainFrameFixture {};

// The program starts with Com=com7. With ports present, the first one (COM1) replaces it. With
// none, COM7 stays, and status panel 3 shows whichever port won.
TEST_F(UiStartupPort, FirstShowChecksTheConfiguredPort) {
  struct Case {
    QStringList present;
    const char* expected;
  } cases[] = {{{"COM1", "COM4", "COM12"}, "COM1"}, {{}, "COM7"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.expected);
    // Set before StartProgram, so that the check run on first show sees this list.
    ports = c.present;
    StartProgram({{"SysInfo.Ini", "[SysInfo]\nCom=com7\n"}});
    EXPECT_EQ(db.All.PortName, c.expected);
    EXPECT_EQ(frame->StatusPanel(3), QString("Port: ") + c.expected);
  }
}

class UiPortDialog : public MainFrameFixture {
 protected:
  void SetUp() override { StartProgram(); }

  // Returns the button numbers from 1 up to kDialogPorts whose buttons are enabled, in ascending
  // order.
  std::vector<int> Enabled(const TfSetPort& dialog) const {
    std::vector<int> numbers;
    for (int n = 1; n <= kDialogPorts; ++n)
      if (dialog.PortButton(n)->isEnabled()) numbers.push_back(n);
    return numbers;
  }
  // The lowest checked button number, or 0 when no button is checked.
  int Selected(const TfSetPort& dialog) const {
    for (int n = 1; n <= kDialogPorts; ++n)
      if (dialog.PortButton(n)->isChecked()) return n;
    return 0;
  }
};

TEST_F(UiPortDialog, OffersThePresentPortsAndSelectsTheCurrentOne) {
  db.All.PortName = "COM4";
  // COM25 has no button, so only 1, 4 and 12 come back enabled, and COM4's button starts checked
  // because it is the current port.
  TfSetPort dialog(db, {"COM1", "COM4", "COM12", "COM25"});
  EXPECT_EQ(Enabled(dialog), (std::vector<int>{1, 4, 12}));
  EXPECT_EQ(Selected(dialog), 4);
  EXPECT_EQ(dialog.PortButton(12)->text(), "COM12");
  EXPECT_EQ(dialog.PortButton(12)->objectName(), "cxPort12");
  EXPECT_EQ(dialog.cxPort->title(), "Communication Port");

  dialog.PortButton(12)->setChecked(true);
  // Ok writes the checked button's text back as the port name.
  dialog.btnOk->click();
  EXPECT_EQ(db.All.PortName, "COM12");
}

// Beside each port its device and adapter; while the dialog is open the list
// follows cables plugged in and pulled out, by the device files alone.
TEST_F(UiPortDialog, ShowsDevicesAndFollowsCablesPluggedInAndPulledOut) {
  // Builds a PortDetails. Any detail left out stays an empty string.
  auto port = [](const char* name, const char* device, const char* description = "", const char* maker = "",
                 const char* serial = "", const char* usbId = "") {
    PortDetails p;
    p.name = name;
    p.device = device;
    p.description = description;
    p.manufacturer = maker;
    p.serialNumber = serial;
    p.usbId = usbId;
    return p;
  };
  const PortDetails builtIn = port("COM1", "/dev/ttyS0");
  const PortDetails busy = port("COM4", "/dev/ttyS3");  // there, but held elsewhere when the dialog opened
  const PortDetails ftdi = port("COM5", "/dev/ttyUSB0", "FT232R USB UART", "FTDI", "A50285BI", "0403:6001");
  const PortDetails cp2102 = port("COM6", "/dev/ttyUSB1", "CP2102 USB to UART Bridge Controller");
  QList<PortDetails> there = {builtIn, busy, ftdi};
  // Only COM1 and COM5 are passed as present, so COM4 is listed but not enabled. The provider
  // captures there by reference, so a later refresh sees the list reassigned below.
  TfSetPort dialog(db, {"COM1", "COM5"}, nullptr, [&there] { return there; });
  // The device path, two blanks, then description, maker, "serial …" and "USB …", joined by
  // commas.
  EXPECT_EQ(dialog.DeviceLabel(5)->text(), "/dev/ttyUSB0  FT232R USB UART, FTDI, serial A50285BI, USB 0403:6001");
  // A port with no details shows its device path alone.
  EXPECT_EQ(dialog.DeviceLabel(1)->text(), "/dev/ttyS0");
  EXPECT_EQ(dialog.DeviceLabel(6)->text(), "/dev/ttyUSB1");  // no cable: the device it would be
  EXPECT_FALSE(dialog.DeviceLabel(6)->isEnabled());
  EXPECT_EQ(Enabled(dialog), (std::vector<int>{1, 5}));

  // Showing the dialog starts the refresh timer that polls the provider.
  dialog.show();
  there = {builtIn, busy, cp2102};  // one cable plugged in, the other pulled out
  // Waits up to 5000 ms for a refresh to notice COM6's device.
  ASSERT_TRUE(WaitFor([&] { return dialog.PortButton(6)->isEnabled(); }, 5000));
  // COM5 is dropped and COM6 added, while COM4 stays disabled although still listed.
  EXPECT_EQ(Enabled(dialog), (std::vector<int>{1, 6}));
  EXPECT_EQ(dialog.DeviceLabel(6)->text(), "/dev/ttyUSB1  CP2102 USB to UART Bridge Controller");
  // Once COM5's cable is gone, its label falls back to the bare device path.
  EXPECT_EQ(dialog.DeviceLabel(5)->text(), "/dev/ttyUSB0");
  dialog.hide();
  EXPECT_FALSE(dialog.refreshTimer->isActive());
}

// Three cases: a present port with no button, no ports at all, and a name that is no COMn. In
// every case Ok must leave the name untouched.
TEST_F(UiPortDialog, PortsBeyondTheButtonsOrNoneLeaveTheSettingAlone) {
  struct Case {
    const char* configured;
    QStringList present;
  } cases[] = {{"COM25", {"COM3", "COM25"}}, {"COM2", {}}, {"COMX", {"COM1"}}};
  for (const auto& c : cases) {
    db.All.PortName = c.configured;
    TfSetPort dialog(db, c.present);
    if (c.present.isEmpty()) EXPECT_TRUE(Enabled(dialog).empty());
    // COM2 is left out of the selection check.
    if (std::string(c.configured) != "COM2") EXPECT_EQ(Selected(dialog), 0) << c.configured;
    dialog.btnOk->click();
    EXPECT_EQ(db.All.PortName, c.configured);
  }
}

TEST_F(UiPortDialog, CancelKeepsThePortAndTheStatusBarShowsAChange) {
  // Keyed by the dialog's object name, this answer runs when command 31 opens the port dialog.
  dialogAnswers["fSetPort"] = [](QDialog& d) {
    static_cast<TfSetPort&>(d).PortButton(12)->setChecked(true);
    static_cast<TfSetPort&>(d).btnCancel->click();
  };
  frame->ExecuteCommand(31);
  // Cancel discards the checked button, and the port stays the fixture's COM1.
  EXPECT_EQ(db.All.PortName, "COM1");
  dialogAnswers["fSetPort"] = [](QDialog& d) {
    static_cast<TfSetPort&>(d).PortButton(12)->setChecked(true);
    static_cast<TfSetPort&>(d).btnOk->click();
  };
  frame->ExecuteCommand(31);
  EXPECT_EQ(db.All.PortName, "COM12");
  EXPECT_EQ(frame->StatusPanel(3), "Port: COM12");
}

TEST_F(UiPortDialog, LocalisedButtonsUseTheLabelAsPrefix) {
  dir.PutText("Deutsch.Ini", "[fSetPort]\nlbName.Caption=Anschluss \nfSetPort.Caption=Schnittstelle\n");
  db.All.LanguageName = "Deutsch";
  db.All.LanguageIndex = 1;
  TfSetPort dialog(db, {"COM1"});
  // The caption's trailing blank is dropped, and the button number is appended with no space, even
  // for a port that is not present.
  EXPECT_EQ(dialog.PortButton(3)->text(), "Anschluss3");  // blanks around values are dropped
  EXPECT_EQ(dialog.cxPort->title(), "Schnittstelle");
}

}  // namespace
}  // namespace kx7q::test

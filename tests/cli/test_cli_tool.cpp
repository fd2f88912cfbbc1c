// kx7q-cli as a user runs it (support/CliFixture.h): its output, its exit
// status and the data files it leaves.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <array>
#include <cstdio>
#include <filesystem>

#include "core/DataFile.h"
#include "core/ImageDefaults.h"
#include "settings/RadioInformation.h"
#include "support/CliFixture.h"
#include "support/CodePlugFixture.h"

namespace kx7q {
namespace {

using test::CliRun;

// Runs kx7q-cli in the fixture's temporary folder and checks what it prints and the bytes of the
// files it leaves.
class CliTool : public test::CliFixture {
 protected:
  // Reads the write-time stamp straight from the file's bytes at kRadioBase + kWriteTimeAddress.
  // Tests can then expect the time the command stamped rather than the clock at test time.
  std::string WriteTimeOf(const std::string& file) {
    const std::vector<unsigned char> bytes = dir.Bytes(file);
    return DateStampText(bytes.data() + kRadioBase + kWriteTimeAddress);
  }
};

TEST_F(CliTool, NewWritesTheDataFileOfANewCodePlug) {
  CliRun r = Cli("new -o plug.dat");
  ASSERT_EQ(r.status, 0) << r.err;
  const std::vector<unsigned char> file = dir.Bytes("plug.dat");
  ASSERT_EQ(file.size(), static_cast<std::size_t>(kDataFileSize));

  test::CodePlugFixture plug;  // first model, default band
  const std::string made = WriteTimeOf("plug.dat");
  // Clearing the image and applying the defaults again rebuilds what new should have written. Both
  // lambdas return the stamp read back from plug.dat, so the time fields match byte for byte.
  plug.all.Image = {};
  SetImageDefaults(plug.all, plug.bands, [&] { return made; });
  std::array<std::uint8_t, kDataFileSize> expected = DataFileBytes(plug.all, [&] { return made; });
  for (int i = 8; i <= 13; ++i) expected[i] = file[i];  // the header's save time
  // The size was checked above to be kDataFileSize, so file.begin() covers the whole expected
  // range.
  EXPECT_TRUE(std::equal(expected.begin(), expected.end(), file.begin()));
}

TEST_F(CliTool, NewForABandChoosesItsModel) {
  // The band is typed without spaces and in lower case, yet show reports "134 - 174MHz" and the
  // VHF model. Matching of the band text is therefore looser than the stored text.
  ASSERT_EQ(Cli("new --band '134-174mhz' -o vhf.dat").status, 0);
  CliRun r = Cli("show --json vhf.dat");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("\"model\": \"ROZ-KX-7Q(VHF)\", \"band\": \"134 - 174MHz\""), std::string::npos) << r.out;

  // A band that no model has is refused with status 1, and no output file is created.
  r = Cli("new --band '900 - 950MHz' -o x.dat");
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("Model Type Wrong."), std::string::npos) << r.err;
  EXPECT_FALSE(std::filesystem::exists(dir.File("x.dat")));
}

TEST_F(CliTool, ShowJsonOfANewCodePlug) {
  ASSERT_EQ(Cli("new -o plug.dat").status, 0);
  CliRun r = Cli("show --json plug.dat");
  ASSERT_EQ(r.status, 0) << r.err;
  const std::string t = WriteTimeOf("plug.dat");
  // A new plug has no channels. write_time and leave_factory_time both hold the stamp that new
  // wrote.
  const std::string expected =
      "{\"format\": 2, \"model\": \"ROZ-KX-7Q(UHF)\", \"band\": \"400 - 520MHz\",\n \"channels\": [],\n \"settings\": {\n"
      "  \"squelch_level\": \"5\",\n  \"tx_time_out\": \"180\",\n  \"voice\": \"China\",\n"
      "  \"vol_inhibit_tx\": \"Both\",\n  \"tone\": \"On\",\n  \"incept_alarm\": \"On\",\n"
      "  \"battery_save\": \"1:4\",\n  \"power_light\": \"On\",\n  \"mic_control\": \"None\",\n"
      "  \"vox_gain_level\": \"5\",\n  \"vox_delay_time\": \"1.0\",\n  \"vox_inhibit_on_receive\": \"Yes\",\n"
      "  \"key_1\": \"Transient Monmome\",\n  \"key_2\": \"Warm-Local\",\n  \"scan_speed\": \"100\",\n"
      "  \"dropout_delay_time\": \"15\",\n  \"fm_scan_lower\": \"88.000\",\n  \"fm_scan_upper\": \"108.000\",\n"
      "  \"dtmf_speed\": \"6\",\n  \"first_digit_time\": \"0\",\n  \"first_digit_delay\": \"100\",\n"
      "  \"ptt_id\": \"BOT\",\n  \"begin_of_tx\": \"123456\",\n  \"end_of_tx\": \"\",\n"
      "  \"dtmf_side_tone\": true,\n  \"stun_type\": \"Tx Inhibit\",\n  \"stun_code\": \"\",\n"
      "  \"serial_number\": \"\",\n  \"write_time\": \"" + t + "\",\n"
      "  \"leave_factory_time\": \"" + t + "\",\n  \"password\": \"\"\n }}\n";
  EXPECT_EQ(r.out, expected);
}

TEST_F(CliTool, SetProgramsChannelsAndSettings) {
  ASSERT_EQ(Cli("new -o plug.dat").status, 0);
  // ch1.rx=462.5631 is stored as 462.56250, and ch1's tx, which is never set, shows that same
  // value. ch2.tx= with an empty value leaves tx null. begin_of_tx 12a# comes back as 12A#.
  CliRun r = Cli("set plug.dat ch1.rx=462.5631 ch1.decode=67 ch1.encode=D023N ch2.rx=446.00625 ch2.tx= "
              "squelch_level=7 key_1=Scan begin_of_tx=12a#");
  ASSERT_EQ(r.status, 0) << r.err;
  r = Cli("show --json plug.dat");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("{\"number\": 1, \"rx\": \"462.56250\", \"tx\": \"462.56250\", \"decode\": \"67.0\", "
                       "\"encode\": \"D023N\", \"power\": \"High\", \"wide_narrow\": \"Wide\", \"scan_add\": \"No\", "
                       "\"compander\": \"No\", \"scrambler\": \"No\", \"busy_lock\": \"No\", \"ptt_id\": \"Off\", "
                       "\"epilogue\": \"ON\"}"),
            std::string::npos)
      << r.out;
  EXPECT_NE(r.out.find("{\"number\": 2, \"rx\": \"446.00625\", \"tx\": null, \"decode\": null, \"encode\": null"),
            std::string::npos)
      << r.out;
  for (const char* shown : {"\"squelch_level\": \"7\"", "\"key_1\": \"Scan\"", "\"begin_of_tx\": \"12A#\""})
    EXPECT_NE(r.out.find(shown), std::string::npos) << shown;

  // Plain show prints labels such as "Squelch level" instead of JSON keys.
  r = Cli("show plug.dat");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("462.56250"), std::string::npos);
  EXPECT_NE(r.out.find("Squelch level"), std::string::npos);
}

// Both 600 and a 23-digit number clamp to 520.00000, the band's top. The set still exits 0, and
// the stderr warning quotes the text exactly as typed.
TEST_F(CliTool, SetClampsOutOfBandWithAWarning) {
  ASSERT_EQ(Cli("new -o plug.dat").status, 0);
  // The warning names the frequency as typed, however large.
  for (const char* typed : {"600", "99999999999999999999999"}) {
    CliRun r = Cli(std::string("set plug.dat ch3.rx=") + typed);
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.err.find("The frequecy number come amiss! (" + std::string(typed) + " -> 520.00000)"),
              std::string::npos)
        << r.err;
    EXPECT_NE(Cli("show --json plug.dat").out.find("\"rx\": \"520.00000\""), std::string::npos);
  }
}

// Per the cases, "67", "D023n" and "none" are taken silently. "23" becomes "30.0", "d023n" becomes
// "D777N" and "67.0Hz" becomes "290.0", each with a warning that names the key.
TEST_F(CliTool, SetWarnsWhenATypedToneIsReplaced) {
  ASSERT_EQ(Cli("new -o plug.dat").status, 0);
  ASSERT_EQ(Cli("set plug.dat ch1.rx=462.5625").status, 0);
  struct Case {
    const char* tone;
    const char* warning;  // "" when none is due
  } cases[] = {
      {"67", ""}, {"D023n", ""}, {"none", ""}, {"23", "\"23\" is stored as \"30.0\""},
      {"d023n", "\"d023n\" is stored as \"D777N\""}, {"67.0Hz", "\"67.0Hz\" is stored as \"290.0\""},
  };
  for (const Case& c : cases) {
    // Single quotes keep the shell from splitting or expanding the tone text.
    CliRun r = Cli(std::string("set plug.dat 'ch1.decode=") + c.tone + "'");
    EXPECT_EQ(r.status, 0) << c.tone << ": " << r.err;
    if (*c.warning)
      EXPECT_NE(r.err.find(std::string("ch1.decode: ") + c.warning), std::string::npos) << c.tone << ": " << r.err;
    else
      EXPECT_EQ(r.err, "") << c.tone;
  }
}

// With --strict, any value the entry rules would alter makes set exit 1 with this exact message
// and leaves the file as it was. For example, 462.562501 would become 462.56250 and is refused.
// Values stored as typed pass with an empty stderr.
TEST_F(CliTool, StrictSetRefusesWhatTheEntryRulesWouldChange) {
  ASSERT_EQ(Cli("new -o plug.dat").status, 0);
  ASSERT_EQ(Cli("set plug.dat ch1.rx=462.5625").status, 0);
  // `before` is taken once, so every refused case must come before the first accepted one.
  // ch1.tx=467.5625 does change the file.
  const std::vector<unsigned char> before = dir.Bytes("plug.dat");
  struct Case {
    const char* args;
    const char* refused;  // "typed -> stored", or "" when the value is taken as typed
  } cases[] = {
      {"ch1.rx=530", "530 -> 520.00000"},
      {"ch1.tx=399.99", "399.99 -> 400.00000"},
      {"ch1.rx=462.5631", "462.5631 -> 462.56250"},
      {"ch1.rx=462.562501", "462.562501 -> 462.56250"},
      {"ch1.decode=23", "23 -> 30.0"},
      {"ch1.decode=67.05", "67.05 -> 67.1"},
      {"ch1.encode=d023n", "d023n -> D777N"},
      {"ch1.encode=D089N", "D089N -> D777N"},
      {"ch1.rx=462.56250", ""},
      {"ch1.tx=467.5625", ""},
      {"ch1.decode=67", ""},
      {"ch1.decode=67.1", ""},
      {"ch1.encode=D023n", ""},
      {"ch1.encode=None", ""},
  };
  for (const Case& c : cases) {
    CliRun r = Cli(std::string("set --strict plug.dat ") + c.args);
    if (*c.refused) {
      EXPECT_EQ(r.status, 1) << c.args;
      // The key is the text before '=', for example "ch1.rx" from "ch1.rx=530".
      const std::string key = std::string(c.args).substr(0, std::string(c.args).find('='));
      EXPECT_EQ(r.err, "kx7q-cli: " + key + ": The entry rules would change this value, so it is refused "
                       "(--strict). (" + c.refused + ")\nkx7q-cli: nothing changed in plug.dat\n");
      EXPECT_EQ(dir.Bytes("plug.dat"), before) << c.args;
    } else {
      EXPECT_EQ(r.status, 0) << c.args << ": " << r.err;
      EXPECT_EQ(r.err, "") << c.args;
    }
  }
  // The switch may come after the file, and a refused value refuses the whole set.
  const std::vector<unsigned char> now = dir.Bytes("plug.dat");
  // ch2.rx=446.1 is valid on its own, but ch1.rx=600 is refused, so nothing is written. The file
  // still matches the bytes taken just before.
  EXPECT_EQ(Cli("set plug.dat ch2.rx=446.1 ch1.rx=600 --strict").status, 1);
  EXPECT_EQ(dir.Bytes("plug.dat"), now);
}

// Usage faults exit 2: an unknown key, a missing "=" or nothing to set. Rejected values exit 1. In
// both cases the file must stay byte-identical, even when an earlier pair on the line was valid.
TEST_F(CliTool, RefusedSetLeavesTheFileAlone) {
  ASSERT_EQ(Cli("new -o plug.dat").status, 0);
  const std::vector<unsigned char> before = dir.Bytes("plug.dat");
  struct Case {
    const char* args;
    int status;
    const char* message;
  } cases[] = {
      {"squelch_level=7 volume=3", 2, "unknown key 'volume'"},
      {"ch1.rx=462.5625 ch1.pwer=Low", 2, "unknown key 'ch1.pwer'; did you mean ch1.power?"},
      {"squelch_level=10", 1, "squelch_level=10: the list holds 0, 1, 2, 3, 4, 5, 6, 7, 8, 9."},
      {"ch1.rx=462.5625 ch1.power=Medium", 1, "power=Medium: the list holds Low, High."},
      {"key_1=Monitor", 1, "the list holds Off, Monmome, \"Transient Monmome\", Scan"},
      {"ch1.rx=462.5625 ch1.tx=1.2.3", 1, "Frequecy is Out of range."},
      {"ch4.power=High", 1, "not programmed"},
      {"ch17.rx=462.5625", 1, "no such channel"},
      {"write_time=x", 1, "cannot be changed"},
      {"fm_scan_lower=200", 1, "The FM scan band must lie within 70.000 - 114.000 MHz"},
      {"squelch_level", 2, "is not KEY=VALUE"},
      {"", 2, "nothing to set"},
  };
  for (const Case& c : cases) {
    CliRun r = Cli(std::string("set plug.dat ") + c.args);
    EXPECT_EQ(r.status, c.status) << c.args;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << c.args << ": " << r.err;
    EXPECT_EQ(dir.Bytes("plug.dat"), before) << c.args;
  }
}

// short.dat is the first 100 bytes of a good file. other.dat differs from a good file only in byte
// 1.
TEST_F(CliTool, BadFilesAreRefusedWithTheProgramsMessage) {
  ASSERT_EQ(Cli("new -o plug.dat").status, 0);
  std::vector<unsigned char> bytes = dir.Bytes("plug.dat");
  dir.Put("short.dat", std::vector<unsigned char>(bytes.begin(), bytes.begin() + 100));
  bytes[1] = 'X';  // another model code
  dir.Put("other.dat", bytes);
  ASSERT_EQ(::mkfifo(dir.File("fifo.dat").c_str(), 0600), 0);  // opening it would wait for ever
  struct Case {
    const char* args;
    const char* message;
  } cases[] = {
      {"show fifo.dat", "The file cannot be read or written. (fifo.dat: this is no regular file (a pipe or a device).)"},
      {"show short.dat", "The file is too short to be a data file."},
      {"show other.dat", "Model Type Wrong."},
      {"show missing.dat", "The file cannot be read or written."},
      {"set other.dat squelch_level=7", "Model Type Wrong."},
  };
  // Every bad file exits 1 with the program's own message on stderr.
  for (const Case& c : cases) {
    CliRun r = Cli(c.args);
    EXPECT_EQ(r.status, 1) << c.args;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << c.args << ": " << r.err;
  }
}

// A FIFO stands where SysInfo.Ini is read. The command must report it as a warning without opening
// it, and new must still write a full-size data file.
TEST_F(CliTool, ASettingsFileThatIsNoRegularFileIsReportedAndTheCommandRuns) {
  ASSERT_EQ(::mkfifo(dir.File("SysInfo.Ini").c_str(), 0600), 0);  // opening it would wait for ever
  CliRun r = Cli("new -o plug.dat");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.err.find("warning: The file cannot be read or written. (" + dir.File("SysInfo.Ini") +
                       ": this is no regular file (a pipe or a device).)"),
            std::string::npos)
      << r.err;
  EXPECT_EQ(dir.Bytes("plug.dat").size(), static_cast<std::size_t>(kDataFileSize));
}

// The settings file lists a second language whose Test.Ini gives ModError in GBK bytes. The model
// error must reach stderr converted to UTF-8.
TEST_F(CliTool, MessagesOfAChineseLanguageFileReachTheTerminalAsUtf8) {
  ASSERT_EQ(Cli("new -o plug.dat").status, 0);
  std::vector<unsigned char> bytes = dir.Bytes("plug.dat");
  bytes[1] = 'X';  // another model code
  dir.Put("other.dat", bytes);
  dir.PutText("SysInfo.Ini", "[SysInfo]\nLanguage=English|Test\nDefaultLanguage=1\n");
  dir.PutText("Test.Ini", "[Language]\nModError=\xBB\xFA\xD0\xCD\xB4\xED\xCE\xF3\xA1\xA3\n");  // GBK
  CliRun r = Cli("show other.dat");
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("\xE6\x9C\xBA\xE5\x9E\x8B\xE9\x94\x99\xE8\xAF\xAF\xE3\x80\x82"), std::string::npos)
      << r.err;  // the same text in UTF-8
}

// Help and version go to stdout with status 0. No command, an unknown command, new without -o and
// an unknown option exit 2.
TEST_F(CliTool, HelpVersionAndUsage) {
  struct Case {
    const char* args;
    int status;
    const char* inOut;
  } cases[] = {
      {"--help", 0, "Commands:"},    {"--version", 0, "kx7q-cli 1."}, {"new --help", 0, "Usage: kx7q-cli new"},
      {"set --help", 0, "ch3.rx"},   {"help show", 0, "--json"},      {"", 2, "Usage:"},
      {"frobnicate", 2, ""},         {"new", 2, ""},                  {"show --yaml plug.dat", 2, ""},
  };
  for (const Case& c : cases) {
    CliRun r = Cli(c.args);
    EXPECT_EQ(r.status, c.status) << c.args;
    // find("") returns 0, so the cases with an empty inOut check only the status.
    EXPECT_NE(r.out.find(c.inOut), std::string::npos) << c.args;
  }
}

}  // namespace
}  // namespace kx7q

// kx7q-cli export-csv and import-csv as a user runs them: the list written,
// the change report on standard error, the data file written or left alone.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "core/CodePlug.h"
#include "support/CliFixture.h"

namespace kx7q {
namespace {

// Each test starts from a.dat holding channel 1 with an encode tone, and channel 3 with distinct
// rx and tx, a D023I decode tone and compander on; the exports below read both.
class CliCsv : public test::CliFixture {
 protected:
  void SetUp() override {
    CliFixture::SetUp();
    ASSERT_EQ(Cli("new -o a.dat").status, 0);
    ASSERT_EQ(Cli("set a.dat ch1.rx=446.00625 ch1.encode=67 ch3.rx=462.5625 ch3.tx=467.5625 ch3.decode=D023I "
                  "ch3.compander=Yes")
                  .status,
              0);
  }

  // The 256 bytes of the channel records in a data file.
  std::vector<unsigned char> Channels(const std::string& file) {
    const std::vector<unsigned char> bytes = dir.Bytes(file);
    // A file too short to hold the records gives an empty vector instead of reading past its end.
    if (bytes.size() < 0x110 + kRadioBase) return {};
    // The slice runs from 0x010 to 0x110 past kRadioBase: 0x100, that is 256, bytes.
    return {bytes.begin() + kRadioBase + 0x010, bytes.begin() + kRadioBase + 0x110};
  }
};

TEST_F(CliCsv, ExportToStandardOutputOrAFile) {
  test::CliRun r = Cli("export-csv a.dat");
  ASSERT_EQ(r.status, 0) << r.err;
  // The header row is checked whole up to its first line end, so the CRLF ending is part of the
  // check.
  EXPECT_EQ(r.out.substr(0, r.out.find('\n') + 1),
            "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,DtcsPolarity,RxDtcsCode,"
            "CrossMode,Mode,TStep,Skip,Power,Comment,URCALL,RPT1CALL,RPT2CALL,DVCODE\r\n");
  // Channel 3's row: rx 462.5625 with tx 467.5625 gives duplex + and offset 5.000000, the D023I
  // tone shows as 023 with polarity NR, and the flags the CSV has no column for go into Comment.
  EXPECT_NE(r.out.find("\r\n3,,462.562500,+,5.000000,Cross,88.5,88.5,023,NR,023,->DTCS,FM,12.50,S,5.0W,"
                       "compander=Yes scrambler=No busy_lock=No ptt_id=Off epilogue=ON,,,,\r\n"),
            std::string::npos)
      << r.out;

  r = Cli("export-csv a.dat -o list.csv");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(dir.Text("list.csv"), Cli("export-csv a.dat").out);

  // Writing the list over its own data file is refused as a usage mistake, exit 2.
  EXPECT_EQ(Cli("export-csv a.dat -o a.dat").status, 2);
}

// 67.1 is kept and exported, but each run warns about it once on standard error, whether the list
// goes to standard output or to a file.
TEST_F(CliCsv, ExportNamesTonesOtherProgramsMayRefuse) {
  ASSERT_EQ(Cli("set a.dat ch1.encode=67.1").status, 0);
  for (const char* args : {"export-csv a.dat", "export-csv a.dat -o list.csv"}) {
    test::CliRun r = Cli(args);
    EXPECT_EQ(r.status, 0) << args;
    EXPECT_EQ(r.err,
              "kx7q-cli: warning: Channel 1, rToneFreq: 67.1 is not one of the 50 standard CTCSS tones; other "
              "programs may refuse it\n")
        << args;
  }
  EXPECT_NE(dir.Text("list.csv").find("\r\n1,,446.006250,,0.000000,Tone,67.1,"), std::string::npos);
}

// A round trip through the CSV must give the same 256 channel bytes, with nothing on standard
// error; both runs import into b.dat, so the second imports over the first.
TEST_F(CliCsv, ImportIntoANewCodePlugGivesTheSameChannelsSilently) {
  ASSERT_EQ(Cli("export-csv a.dat -o list.csv").status, 0);
  ASSERT_EQ(Cli("new -o b.dat").status, 0);
  for (const char* args : {"import-csv list.csv b.dat", "import-csv --strict list.csv b.dat"}) {
    test::CliRun r = Cli(args);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(Channels("b.dat"), Channels("a.dat"));
  }
}

TEST_F(CliCsv, ImportReportsWhatIsLeftOutOrChanged) {
  dir.PutText("club.csv", "Location,Frequency,Tone,rToneFreq,Mode\n5,446.0031,Tone,69.4,FM\n6,530,,,FM\n7,446.1,,,AM\n");
  const std::vector<unsigned char> before = dir.Bytes("a.dat");
  // A raster move counts as an import with changes, while a frequency outside the band or an
  // unusable mode leaves the row out; 446.0031 snaps down to 446.00000.
  const std::string report =
      "kx7q-cli: Line 2, Channel 5, Frequency: moved onto the channel raster (446.0031 -> 446.00000)\n"
      "kx7q-cli: Line 3, Channel 6, Frequency: 530.00000 MHz is outside this radio's band 400 - 520MHz, row left "
      "out\n"
      "kx7q-cli: Line 4, Channel 7, Mode: AM is not a mode this radio can use (FM, NFM), row left out\n"
      "kx7q-cli: club.csv: 3 rows read: 0 imported as they are, 1 imported with changes, 2 left out.\n";

  // --strict: the same report, and nothing written.
  test::CliRun r = Cli("import-csv club.csv a.dat -o out.dat --strict");
  // --strict turns any change or left-out row into exit 1, with the same report plus a line saying
  // nothing was written, and out.dat is never created.
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, report + "kx7q-cli: --strict: nothing changed in out.dat\n");
  EXPECT_FALSE(std::filesystem::exists(dir.File("out.dat")));

  r = Cli("import-csv club.csv a.dat -o out.dat");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, report);
  // Without --strict the import goes to out.dat and the source a.dat stays the same byte for byte.
  EXPECT_EQ(dir.Bytes("a.dat"), before);
  r = Cli("show --json out.dat");
  // The imported channel 5 has tx equal to its snapped rx, encode 69.4 and no decode tone.
  EXPECT_NE(r.out.find("{\"number\": 5, \"rx\": \"446.00000\", \"tx\": \"446.00000\", \"decode\": \"\", "
                       "\"encode\": \"69.4\""),
            std::string::npos)
      << r.out;
  // Row 6 must not appear as a channel whose rx starts with 5, so it was not imported clamped to
  // 520.
  EXPECT_EQ(r.out.find("{\"number\": 6, \"rx\": \"5"), std::string::npos) << r.out;
}

TEST_F(CliCsv, TheReportInTheUsersLanguage) {
  std::ifstream shipped(std::string(KX7Q_BIN_DIR) + "/Chinese.Ini", std::ios::binary);
  std::stringstream chinese;
  chinese << shipped.rdbuf();
  ASSERT_FALSE(chinese.str().empty());
  dir.PutText("Chinese.Ini", chinese.str());
  dir.PutText("SysInfo.Ini", "[SysInfo]\nLanguage=English|Chinese\nDefaultLanguage=1\n");
  dir.PutText("club.csv", "Location,Frequency\n5,446.1\n6,530\n");
  const test::CliRun r = Cli("import-csv club.csv a.dat");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.err.find("530.00000 MHz 超出本对讲机的频段 400 - 520MHz，该行未导入\n"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("club.csv: 共读取 2 行：1 行原样导入，0 行有改动后导入，1 行未导入。\n"), std::string::npos)
      << r.err;
}

TEST_F(CliCsv, RefusedFilesChangeNothing) {
  // Each file fails a different way: bad.csv has no usable row, quote.csv has an unclosed quote,
  // and big.csv goes past the 1048576-byte limit because its header comes on top of 1 << 20
  // newlines.
  dir.PutText("bad.csv", "Location,Frequency\n1,146.1\n2,abc\n");
  dir.PutText("quote.csv", "Location,Name,Frequency\n1,\"Club,446.1\n");
  dir.PutText("big.csv", "Location,Frequency\n" + std::string(1 << 20, '\n'));
  const std::vector<unsigned char> before = dir.Bytes("a.dat");
  struct Case {
    const char* arguments;
    int status;
    const char* message;
  } cases[] = {
      {"import-csv bad.csv a.dat",
       1, "kx7q-cli: Line 2, Channel 1, Frequency: 146.10000 MHz is outside this radio's band 400 - 520MHz, row left out\n"
          "kx7q-cli: Line 3, Channel 2, Frequency: \"abc\" is not a number, row left out\n"
          "kx7q-cli: bad.csv: The file holds no row this radio can use. (Lines 2-3)\n"
          "kx7q-cli: nothing changed in a.dat\n"},
      {"import-csv quote.csv a.dat -o out.dat",
       1, "kx7q-cli: quote.csv: A quoted field is not closed. (Line 2, Column Name)\n"
          "kx7q-cli: nothing changed in out.dat\n"},
      {"import-csv big.csv a.dat", 1,
       "kx7q-cli: The file is too large for a channel list. (big.csv: a channel list has at most 1048576 bytes.)\n"},
      {"import-csv missing.csv a.dat", 1, "kx7q-cli: The file cannot be read or written. (missing.csv: No such file or directory)\n"},
      {"import-csv bad.csv", 2, nullptr},
  };
  for (const Case& c : cases) {
    test::CliRun r = Cli(c.arguments);
    EXPECT_EQ(r.status, c.status) << c.arguments;
    if (c.message) {
      // Messages are compared whole; the usage case, with its missing data file, pins only the
      // exit status.
      EXPECT_EQ(r.err, c.message);
    }
    // a.dat must be unchanged after every case, and the quote case must not create out.dat.
    EXPECT_EQ(dir.Bytes("a.dat"), before) << c.arguments;
  }
  EXPECT_FALSE(std::filesystem::exists(dir.File("out.dat")));
}

}  // namespace
}  // namespace kx7q

// kx7q-cli export-csv and import-csv as a user runs them: the list written,
// the change report on standard error, the data file written or left alone.

#include <gtest/gtest.h>

#include "core/CodePlug.h"
#include "support/CliFixture.h"

namespace kx7q {
namespace {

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
    if (bytes.size() < 0x110 + kRadioBase) return {};
    return {bytes.begin() + kRadioBase + 0x010, bytes.begin() + kRadioBase + 0x110};
  }
};

TEST_F(CliCsv, ExportToStandardOutputOrAFile) {
  test::CliRun r = Cli("export-csv a.dat");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out.substr(0, r.out.find('\n') + 1),
            "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,DtcsPolarity,RxDtcsCode,"
            "CrossMode,Mode,TStep,Skip,Power,Comment,URCALL,RPT1CALL,RPT2CALL,DVCODE\r\n");
  EXPECT_NE(r.out.find("\r\n3,,462.562500,+,5.000000,Cross,88.5,88.5,023,NR,023,->DTCS,FM,12.50,S,High,"
                       "compander=Yes scrambler=No busy_lock=No ptt_id=Off epilogue=ON,,,,\r\n"),
            std::string::npos)
      << r.out;

  r = Cli("export-csv a.dat -o list.csv");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(dir.Text("list.csv"), Cli("export-csv a.dat").out);

  EXPECT_EQ(Cli("export-csv a.dat -o a.dat").status, 2);
}

TEST_F(CliCsv, ImportIntoANewCodePlugGivesTheSameChannels) {
  ASSERT_EQ(Cli("export-csv a.dat -o list.csv").status, 0);
  ASSERT_EQ(Cli("new -o b.dat").status, 0);
  test::CliRun r = Cli("import-csv list.csv b.dat");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "kx7q-cli: Line 2, Channel 1: 446.00625\nkx7q-cli: Line 3, Channel 3: 462.56250\n");
  EXPECT_EQ(Channels("b.dat"), Channels("a.dat"));
}

TEST_F(CliCsv, ImportReportsChangesAndWritesTheOutputFile) {
  dir.PutText("club.csv", "Location,Frequency,Tone,rToneFreq,Mode\n5,530,Tone,69.4,AM\n");
  const std::vector<unsigned char> before = dir.Bytes("a.dat");
  test::CliRun r = Cli("import-csv club.csv a.dat -o out.dat");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err,
            "kx7q-cli: Line 2, Channel 5: 520.00000\n"
            "kx7q-cli: Line 2, Channel 5, Frequency: clamped to the band (530 -> 520.00000)\n"
            "kx7q-cli: Line 2, Channel 5, rToneFreq: not supported by the radio, left out (69.4)\n"
            "kx7q-cli: Line 2, Channel 5, Mode: not supported by the radio, left out (AM)\n");
  EXPECT_EQ(dir.Bytes("a.dat"), before);
  r = Cli("show --json out.dat");
  EXPECT_NE(r.out.find("{\"number\": 5, \"rx\": \"520.00000\""), std::string::npos) << r.out;
}

TEST_F(CliCsv, RefusedFilesChangeNothing) {
  dir.PutText("bad.csv", "Location,Frequency\n1,446.1\n2,abc\n");
  dir.PutText("quote.csv", "Location,Name,Frequency\n1,\"Club,446.1\n");
  const std::vector<unsigned char> before = dir.Bytes("a.dat");
  struct Case {
    const char* arguments;
    int status;
    const char* message;
  } cases[] = {
      {"import-csv bad.csv a.dat",
       1, "kx7q-cli: bad.csv: The value is not a number. (Line 3, Column Frequency: \"abc\")\n"
          "kx7q-cli: nothing changed in a.dat\n"},
      {"import-csv quote.csv a.dat -o out.dat",
       1, "kx7q-cli: quote.csv: A quoted field is not closed. (Line 2, Column Name)\n"
          "kx7q-cli: nothing changed in out.dat\n"},
      {"import-csv missing.csv a.dat", 1, "kx7q-cli: The file cannot be read or written. (missing.csv: there is no such file or folder.)\n"},
      {"import-csv bad.csv", 2, nullptr},
  };
  for (const Case& c : cases) {
    test::CliRun r = Cli(c.arguments);
    EXPECT_EQ(r.status, c.status) << c.arguments;
    if (c.message) {
      EXPECT_EQ(r.err, c.message);
    }
    EXPECT_EQ(dir.Bytes("a.dat"), before) << c.arguments;
  }
  EXPECT_FALSE(std::filesystem::exists(dir.File("out.dat")));
}

}  // namespace
}  // namespace kx7q

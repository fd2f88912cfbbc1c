// kx7q-cli diff: what it prints for files that differ in a channel field, in a
// setting or in nothing, its JSON, and its exit statuses (as diff(1)).

#include <gtest/gtest.h>

#include "support/CliFixture.h"

namespace kx7q {
namespace {

// Each test starts from a.dat and b.dat, which are byte copies of one code plug with channel 2
// programmed. A test then changes only b.dat, so every difference that diff reports comes from
// that test.
class CliDiff : public test::CliFixture {
 protected:
  void SetUp() override {
    CliFixture::SetUp();
    // An ASSERT in SetUp stops the test when a command fails, so no diff later runs against a
    // missing or half-made file.
    ASSERT_EQ(Cli("new -o a.dat").status, 0);
    ASSERT_EQ(Cli("set a.dat ch2.rx=446.1 ch2.decode=67").status, 0);
    std::filesystem::copy_file(dir.File("a.dat"), dir.File("b.dat"));
  }
};

TEST_F(CliDiff, EqualFilesPrintNothing) {
  // Saved at different times: the header's save time is no field.
  ASSERT_EQ(Cli("set b.dat squelch_level=5").status, 0);
  // Setting squelch_level=5 stores the value a.dat already holds (a.dat shows "5" in the next
  // test), so the two files differ only in the header's save time. Diff must treat them as equal:
  // exit 0 and print nothing.
  test::CliRun r = Cli("diff a.dat b.dat");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "");
  r = Cli("diff --json a.dat b.dat");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "{\"format\": 2, \"files\": [\"a.dat\", \"b.dat\"], \"equal\": true,\n \"differences\": []}\n");
}

TEST_F(CliDiff, AChannelFieldAndASetting) {
  // One set changes two fields, the channel 2 decode tone to None and squelch_level from 5 to 7.
  // That gives exactly one channel row and one settings row.
  ASSERT_EQ(Cli("set b.dat ch2.decode=None squelch_level=7").status, 0);
  test::CliRun r = Cli("diff a.dat b.dat");
  // Status 1 means the files differ, 0 means equal and 2 means trouble, as with diff(1).
  EXPECT_EQ(r.status, 1) << r.err;
  EXPECT_EQ(r.out,
            "Field                             Key            a.dat   b.dat\n"
            "Channel 2: QT/DQT Dec             ch2.decode     \"67.0\"  \"None\"\n"
            "Optional Function: Squelch level  squelch_level  \"5\"     \"7\"\n");

  // In JSON a tone of None is null, not the "None" text of the table. A setting carries "channel":
  // null because it belongs to no channel.
  r = Cli("diff --json a.dat b.dat");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out,
            "{\"format\": 2, \"files\": [\"a.dat\", \"b.dat\"], \"equal\": false,\n \"differences\": [\n"
            "  {\"key\": \"ch2.decode\", \"window\": \"Channel Information\", \"field\": \"QT/DQT Dec\", "
            "\"channel\": 2, \"first\": \"67.0\", \"second\": null},\n"
            "  {\"key\": \"squelch_level\", \"window\": \"Optional Function\", \"field\": \"Squelch level\", "
            "\"channel\": null, \"first\": \"5\", \"second\": \"7\"}\n ]}\n");
}

TEST_F(CliDiff, TroubleIsStatusTwo) {
  // A one-byte file, far too short to be a data file, so reading it fails before any comparison.
  dir.PutText("short.dat", "P");
  struct Case {
    const char* arguments;
    const char* message;
  } cases[] = {
      {"diff a.dat missing.dat", "missing.dat"},
      {"diff short.dat a.dat", "short.dat"},
      {"diff a.dat", "give two data files"},
      {"diff --brief a.dat b.dat", "unknown option"},
      {"diff --jsn a.dat b.dat", "did you mean --json?"},
  };
  // Each case must exit 2, name its cause on stderr and leave stdout empty, so a script never
  // takes a partial result for a diff.
  for (const Case& c : cases) {
    test::CliRun r = Cli(c.arguments);
    EXPECT_EQ(r.status, 2) << c.arguments;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << c.arguments << ": " << r.err;
    EXPECT_EQ(r.out, "") << c.arguments;
  }
}

}  // namespace
}  // namespace kx7q

// What the channel editors do with typed text: band clamp, raster snap, tone
// normalising, and the by-key channel editor built on them.

#include <gtest/gtest.h>

#include <vector>

#include "channels/ChannelCodec.h"
#include "channels/ChannelEdit.h"
#include "channels/EditErrors.h"
#include "channels/EntryRules.h"
#include "support/CodePlugFixture.h"

namespace kx7q {
namespace {

// Keeps every FrequencyClamped call in order as an (entered, clamped) pair, so a test can count
// the reports and check their values; the by-key fixture below hands one to SetChannelValue.
struct RecordingReporter : BandClampReporter {
  std::vector<std::pair<double, double>> calls;
  void FrequencyClamped(double entered, double clamped) override { calls.emplace_back(entered, clamped); }
};

// Each result is at or below its input: 462.5631 goes to 462.5625 and 462.5599 to 462.55625, while
// values already on the raster (462.5625, 146.515) come back unchanged.
TEST(ChannelEntrySnap, MovesDownOntoTheNearerRasterPoint) {
  struct Case {
    double in, out;
  } cases[] = {
      {462.5631, 462.5625}, {462.5599, 462.55625}, {446.0061, 446.005}, {400.0031, 400.0},
      {462.5625, 462.5625}, {146.515, 146.515},     {146.513, 146.5125},
  };
  // The values are compared as formatted text, not as doubles, so only the digits FormatFrequency
  // prints have to agree; the input is streamed so a failure names its case.
  for (const Case& c : cases) EXPECT_EQ(FormatFrequency(SnapFrequency(c.in)), FormatFrequency(c.out)) << c.in;
}

// Both band edges, 400 and 520, are valid and pass with no report; 530 and 399.99 are pulled to
// the nearer edge with exactly one report each.
TEST(ChannelEntryClamp, BandEdgesAreValidAndOutsideIsReported) {
  struct Case {
    double in, out;
    bool reported;
  } cases[] = {{530, 520, true}, {520, 520, false}, {400, 400, false}, {399.99, 400, true}, {462.5, 462.5, false}};
  for (const Case& c : cases) {
    // A fresh reporter for each case, so the count holds only that case's calls.
    RecordingReporter reporter;
    EXPECT_EQ(ClampToBand(c.in, 400, 520, &reporter), c.out);
    EXPECT_EQ(reporter.calls.size(), c.reported ? 1u : 0u) << c.in;
  }
  // With a null reporter the value is still clamped to the upper edge; only the report is skipped.
  EXPECT_EQ(ClampToBand(600, 400, 520, nullptr), 520);  // no reporter: silent
}

// Empty stays empty and numbers gain one decimal; 25 is raised to 30.0, while 300, 290.05 and
// unparsable text (1..2, 67Hz) give 290.0; 67.05 rounds to 67.1. D023N and D023i pass, but D089N,
// a lower-case d, a code with no polarity letter, .5 and other text all give D777N.
TEST(ChannelEntryTone, NormalisesTypedTones) {
  struct Case {
    const char* typed;
    const char* result;
  } cases[] = {
      {"", ""},           {"67", "67.0"},      {"67.0", "67.0"},    {"25", "30.0"},     {"300", "290.0"},
      {"290.05", "290.0"}, {"1..2", "290.0"},  {"67Hz", "290.0"},   {"67.05", "67.1"},  {"D023N", "D023N"},
      {"D023i", "D023i"}, {"D089N", "D777N"},  {"d023N", "D777N"},  {".5", "D777N"},    {"D025", "D777N"},
      {"XYZ", "D777N"},
  };
  for (const Case& c : cases) EXPECT_EQ(NormaliseToneText(c.typed), c.result) << c.typed;
}

// Each filter returns the character to accept, or 0 to drop the key: a comma becomes a point in
// both boxes, backspace and return pass, and D and n reach only the tone box.
TEST(ChannelEntryKeys, FiltersOfTheFrequencyAndToneBoxes) {
  struct Case {
    char typed, frequency, tone;
  } cases[] = {
      {'5', '5', '5'}, {',', '.', '.'}, {'.', '.', '.'}, {'\b', '\b', '\b'}, {'\r', '\r', '\r'},
      {'D', 0, 'D'},   {'n', 0, 'n'},   {'E', 0, 0},     {'-', 0, 0},         {' ', 0, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FilterFrequencyKey(c.typed), c.frequency) << c.typed;
    EXPECT_EQ(FilterToneKey(c.typed), c.tone) << c.typed;
  }
}

// Each test starts from a fresh code plug; Set fails the test on any refusal and prints the key,
// value and error.
class ChannelEntryByKey : public ::testing::Test {
 protected:
  test::CodePlugFixture plug;  // band 400-520 MHz, every channel erased
  // all refers to the fixture's own plug, so the tests read back the same image that
  // SetChannelValue changes.
  TALL& all = plug.all;
  RecordingReporter reporter;

  // Copies kChannelRecordSize raw bytes of channel n from the image, so tests can check exact
  // bytes rather than decoded fields.
  std::vector<std::uint8_t> Record(int n) {
    const std::uint8_t* r = all.RadioPtr(ChannelAddress(n));
    return {r, r + kChannelRecordSize};
  }
  void Set(int n, const std::string& key, const std::string& value) {
    Status s = SetChannelValue(all, n, key, value, &reporter);
    // An ASSERT inside a void helper returns only from Set, so the calling test goes on after a
    // failed Set.
    ASSERT_TRUE(s.ok()) << key << "=" << value << ": " << s.key << " " << s.detail;
  }
};

// The typed 462.5631 is snapped without a report, since snapping is not clamping; the first four
// bytes appear again in the next four, and the rest stays 0xFF except byte 12, which reads 0xF7.
TEST_F(ChannelEntryByKey, RxOnAnEmptyChannelMakesANewChannel) {
  // The band is pinned first because the expected bytes here and the clamps in later tests depend
  // on 400-520.
  ASSERT_EQ(all.FreqMin, 400);
  ASSERT_EQ(all.FreqMax, 520);
  Set(3, "rx", "462.5631");
  EXPECT_EQ(Record(3), (std::vector<std::uint8_t>{0x50, 0x62, 0x25, 0x46, 0x50, 0x62, 0x25, 0x46,
                                                  0xFF, 0xFF, 0xFF, 0xFF, 0xF7, 0xFF, 0xFF, 0xFF}));
  EXPECT_TRUE(reporter.calls.empty());
}

// 600 clamps to the upper edge 520 and 300 to the lower edge 400, with one report for each.
TEST_F(ChannelEntryByKey, FrequenciesAreClampedToTheBandWithAReport) {
  Set(1, "rx", "600");
  Set(1, "tx", "300");
  TChannel ch;
  ASSERT_TRUE(DecodeChannel(all, 1, ch));
  EXPECT_EQ(FormatFrequency(ch.RxFreq), "520.00000");
  EXPECT_EQ(FormatFrequency(ch.TxFreq), "400.00000");
  EXPECT_EQ(reporter.calls.size(), 2u);
}

TEST_F(ChannelEntryByKey, EditsOfAProgrammedChannel) {
  Set(2, "rx", "446.00625");
  Set(2, "encode", "D023n");      // passes normalising as typed, encodes like D023N
  Set(2, "decode", "23");         // below 30 Hz
  Set(2, "power", "low");
  Set(2, "wide_narrow", "Narrow");
  Set(2, "busy_lock", "Yes");
  Set(2, "epilogue", "OFF");
  TChannel ch;
  ASSERT_TRUE(DecodeChannel(all, 2, ch));
  EXPECT_EQ(ch.TxTone, "D023N");
  // 23 comes back as 30.0, the same rule as the "25" case of NormaliseToneText.
  EXPECT_EQ(ch.RxTone, "30.0");
  // 0xF7 with Low (bit 0), Epilogue OFF (bit 1), Busy Lock Yes (bit 2) cleared and Narrow (bit 3) set.
  EXPECT_EQ(all.Radio(ChannelAddress(2) + 12), 0xF8);

  // "None" clears the receive tone; an empty tx removes the TX frequency, which then decodes as
  // -1, and the encode tone goes with it.
  Set(2, "decode", "None");
  Set(2, "tx", "");
  ASSERT_TRUE(DecodeChannel(all, 2, ch));
  EXPECT_EQ(ch.RxTone, "");
  EXPECT_EQ(ch.TxFreq, -1);
  EXPECT_EQ(ch.TxTone, "");

  // Emptying rx erases the whole record back to sixteen 0xFF bytes, not only the frequency.
  Set(2, "rx", "");
  EXPECT_EQ(Record(2), std::vector<std::uint8_t>(16, 0xFF));
}

// Surrounding spaces are trimmed and None in any case clears the tone; a lower-case polarity
// letter is accepted (D023n above), but a lower-case d gives D777N.
TEST_F(ChannelEntryByKey, ToneTextsAsStored) {
  Set(6, "rx", "462.5625");
  const struct {
    const char* typed;
    const char* stored;  // as decoded afterwards
  } cases[] = {
      {"67", "67.0"},  {" D023I ", "D023I"}, {"None", ""},     {"none", ""},
      {"NONE", ""},    {"", ""},             {"d023n", "D777N"}, {"1..2", "290.0"},
  };
  for (const auto& c : cases) {
    // A tone is set first in each round, so that clearing it shows up as a change rather than a
    // tone that was already empty.
    Set(6, "decode", "100.0");  // a tone to replace
    Set(6, "decode", c.typed);
    TChannel ch;
    ASSERT_TRUE(DecodeChannel(all, 6, ch));
    EXPECT_EQ(ch.RxTone, c.stored) << "typed: " << c.typed;
  }
}

// Channel 4 is programmed with no TX frequency and channel 5 stays erased; the image is compared
// whole after all refusals, so no refused edit may write even part of a record.
TEST_F(ChannelEntryByKey, RefusalsLeaveTheImageUntouched) {
  Set(4, "rx", "462.5625");
  Set(4, "tx", "");
  const ImageBytes before = all.Image;
  struct Case {
    int channel;
    const char* key;
    const char* value;
    const char* error;
  } cases[] = {
      {4, "rx", "1.2.3", "OutRange"},      {4, "tx", "abc", "OutRange"},
      {4, "power", "Medium", kNotInList},  {4, "colour", "red", kUnknownKey},
      {4, "number", "5", kReadOnly},       {4, "encode", "67.0", kNoTxFrequency},
      {5, "power", "High", kEmptyChannel}, {5, "tx", "462.5625", kEmptyChannel},
      {0, "rx", "462.5625", kNoSuchChannel}, {17, "rx", "462.5625", kNoSuchChannel},
  };
  for (const Case& c : cases) {
    Status s = SetChannelValue(all, c.channel, c.key, c.value, &reporter);
    // Only the error key is compared, with the detail left free; 0 and 17 lie outside the channel
    // numbers and give kNoSuchChannel.
    EXPECT_EQ(s.key, c.error) << c.key << "=" << c.value;
  }
  EXPECT_EQ(all.Image, before);
  // No encode tone is what a channel without TX has: accepted, nothing changes
  // (what show --json prints as null can be given back).
  for (const char* none : {"", "None"}) {
    EXPECT_TRUE(SetChannelValue(all, 4, "encode", none, &reporter)) << none;
    EXPECT_EQ(all.Image, before) << none;
  }
}

}  // namespace
}  // namespace kx7q

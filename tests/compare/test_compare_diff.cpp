// Comparing two code plugs: which fields are listed, under which key and
// caption, and with which shown texts on each side.

#include <gtest/gtest.h>

#include "channels/ChannelEdit.h"
#include "channels/ToneTables.h"
#include "compare/CodePlugDiff.h"
#include "settings/Password.h"
#include "settings/SettingsByKey.h"
#include "support/CodePlugFixture.h"

namespace kx7q {
namespace {

// Each test starts from two equal code plugs whose channel 3 is in use, with an RX frequency and a
// decode tone; theirs is copied from mine only after both values are set.
class DiffTest : public ::testing::Test {
 protected:
  DiffTest() {
    Set(mine, "ch3.rx", "446.00625");
    Set(mine, "ch3.decode", "67.0");
    theirs = mine;
  }

  // A key with a dot names a channel field as "chN.field". The number is read from the third
  // character on, so "ch3.rx" gives stoi("3.rx") = 3 and the field "rx". A key without a dot is a
  // setting. A failed ASSERT here returns only from this helper.
  static void Set(TALL& all, const std::string& key, const std::string& value) {
    const std::size_t dot = key.find('.');
    Status s = dot == std::string::npos
                   ? SetSetting(all, key, value)
                   : SetChannelValue(all, std::stoi(key.substr(2)), key.substr(dot + 1), value, nullptr);
    ASSERT_TRUE(s.ok()) << key << "=" << value << ": " << s.key;
  }

  test::CodePlugFixture plug;
  // mine refers to the fixture's own plug, so edits through mine are edits of plug.all. plug is
  // declared first so that it is built before the reference binds to it.
  TALL& mine = plug.all;
  TALL theirs;
};

TEST_F(DiffTest, EqualPlugsHaveNoDifferences) {
  EXPECT_TRUE(DiffCodePlugs(mine, theirs).empty());
  // Bytes no window shows do not count: a channel's reserved bytes.
  theirs.Radio(0x030 + 13) = 0x00;
  EXPECT_TRUE(DiffCodePlugs(mine, theirs).empty());
}

TEST_F(DiffTest, OneFieldOrSettingThatDiffers) {
  struct Case {
    const char* key;
    const char* value;
    int channel;
    const char* window;
    const char* caption;
    const ValueList* list;
    const char* first;
    const char* second;
  } cases[] = {
      {"ch3.decode", "None", 3, "Channel Information", "QT/DQT Dec", &ToneBoxList(), "67.0", "None"},
      {"ch3.tx", "", 3, "Channel Information", "TX Frequency", nullptr, "446.00625", ""},
      {"ch3.power", "Low", 3, "Channel Information", "TX Power", &PowerList(), "High", "Low"},
      {"ch3.ptt_id", "On", 3, "Channel Information", "PTT ID", &OnOffList(), "Off", "On"},
      {"squelch_level", "7", 0, "Optional Function", "Squelch level", FindSettingKey("squelch_level")->list, "5", "7"},
      {"begin_of_tx", "99", 0, "DTMF", "Begin of Tx", nullptr, "123456", "99"},
  };
  // Every case edits a fresh copy of mine, so exactly one difference is expected. channel 0 marks
  // a setting rather than a channel field.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    TALL other = mine;
    Set(other, c.key, c.value);
    const std::vector<FieldDifference> d = DiffCodePlugs(mine, other);
    ASSERT_EQ(d.size(), 1u);
    EXPECT_EQ(d[0].key, c.key);
    EXPECT_EQ(d[0].channel, c.channel);
    EXPECT_EQ(d[0].window, c.window);
    EXPECT_EQ(d[0].caption, c.caption);
    // The list is compared by pointer: the difference must carry the very ValueList object the
    // window uses to show the value.
    EXPECT_EQ(d[0].list, c.list);
    EXPECT_EQ(d[0].first, c.first);
    EXPECT_EQ(d[0].second, c.second);
  }
}

TEST_F(DiffTest, AnEmptyChannelShowsNothingInEveryField) {
  // An empty RX frequency empties channel 3 in theirs, so every field of it shows an empty cell on
  // their side.
  Set(theirs, "ch3.rx", "");
  const std::vector<FieldDifference> d = DiffCodePlugs(mine, theirs);
  // All twelve fields, the tones too: "None" against an empty cell.
  ASSERT_EQ(d.size(), 12u);
  EXPECT_EQ(d[0].key, "ch3.rx");
  EXPECT_EQ(d[3].key, "ch3.encode");
  EXPECT_EQ(d[3].first, "None");
  EXPECT_EQ(d[11].key, "ch3.epilogue");
  EXPECT_EQ(d[11].first, "ON");
  for (const FieldDifference& f : d) EXPECT_EQ(f.second, "") << f.key;
}

TEST_F(DiffTest, ModelAndBandComeFirst) {
  // Band code 240 switches theirs to the VHF model. With one more setting changed there are three
  // differences, and model and band are listed before the setting.
  ApplyModelInfo(theirs, plug.registry, plug.bands, "QMV4", 240, true);
  Set(theirs, "squelch_level", "1");
  const std::vector<FieldDifference> d = DiffCodePlugs(mine, theirs);
  ASSERT_EQ(d.size(), 3u);
  EXPECT_EQ(d[0].key, "model");
  EXPECT_EQ(d[0].caption, "Model Type");
  EXPECT_EQ(d[0].first, "ROZ-KX-7Q(UHF)");
  EXPECT_EQ(d[0].second, "ROZ-KX-7Q(VHF)");
  EXPECT_EQ(d[1].key, "band");
  EXPECT_EQ(d[1].second, "134 - 174MHz");
  EXPECT_EQ(d[2].key, "squelch_level");
}

TEST_F(DiffTest, ThePasswordIsNotCompared) {
  // Neither the radio nor a data file keeps it: a difference says nothing.
  StorePasswords(theirs, "secret", "");
  EXPECT_TRUE(DiffCodePlugs(mine, theirs).empty());
}

}  // namespace
}  // namespace kx7q

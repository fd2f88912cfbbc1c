// Naming a field to the user: "Channel 3: RX Frequency" from the captions of
// the language files, in English and in Chinese, never an English caption in
// Chinese.

#include <gtest/gtest.h>

#include "channels/ChannelColumns.h"
#include "channels/ChannelEdit.h"
#include "compare/FieldNames.h"
#include "settings/SettingsByKey.h"
#include "support/CodePlugFixture.h"
#include "support/LanguageFiles.h"

namespace kx7q {
namespace {

FieldNames Names(const std::string& language) {
  return FieldNames(test::SourceLanguageFile(language), [](std::string_view s) { return std::string(s); });
}

// Two code plugs that differ in a channel's frequencies and power, a list
// setting and an FM scan bound.
std::vector<FieldDifference> SomeDifferences() {
  test::CodePlugFixture plug;
  TALL other = plug.all;
  for (TALL* all : {&plug.all, &other})
    EXPECT_TRUE(SetChannelValue(*all, 3, "rx", all == &other ? "446.00625" : "446.01250", nullptr).ok());
  EXPECT_TRUE(SetChannelValue(other, 3, "power", "Low", nullptr).ok());
  EXPECT_TRUE(SetChannelValue(plug.all, 3, "power", "High", nullptr).ok());
  EXPECT_TRUE(SetSetting(other, "squelch_level", "7").ok());
  EXPECT_TRUE(SetSetting(other, "fm_scan_lower", "80").ok());
  return DiffCodePlugs(plug.all, other);
}

TEST(FieldNames, NameAFieldAndItsValuesInTheLanguageOfTheFile) {
  const std::vector<FieldDifference> diffs = SomeDifferences();
  ASSERT_EQ(diffs.size(), 5u);
  const struct {
    const char* language;
    std::vector<std::string> labels;
    std::string high;
  } cases[] = {
      {"English",
       {"Channel 3: RX Frequency", "Channel 3: TX Frequency", "Channel 3: TX Power",
        "Optional Function: Squelch level",
        "Scan Information: FM Scan bound[MHz] (lower)"},
       "High"},
      {"Chinese",
       {"信道 3: 接收频率", "信道 3: 发射频率", "信道 3: 发射功率", "可选功能: 静噪等级",
        "扫描信息: FM扫描范围[MHz]（下限）"},
       "高"},
  };
  for (const auto& c : cases) {
    const FieldNames names = Names(c.language);
    std::vector<std::string> labels;
    for (const FieldDifference& d : diffs) labels.push_back(names.Label(d));
    EXPECT_EQ(labels, c.labels) << c.language;
    EXPECT_EQ(names.Value(diffs[2], diffs[2].first), c.high) << c.language;
    EXPECT_EQ(names.Value(diffs[0], diffs[0].first), "446.01250") << "free texts stay as they are";
  }
  // Without a language file: the design captions.
  EXPECT_EQ(FieldNames().Label(diffs[0]), "Channel 3: RX Frequency");
}

// Every field a difference can name has its window and caption in each
// shipped language file, and the English file's texts are the design
// captions: a caption looked up in the wrong place shows here.
TEST(FieldNames, EveryFieldHasItsCaptionsInEveryLanguageFile) {
  struct Place {
    std::string what, section, key, design;
  };
  std::vector<Place> places{{"Channel", "Language", "Channel", "Channel"}};
  for (const ChannelColumn& c : ChannelColumns())
    if (c.hasField) places.push_back({c.key, "fChInfo", "BColText." + std::to_string(c.column - 1), c.title});
  for (const SettingKey& s : SettingKeys()) {
    places.push_back({s.key, s.captionSection, s.captionKey, s.caption});
    places.push_back({s.key + " window", s.windowName, s.windowName + ".Caption", s.windowCaption});
  }
  const IniFile english = test::SourceLanguageFile("English");
  const IniFile chinese = test::SourceLanguageFile("Chinese");
  for (const Place& p : places) {
    EXPECT_EQ(english.Value(p.section, p.key), p.design) << p.what;
    EXPECT_TRUE(chinese.Value(p.section, p.key).has_value()) << p.what << ": [" << p.section << "] " << p.key;
  }
}

}  // namespace
}  // namespace kx7q

// The model registry, the band list and ApplyModelInfo.
#include <gtest/gtest.h>

#include "core/Registry.h"
#include "support/CodePlugFixture.h"

namespace kx7q {
namespace {

using test::CodePlugFixture;

// Codes with no entry, here 0 and 255, name the 400 - 520MHz band, and an empty name maps to code
// 240. Known codes and names map to each other one to one, as 241 and 242 show.
TEST(CoreRegistry, BandListLookupsFallBack) {
  CodePlugFixture f;
  EXPECT_EQ(f.bands.NameOf(0), "400 - 520MHz");
  EXPECT_EQ(f.bands.NameOf(255), "400 - 520MHz");
  EXPECT_EQ(f.bands.NameOf(241), "200 - 260MHz");
  EXPECT_EQ(f.bands.CodeOf(""), 240);
  EXPECT_EQ(f.bands.CodeOf("320 - 400MHz"), 242);
}

TEST(CoreRegistry, EntriesAndLookups) {
  CodePlugFixture f;
  // Get returns nullptr for any index outside 0..Count()-1 instead of reading past the two
  // entries.
  ASSERT_EQ(f.registry.Count(), 2);
  EXPECT_EQ(f.registry.Get(0)->Name, "ROZ-KX-7Q(UHF)");
  EXPECT_EQ(f.registry.Get(1)->Name, "ROZ-KX-7Q(VHF)");
  EXPECT_EQ(f.registry.Get(2), nullptr);
  EXPECT_EQ(f.registry.Get(-1), nullptr);
  EXPECT_EQ(f.registry.ChannelCountOfCode("QMV4"), 16);
  EXPECT_EQ(f.registry.ChannelCountOfCode("qmv4"), 0);  // exact, case-sensitive
  EXPECT_EQ(f.registry.FindByCodeAndBand("QMV4", "200 - 260MHz"), f.registry.Get(1));
  EXPECT_EQ(f.registry.FindByCodeAndBand("QMV4", "1 - 2MHz"), nullptr);
  EXPECT_EQ(f.registry.FindByName("ROZ-KX-7Q(VHF)"), f.registry.Get(1));
  // The stale entry shows that FillNames replaces the vector's contents rather than appending to
  // them.
  std::vector<std::string> names{"stale"};
  f.registry.FillNames(names);
  EXPECT_EQ(names, (std::vector<std::string>{"ROZ-KX-7Q(UHF)", "ROZ-KX-7Q(VHF)"}));
  EXPECT_EQ(f.all.BaudRate, 9600);
  EXPECT_EQ(f.all.FamilyCode, "QMV4");
  EXPECT_FALSE(f.all.VoxInhibitVisible);
}

TEST(CoreRegistry, ParseBandText) {
  auto edges = ParseBandText("134 - 174MHz");
  ASSERT_TRUE(edges);
  EXPECT_EQ(edges->first, 134);
  EXPECT_EQ(edges->second, 174);
  // Text without a "low - high" pair, or with a non-number as the low edge, gives an empty
  // optional.
  EXPECT_FALSE(ParseBandText("band"));
  EXPECT_FALSE(ParseBandText("abc - 174MHz"));
}

// One call of ApplyModelInfo: the code, band code and parse flag go in, and the model name, band
// text and FreqMin/FreqMax edges are expected out.
struct ApplyCase {
  const char* code;
  std::uint8_t band;
  bool parse;
  const char* model;
  const char* bandText;
  double min, max;
};

TEST(CoreRegistry, BandsAreFoundLenientlyWithTheirModel) {
  TMacList registry;
  TFrqList bands;
  TALL all;
  FillBandList(bands);
  FillRegistry(registry, all);
  const struct {
    const char* text;
    const char* band;   // "" when none is named
    const char* model;
  } cases[] = {
      {"134 - 174MHz", "134 - 174MHz", "ROZ-KX-7Q(VHF)"},
      {"134-174mhz", "134 - 174MHz", "ROZ-KX-7Q(VHF)"},
      {" 400-520 ", "400 - 520MHz", "ROZ-KX-7Q(UHF)"},
      {"320 - 400 MHZ", "320 - 400MHz", "ROZ-KX-7Q(UHF)"},
      {"13-174", "", ""},
      {"", "", ""},
  };
  for (const auto& c : cases) {
    // FindBand ignores spaces and letter case and returns the band as the list spells it. "13-174"
    // names no listed band, so the band and the model both come back empty.
    const std::optional<std::string> band = FindBand(bands, c.text);
    EXPECT_EQ(band.value_or(""), c.band) << c.text;
    // An empty band text yields no model. 134 - 174MHz belongs to the VHF entry, while 400 -
    // 520MHz and 320 - 400MHz belong to the UHF entry.
    const TMacType* model = ModelOfBand(registry, band.value_or(""));
    EXPECT_EQ(model ? model->Name : "", c.model) << c.text;
  }
}

TEST(CoreRegistry, ApplyModelInfoSelectsModelAndBand) {
  const ApplyCase cases[] = {
      {"QMV4", 240, true, "ROZ-KX-7Q(VHF)", "134 - 174MHz", 134, 174},
      {"QMV4", 242, true, "ROZ-KX-7Q(UHF)", "320 - 400MHz", 320, 400},
      // Without parsing: the entry's default band, edges untouched (fixture: 400-520).
      {"QMV4", 242, false, "ROZ-KX-7Q(UHF)", "400 - 520MHz", 400, 520},
      {"QMV4", 0, false, "ROZ-KX-7Q(UHF)", "400 - 520MHz", 400, 520},
      // An unknown code keeps the model but the band follows the band code.
      {"ABCD", 241, true, "ROZ-KX-7Q(UHF)", "200 - 260MHz", 200, 260},
  };
  for (const auto& c : cases) {
    // Each case gets a fresh fixture, because ApplyModelInfo rewrites the model fields of all.
    CodePlugFixture f;
    const ImageBytes image = f.all.Image;
    f.all.Modified = true;
    // With parse on, the band code picks the band and its edges: 240 gives the VHF model at
    // 134-174. With parse off, codes 242 and 0 both keep the UHF entry's default 400 - 520MHz.
    // ModelCode and ChannelCount stay QMV4 and 16 even for the unknown code ABCD.
    ApplyModelInfo(f.all, f.registry, f.bands, c.code, c.band, c.parse);
    EXPECT_EQ(f.all.ModelName, c.model) << c.code << " " << int(c.band);
    EXPECT_EQ(f.all.ModelCode, "QMV4");
    EXPECT_EQ(f.all.ChannelCount, 16);
    EXPECT_EQ(f.all.BandText, c.bandText) << c.code << " " << int(c.band);
    EXPECT_EQ(f.all.FreqMin, c.min);
    EXPECT_EQ(f.all.FreqMax, c.max);
    // Only the model fields change. The image bytes, and the Modified flag set just before the
    // call, are left as they were.
    EXPECT_EQ(f.all.Image, image);
    EXPECT_TRUE(f.all.Modified);
  }
}

}  // namespace
}  // namespace kx7q

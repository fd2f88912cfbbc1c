// Settings by script key: the shown texts, setting from text, refusals, and
// that decoding then re-encoding every group leaves an image as it was.

#include <gtest/gtest.h>

#include <random>

#include "channels/EditErrors.h"
#include "settings/Dtmf.h"
#include "settings/KeyFunction.h"
#include "settings/OptionalFunctions.h"
#include "settings/Password.h"
#include "settings/ScanInformation.h"
#include "settings/SettingsByKey.h"
#include "settings/VoxFunction.h"
#include "support/CodePlugFixture.h"
#include "support/SettingsRoundTrip.h"

namespace kx7q {
namespace {

class SettingsByKeyTest : public ::testing::Test {
 protected:
  test::CodePlugFixture plug;
  // Each test starts from the fixture's new code plug, and all refers to that plug's settings and
  // image.
  TALL& all = plug.all;
};

TEST_F(SettingsByKeyTest, TextsOfANewCodePlug) {
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"squelch_level", "5"}, {"tx_time_out", "180"}, {"voice", "China"}, {"vol_inhibit_tx", "Both"},
      {"tone", "On"}, {"incept_alarm", "On"}, {"battery_save", "1:4"}, {"power_light", "On"},
      {"mic_control", "None"}, {"vox_gain_level", "5"}, {"vox_delay_time", "1.0"},
      {"vox_inhibit_on_receive", "Yes"}, {"key_1", "Transient Monmome"}, {"key_2", "Warm-Local"},
      {"scan_speed", "100"}, {"dropout_delay_time", "15"}, {"fm_scan_lower", "88.000"},
      {"fm_scan_upper", "108.000"}, {"dtmf_speed", "6"}, {"first_digit_time", "0"},
      {"first_digit_delay", "100"}, {"ptt_id", "BOT"}, {"begin_of_tx", "123456"}, {"end_of_tx", ""},
      {"dtmf_side_tone", "true"}, {"stun_type", "Tx Inhibit"}, {"stun_code", ""},
      {"serial_number", std::string(16, ' ')}, {"write_time", "2010-05-06 12:34:56"},
      {"leave_factory_time", "2010-05-06 12:34:56"}, {"password", ""},
  };
  // The key list must match the expected table in number and in order, since the two are compared
  // index by index.
  ASSERT_EQ(SettingKeys().size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(SettingKeys()[i].key, expected[i].first);
    EXPECT_EQ(SettingKeys()[i].text(all), expected[i].second) << expected[i].first;
  }
}

TEST_F(SettingsByKeyTest, SetsThroughTheCodecs) {
  struct Case {
    const char* key;
    const char* value;
    const char* shown;
  } cases[] = {
      {"squelch_level", "7", "7"},          {"tx_time_out", "off", "Off"},
      {"battery_save", "OFF", "OFF"},       {"mic_control", "Vox", "Vox"},
      {"key_1", "Scan", "Scan"},            {"dropout_delay_time", "30", "30"},
      {"fm_scan_lower", "87.63", "87.600"}, {"fm_scan_upper", "120", "108.000"},
      {"ptt_id", "BOTH", "BOTH"},           {"begin_of_tx", "12a#", "12A#"},
      {"stun_code", "*0", "*0"},            {"dtmf_side_tone", "no", "false"},
      {"serial_number", "ab-12", "AB 12           "},
  };
  // The cases run one after another on the same image, so the checks after the loop see all of
  // their effects together.
  for (const Case& c : cases) {
    Status s = SetSetting(all, c.key, c.value);
    ASSERT_TRUE(s.ok()) << c.key << ": " << s.key << " " << s.detail;
    EXPECT_EQ(FindSettingKey(c.key)->text(all), c.shown) << c.key;
  }
  EXPECT_EQ(all.Radio(kSquelchAddress), 7);
  // Setting mic_control to "Vox" clears bit 0 of the gain byte, as the comment says.
  EXPECT_EQ(all.Radio(kVoxGainAddress), 8);  // Vox clears bit 0 of the gain byte
}

TEST_F(SettingsByKeyTest, RefusalsLeaveTheImageUntouched) {
  const ImageBytes before = all.Image;
  struct Case {
    const char* key;
    const char* value;
    const char* error;
  } cases[] = {
      {"squelch_level", "10", kNotInList},       {"tx_time_out", "20", kNotInList},
      {"voice", "French", kNotInList},           {"volume", "5", kUnknownKey},
      {"write_time", "2020-01-01 00:00:00", kReadOnly},
      {"begin_of_tx", "12E", kBadValue},         {"end_of_tx", "12345678901234567", kBadValue},
      {"stun_code", "12345678901", kBadValue},   {"fm_scan_lower", "abc", kBadValue},
      {"dtmf_side_tone", "maybe", kBadValue},    {"serial_number", "12345678901234567", kBadValue},
      {"password", "pw", kReadOnly},
  };
  // Each refusal returns an error key that has a message text; an unknown key and the read-only
  // keys are refused in the same way as bad values.
  for (const Case& c : cases) {
    Status s = SetSetting(all, c.key, c.value);
    EXPECT_EQ(s.key, c.error) << c.key << "=" << c.value;
    EXPECT_NE(EditErrorText(s.key), nullptr);
  }
  // No refusal may write anything, so the image must equal the snapshot taken before the first
  // case.
  EXPECT_EQ(all.Image, before);
}

// What the tool stores must survive the next open: an FM scan bound that
// leaves no band the clamps keep is refused.
TEST_F(SettingsByKeyTest, FmBoundsAreStoredOnlyAsABandTheRadioKeeps) {
  struct Case {
    const char* key;
    const char* value;
    bool kept;
  } cases[] = {
      {"fm_scan_lower", "200", false}, {"fm_scan_lower", "108", false}, {"fm_scan_upper", "60", false},
      {"fm_scan_lower", "107.9", true}, {"fm_scan_upper", "88.05", true}, {"fm_scan_upper", "200", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.key << "=" << c.value);
    // A fresh plug for each case, so a refused value is compared with an untouched image.
    plug.NewCodePlug();
    const ImageBytes before = all.Image;
    const Status s = SetSetting(all, c.key, c.value);
    // The lower bounds 200 and 108 and the upper bound 60 leave no band the clamps keep, so they
    // are refused, while 107.9, 88.05 and 200 are stored.
    EXPECT_EQ(s.ok(), c.kept) << s.detail;
    if (!c.kept) {
      EXPECT_EQ(s.key, kFmBoundsMessage);
      EXPECT_EQ(all.Image, before);
    }
    // Whatever was stored must already be in the form the clamps keep, so clamping leaves the
    // image as it was.
    const ImageBytes stored = all.Image;
    ClampImage(all, plug.bands);
    EXPECT_EQ(all.Image, stored);
  }
}

// Every settings group decoded and encoded back over random images that went
// through the clamps. Only the bits the encoders write in their own form may
// change (test::KeptBits).
TEST_F(SettingsByKeyTest, DecodeThenEncodeChangesNoOtherBit) {
  // The fixed seed makes every run use the same 500 images, so a failing round and offset can be
  // reproduced.
  std::mt19937 random(11);
  std::uniform_int_distribution<int> byte(0, 255);
  for (int round = 0; round < 500; ++round) {
    for (auto& b : all.Image) b = static_cast<std::uint8_t>(byte(random));
    // Clamped first, so the decoders see only values the radio keeps, and a change after the round
    // trip comes from the codecs rather than from the clamps.
    ClampImage(all, plug.bands);
    const ImageBytes before = all.Image;

    test::DecodeAndEncodeEverySettingsGroup(all);
    // The password texts are stored back too; with SetNewPassword off, only offsets 0-7 are
    // written from the text.
    StorePasswords(all, PasswordText(all), NewPasswordText(all));  // SetNewPassword is off

    for (int offset = 8; offset < kImageSize; ++offset) {  // 0-7: the password is shown filtered and trimmed
      // KeptBits masks out, for each offset, the bits the encoders may rewrite in their own form;
      // every other bit must be unchanged.
      const std::uint8_t mask = test::KeptBits(offset);
      ASSERT_EQ(all.Image[offset] & mask, before[offset] & mask) << "round " << round << " offset " << offset;
    }
  }
}

TEST_F(SettingsByKeyTest, DecodeThenEncodeOfANewCodePlugChangesNothing) {
  // (The DTMF settings rewrite 0xF0 at 0x135 as 0x30; see test_settings_dtmf.)
  const ImageBytes before = all.Image;
  EncodeOptionalFunctions(all, DecodeOptionalFunctions(all));
  EncodeVoxFunction(all, DecodeVoxFunction(all));
  EncodeKeyFunction(all, DecodeKeyFunction(all));
  EncodeScanInformation(all, DecodeScanInformation(all));
  // Only the DTMF codes are encoded here, not the mode byte, so 0xF0 at 0x135 stays and the whole
  // image must come back unchanged.
  EncodeDtmfCodes(all, DecodeDtmfCodes(all));
  EXPECT_EQ(all.Image, before);
}

}  // namespace
}  // namespace kx7q

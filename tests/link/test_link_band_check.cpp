// The band check between a safe write's backup and its write, and the hook
// that lets a fleet fit the code plug to each radio before it is written.
#include <gtest/gtest.h>

#include <cstring>

#include "SafeBench.h"
#include "i18n/Language.h"
#include "link/BandCheck.h"
#include "settings/RadioInformation.h"

namespace kx7q {
namespace {

using test::RadioOnBand;
using test::SafeBench;

constexpr const char* kUhf400 = "ROZ-KX-7Q(UHF) 400 - 520MHz";
constexpr const char* kUhf320 = "ROZ-KX-7Q(UHF) 320 - 400MHz";
constexpr const char* kVhf134 = "ROZ-KX-7Q(VHF) 134 - 174MHz";
constexpr const char* kVhf200 = "ROZ-KX-7Q(VHF) 200 - 260MHz";

// Looks up the English default text for the status's key and fills in its arguments. A key with no
// default comes back unchanged.
std::string English(const Status& m) {
  for (const MessageDefault& d : MessageDefaults())
    if (m.key == d.key) return FillArgs(d.english, m.args);
  return m.key;
}

TEST(BandCheck, NamesBothSidesAndTellsTheVariantsApart) {
  TMacList registry;
  TFrqList bands;
  TALL all;
  FillBandList(bands);
  FillRegistry(registry, all);
  struct Case {
    std::uint8_t radio, plug;
    BandMatch match;
    const char* radioText;
    const char* plugText;
  };
  // In these cases 0xF0 and 0xF1 name VHF bands and 0xF2 and 0xF3 name UHF bands. Each pair is
  // Same, OtherBand or OtherVariant.
  const Case cases[] = {
      {0xF3, 0xF3, BandMatch::Same, kUhf400, kUhf400},
      {0xF0, 0xF3, BandMatch::OtherVariant, kVhf134, kUhf400},
      {0xF3, 0xF1, BandMatch::OtherVariant, kUhf400, kVhf200},
      {0xF2, 0xF3, BandMatch::OtherBand, kUhf320, kUhf400},
      {0xF1, 0xF0, BandMatch::OtherBand, kVhf200, kVhf134},
      // An erased band code is not taken for the fourth band (as NameOf would).
      {0xFF, 0xF3, BandMatch::OtherBand, "QMV4 0xFF", kUhf400},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.radioText);
    const BandComparison got = CompareBands(registry, bands, "QMV4", c.radio, c.plug);
    EXPECT_EQ(got.match, c.match);
    EXPECT_EQ(got.radio, c.radioText);
    EXPECT_EQ(got.plug, c.plugText);
  }
}

TEST(BandCheck, RadioOfTheOtherVariantIsNeverWritten) {
  // The loop runs with the answer set to No and then to Yes. For the other variant no question is
  // asked, so neither answer can lead to a write.
  for (bool answer : {false, true}) {  // not asked, so not even a Yes writes it
    // A VHF radio, while the bench's plug is for UHF 400 - 520MHz, as the message below shows.
    SafeBench s({true, true}, {}, LinkDirection::Write, RadioOnBand(0xF0));
    s.bench.view.allowBandChange = answer;
    int hookCalls = 0;
    // The hook counts its calls; a refused write must never reach it.
    s.beforeWrite = [&](const TALL&, TALL&) { ++hookCalls; return Status::Ok(); };
    const RadioMemory before = s.bench.radio.Memory();
    s.ShowAndOk();
    s.bench.Run(30000);

    EXPECT_EQ(s.bench.view.messages, std::vector<std::string>{"BandOtherVariant"});
    EXPECT_EQ(English(s.bench.view.last),
              "The radio is ROZ-KX-7Q(VHF) 134 - 174MHz; the code plug is for ROZ-KX-7Q(UHF) 400 - 520MHz. "
              "Nothing was written.");
    // The backup is still made before the refusal, and the detail names it.
    EXPECT_NE(s.Detail().find("/backups/1.dat"), std::string::npos);
    EXPECT_TRUE(s.bench.view.questions.empty());
    EXPECT_EQ(hookCalls, 0);
    // The backup's read is all that went on the line: no wake-up for a write.
    EXPECT_EQ(s.bench.port.Wire(), test::CompleteReadBytes());
    EXPECT_EQ(s.bench.radio.BlocksWritten(), 0);
    EXPECT_EQ(s.bench.radio.Memory(), before);
    EXPECT_EQ(s.sequence->Result().outcome, WriteOutcome::RefusedBand);
    EXPECT_EQ(s.sequence->Result().radioBand, kVhf134);
    EXPECT_FALSE(s.sequence->Succeeded());
    EXPECT_TRUE(s.bench.view.finishedAt);
  }
}

TEST(BandCheck, AnotherBandOfTheSameVariantIsWrittenOnlyWhenTheUserSaysYes) {
  struct Case {
    bool answer;
    const char* message;
    WriteOutcome outcome;
    int written;
  };
  // With No nothing is written. With Yes all 52 blocks are written and verified.
  const Case cases[] = {
      {false, "BandChangeRefused", WriteOutcome::RefusedBand, 0},
      {true, "WriteVerified", WriteOutcome::Verified, 52},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    SafeBench s({true, true}, {}, LinkDirection::Write, RadioOnBand(0xF2));
    s.bench.view.allowBandChange = c.answer;
    const RadioMemory before = s.bench.radio.Memory();
    s.ShowAndOk();
    s.bench.Run(30000);

    ASSERT_EQ(s.bench.view.questions.size(), 1u);
    EXPECT_EQ(English(s.bench.view.questions[0]),
              "The radio is ROZ-KX-7Q(UHF) 320 - 400MHz; the code plug is for ROZ-KX-7Q(UHF) 400 - 520MHz. "
              "Write it and change the radio's band?");
    EXPECT_EQ(s.bench.view.messages, std::vector<std::string>{c.message});
    EXPECT_EQ(s.sequence->Result().outcome, c.outcome);
    EXPECT_EQ(s.bench.radio.BlocksWritten(), c.written);
    if (c.written == 0) {
      EXPECT_EQ(s.bench.radio.Memory(), before);
      EXPECT_EQ(s.bench.port.Wire(), test::CompleteReadBytes());
    } else {
      // After the write, the radio's band code is the plug's code, 0xF3.
      EXPECT_EQ(s.bench.radio.Memory()[kBandCodeAddress], 0xF3);
    }
  }
}

void PutSerial(std::uint8_t* at, const char* text) {
  // Fills the whole serial field with spaces, then copies the text over its start without a
  // terminator. The text must fit in kSerialNumberLength.
  std::memset(at, ' ', kSerialNumberLength);
  std::memcpy(at, text, std::strlen(text));
}

TEST(WriteHook, FitsTheCodePlugToTheRadioAndTheResultTellsWhatHappened) {
  RadioMemory memory = RadioOnBand();
  PutSerial(&memory[kSerialNumberAddress], "SN0001");
  SafeBench s({true, true}, {}, LinkDirection::Write, memory);
  PutSerial(s.bench.all.RadioPtr(kSerialNumberAddress), "PLUG");
  // The hook gets the radio's memory as read for the backup and the plug about to be written. It
  // copies the radio's serial number over the plug's, so "PLUG" never reaches the radio.
  s.beforeWrite = [](const TALL& radio, TALL& plug) {
    std::copy_n(radio.RadioPtr(kSerialNumberAddress), kSerialNumberLength, plug.RadioPtr(kSerialNumberAddress));
    return Status::Ok();
  };
  s.ShowAndOk();
  s.bench.Run(30000);

  ASSERT_EQ(s.bench.view.messages, std::vector<std::string>{"WriteVerified"});
  const RadioMemory after = s.bench.radio.Memory();
  // Only the six characters of "SN0001" are compared; the rest of the field is spaces.
  EXPECT_EQ(std::string(after.begin() + kSerialNumberAddress, after.begin() + kSerialNumberAddress + 6), "SN0001");
  const SequenceResult& r = s.sequence->Result();
  EXPECT_EQ(r.outcome, WriteOutcome::Verified);
  EXPECT_EQ(r.serialBefore, "SN0001");
  EXPECT_EQ(r.serialAfter, "SN0001");
  EXPECT_EQ(r.radioBand, kUhf400);
  EXPECT_EQ(r.backupPath, "/backups/1.dat");
}

TEST(WriteHook, RefusalStopsBeforeTheWakeUp) {
  SafeBench s({true, true});
  // A failing hook stops the sequence. Its reason is shown, followed by the backup line, and only
  // the backup's read reaches the line.
  s.beforeWrite = [](const TALL&, TALL&) { return Status::Fail("FileError", "no serial number left"); };
  const RadioMemory before = s.bench.radio.Memory();
  s.ShowAndOk();
  s.bench.Run(30000);
  EXPECT_EQ(s.bench.view.messages, std::vector<std::string>{"FileError"});
  EXPECT_EQ(s.Detail(), "no serial number left\nThe radio's previous memory is kept in the backup /backups/1.dat");
  EXPECT_EQ(s.bench.port.Wire(), test::CompleteReadBytes());
  EXPECT_EQ(s.bench.radio.Memory(), before);
  EXPECT_EQ(s.sequence->Result().outcome, WriteOutcome::Failed);
}

}  // namespace
}  // namespace kx7q

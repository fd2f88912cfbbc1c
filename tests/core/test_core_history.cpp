// The history of changes: steps, undo and redo of exactly the changed bytes,
// the saved state that Modified follows, the bound, typing joined into one
// step, and the texts the menu shows for a step.
#include <gtest/gtest.h>

#include "channels/ChannelSteps.h"
#include "core/EditHistory.h"
#include "i18n/IniFile.h"
#include "i18n/Language.h"
#include "i18n/StepTexts.h"

namespace kx7q {
namespace {

const StepLabel kSquelch{"StepField", {{"Squelch level", "fOptFun", "L1.Caption"}}};
const StepLabel kSerial{"StepField", {{"Serial Number", "fInfoMsg", "lSerial.Caption"}}};

struct HistoryFixture {
  TALL all;
  EditHistory history{EditHistory::kDefaultBound};
  int notified = 0;

  HistoryFixture() {
    all.Image.fill(0xFF);
    history.Reset(all, true);  // a new code plug
    history.changed = [this] { ++notified; };
  }
  // One change of one byte as a window makes it.
  bool Change(int offset, std::uint8_t value, const StepLabel& label = kSquelch, int channel = 0,
              bool typing = false) {
    history.Begin(all);
    all.Image[static_cast<std::size_t>(offset)] = value;
    return history.End(all, label, channel, typing);
  }
  std::uint8_t At(int offset) const { return all.Image[static_cast<std::size_t>(offset)]; }
};

TEST(EditHistory, UndoAndRedoPutBackTheBytesAndMoveToTheChannel) {
  HistoryFixture f;
  f.all.CurrentChannel = 1;
  ASSERT_TRUE(f.Change(40, 0x12, ChannelFieldStep(ChannelField::RxFreq, 3), 3));
  EXPECT_TRUE(f.all.Modified);
  f.all.CurrentChannel = 9;

  const HistoryStep* undone = f.history.Undo(f.all);
  ASSERT_NE(undone, nullptr);
  EXPECT_EQ(f.At(40), 0xFF);
  EXPECT_EQ(f.all.CurrentChannel, 3);
  EXPECT_FALSE(f.all.Modified);  // back where the (new) code plug started
  EXPECT_EQ(f.history.NextUndo(), nullptr);
  ASSERT_NE(f.history.NextRedo(), nullptr);

  f.all.CurrentChannel = 9;
  ASSERT_NE(f.history.Redo(f.all), nullptr);
  EXPECT_EQ(f.At(40), 0x12);
  EXPECT_EQ(f.all.CurrentChannel, 3);
  EXPECT_TRUE(f.all.Modified);
  EXPECT_EQ(f.history.Redo(f.all), nullptr);
}

TEST(EditHistory, StepWithoutChannelLeavesTheCurrentChannel) {
  HistoryFixture f;
  f.all.CurrentChannel = 7;
  f.Change(300, 3);
  f.history.Undo(f.all);
  EXPECT_EQ(f.all.CurrentChannel, 7);
}

TEST(EditHistory, UndoTouchesOnlyTheBytesOfItsStep) {
  HistoryFixture f;
  f.Change(40, 0x12);
  // A change the history does not hold (a write stamps its date).
  f.all.Image[400] = 0x77;
  f.history.Undo(f.all);
  EXPECT_EQ(f.At(40), 0xFF);
  EXPECT_EQ(f.At(400), 0x77);
  f.history.Redo(f.all);
  EXPECT_EQ(f.At(40), 0x12);
  EXPECT_EQ(f.At(400), 0x77);
}

// The password block and its switch are no part of a data file: changing them
// leaves Modified as it was, undone or not.
TEST(EditHistory, PasswordStepsAreUndoneWithoutTouchingModified) {
  for (bool modified : {false, true}) {
    HistoryFixture f;
    f.all.Modified = modified;
    f.history.Begin(f.all);
    f.all.SetNewPassword = true;
    f.all.Image[3] = '7';
    ASSERT_TRUE(f.history.End(f.all, kSquelch, 0));
    EXPECT_EQ(f.all.Modified, modified);
    f.history.Undo(f.all);
    EXPECT_FALSE(f.all.SetNewPassword);
    EXPECT_EQ(f.At(3), 0xFF);
    EXPECT_EQ(f.all.Modified, modified);
    f.history.Redo(f.all);
    EXPECT_TRUE(f.all.SetNewPassword);
    EXPECT_EQ(f.all.Modified, modified);
  }
}

TEST(EditHistory, NestedChangesMakeOneStepAndNoChangeMakesNone) {
  HistoryFixture f;
  f.history.Begin(f.all);
  EXPECT_TRUE(f.history.Recording());
  for (int i = 0; i < 4; ++i) EXPECT_FALSE(f.Change(32 + 16 * i, 0x10));  // inner: no step of their own
  ASSERT_TRUE(f.history.End(f.all, PasteChannelsStep(1, 4), 1));
  EXPECT_EQ(f.history.Size(), 1u);
  f.history.Undo(f.all);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(f.At(32 + 16 * i), 0xFF);

  EXPECT_FALSE(f.Change(40, 0xFF));  // the byte already held it
  EXPECT_EQ(f.history.NextUndo(), nullptr);
  EXPECT_NE(f.history.NextRedo(), nullptr);  // nothing recorded, so nothing dropped
}

TEST(EditHistory, NewStepDropsTheUndoneOnes) {
  HistoryFixture f;
  f.Change(40, 1);
  f.Change(41, 2);
  f.history.Undo(f.all);
  f.Change(42, 3);
  EXPECT_EQ(f.history.NextRedo(), nullptr);
  EXPECT_EQ(f.history.Size(), 2u);
  f.history.Undo(f.all);
  f.history.Undo(f.all);
  EXPECT_EQ(f.At(40), 0xFF);
  EXPECT_EQ(f.At(41), 0xFF);
  EXPECT_EQ(f.At(42), 0xFF);
}

// Modified after a sequence of actions; 's' saves, 'e' edits, 'u' undoes, 'r' redoes.
TEST(EditHistory, ModifiedFollowsTheSavedState) {
  struct Case {
    const char* actions;
    bool modified;
  };
  const Case cases[] = {
      {"e", true},       {"es", false},    {"esu", true},     {"esur", false},  {"eseu", false},
      {"eseur", true},   {"eeusu", true},  {"eeusur", false}, {"esuue", true},  {"esueu", true},
      {"eu", false},     {"euu", false},
  };
  for (const Case& c : cases) {
    HistoryFixture f;
    int next = 16;
    for (const char* a = c.actions; *a != '\0'; ++a) {
      switch (*a) {
        case 's':
          f.all.Modified = false;  // as a successful save leaves it
          f.history.MarkSaved(f.all);
          break;
        case 'e': f.Change(next++, 0x42); break;
        case 'u': f.history.Undo(f.all); break;
        case 'r': f.history.Redo(f.all); break;
      }
    }
    EXPECT_EQ(f.all.Modified, c.modified) << c.actions;
  }
}

TEST(EditHistory, ResetEmptiesTheHistory) {
  HistoryFixture f;
  f.Change(40, 1);
  f.Change(41, 2);
  f.history.Undo(f.all);

  // A completed read: nothing saved yet, and undoing a later edit keeps Modified.
  f.history.Reset(f.all, false);
  EXPECT_EQ(f.history.NextUndo(), nullptr);
  EXPECT_EQ(f.history.NextRedo(), nullptr);
  f.all.Modified = true;
  f.Change(50, 5);
  f.history.Undo(f.all);
  EXPECT_TRUE(f.all.Modified);

  // New or Open: the code plug as it is counts as saved.
  f.history.Reset(f.all, true);
  f.all.Modified = false;
  f.Change(50, 6);
  f.history.Undo(f.all);
  EXPECT_FALSE(f.all.Modified);
}

TEST(EditHistory, BoundDropsTheOldestSteps) {
  HistoryFixture f;
  f.history = EditHistory(3);
  f.history.MarkSaved(f.all);
  for (int i = 0; i < 5; ++i) f.Change(16 + i, 0x42);
  EXPECT_EQ(f.history.Size(), 3u);
  while (f.history.Undo(f.all) != nullptr) {
  }
  EXPECT_EQ(f.At(16), 0x42);  // beyond the bound
  EXPECT_EQ(f.At(17), 0x42);
  EXPECT_EQ(f.At(18), 0xFF);
  EXPECT_TRUE(f.all.Modified);  // the saved bytes are out of reach
}

TEST(EditHistory, TypingIntoOneFieldIsOneStep) {
  HistoryFixture f;
  f.Change(20, 'A', kSerial, 0, true);
  f.Change(21, 'B', kSerial, 0, true);
  f.Change(22, 'C', kSerial, 0, true);
  EXPECT_EQ(f.history.Size(), 1u);
  f.Change(300, 1);  // another field: a step of its own
  f.Change(23, 'D', kSerial, 0, true);
  EXPECT_EQ(f.history.Size(), 3u);
  f.history.Undo(f.all);
  f.history.Undo(f.all);
  f.history.Undo(f.all);
  EXPECT_EQ(f.At(20), 0xFF);
  EXPECT_EQ(f.At(22), 0xFF);

  // After an undo, or a save, typing starts a new step.
  HistoryFixture g;
  g.Change(20, 'A', kSerial, 0, true);
  g.history.MarkSaved(g.all);
  g.all.Modified = false;
  g.Change(21, 'B', kSerial, 0, true);
  EXPECT_EQ(g.history.Size(), 2u);
  g.history.Undo(g.all);
  EXPECT_FALSE(g.all.Modified);
}

TEST(EditHistory, TypingBackToTheStartLeavesNoStep) {
  HistoryFixture f;
  f.Change(20, 'A', kSerial, 0, true);
  f.Change(20, 0xFF, kSerial, 0, true);
  EXPECT_EQ(f.history.NextUndo(), nullptr);
  EXPECT_FALSE(f.all.Modified);
}

TEST(EditHistory, EveryChangeOfTheHistoryIsAnnounced) {
  HistoryFixture f;
  f.Change(20, 1);
  f.history.Undo(f.all);
  f.history.Redo(f.all);
  f.history.MarkSaved(f.all);
  f.history.Reset(f.all, true);
  EXPECT_EQ(f.notified, 5);
  f.Change(20, 1);  // no change: no announcement
  EXPECT_EQ(f.notified, 5);
}

TEST(EditHistory, WholeImageReplacedIsOneStep) {
  HistoryFixture f;
  const PlugState before = CaptureState(f.all);
  f.all.Image.fill(0x00);
  ASSERT_TRUE(f.history.Record(f.all, before, {"StepImport", {{"radio.csv", {}, {}}}}, 0));
  f.history.Undo(f.all);
  EXPECT_EQ(f.all.Image, before.Image);
}

TEST(StepTexts, LabelsReadInTheLanguageOfTheMenu) {
  const TLanguage english;
  const IniFile none;
  const IniFile chinese = IniFile::FromText(
      "[Language]\nStepChannelField=%1 / %2\nUndoStep=Back: %1\n"
      "[fChInfo]\nBColText.1=RX-F\n[fOptFun]\nL1.Caption=&SQL\n");
  struct Case {
    StepLabel label;
    const IniFile* file;
    std::string text;
  };
  const Case cases[] = {
      {ChannelFieldStep(ChannelField::RxFreq, 3), &none, "RX Frequency, channel 3"},
      {ChannelFieldStep(ChannelField::Epilogue, 16), &none, "Epilogue, channel 16"},
      {PasteChannelsStep(2, 4), &none, "Paste 4 Channels"},
      {PasteChannelsStep(5, 1), &none, "Paste Channel 5"},
      {DeleteChannelsStep({3, 4}), &none, "Delete 2 Channels"},
      {DeleteChannelsStep({9}), &none, "Delete Channel 9"},
      {kSquelch, &none, "Squelch level"},
      // The field's caption as the language file names it, without its accelerator.
      {ChannelFieldStep(ChannelField::RxFreq, 3), &chinese, "RX-F, channel 3"},
      {kSquelch, &chinese, "SQL"},
  };
  for (const Case& c : cases) EXPECT_EQ(StepText(c.label, english, *c.file), c.text) << c.text;

  TLanguage local;
  local.Load(chinese);
  EXPECT_EQ(StepText(ChannelFieldStep(ChannelField::RxFreq, 3), local, chinese), "RX-F / 3");
  EXPECT_EQ(StepMenuText("UndoStep", kSquelch, local, chinese), "Back: SQL");
  EXPECT_EQ(StepMenuText("RedoStep", PasteChannelsStep(1, 4), english, none), "&Redo Paste 4 Channels");
}

TEST(StepTexts, FillArgumentsLeavesOtherPercentSignsAlone) {
  EXPECT_EQ(FillArguments("%2 before %1", {"a", "b"}), "b before a");
  EXPECT_EQ(FillArguments("100% %1 %3", {"x"}), "100% x ");
  EXPECT_EQ(FillArguments("%", {}), "%");
}

}  // namespace
}  // namespace kx7q

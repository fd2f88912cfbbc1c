// The safe write's checks between its sessions: the backup kept, the band
// compared, the read back compared; and the words its messages are made of.
#include <algorithm>
#include <cstdio>

#include "compare/CodePlugDiff.h"
#include "core/ImageDefaults.h"
#include "i18n/Language.h"
#include "link/BandCheck.h"
#include "link/LinkSequence.h"
#include "settings/RadioInformation.h"

namespace kx7q {
namespace {

std::string Trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::string SerialOf(const TALL& all) { return Trimmed(SerialNumberText(all)); }

// The channels and settings that differ, as "Channel Information 3: RX
// Frequency: 433.00000 -> 433.00125" (what was sent, then what the radio holds).
std::vector<std::string> DifferingFields(const TALL& sent, const TALL& stored) {
  std::vector<std::string> names;
  for (const FieldDifference& d : DiffCodePlugs(sent, stored)) {
    std::string name = d.window;
    if (d.channel > 0) name += " " + std::to_string(d.channel);
    names.push_back(name + ": " + d.caption + ": " + d.first + " -> " + d.second);
  }
  return names;
}

// The differing 8-byte blocks by radio address, for bytes no field shows.
std::vector<std::string> DifferingBlocks(const TALL& sent, const TALL& stored) {
  std::vector<std::string> names;
  for (int a = 0; a < kWriteSize; a += kBlockSize) {
    if (std::equal(sent.RadioPtr(a), sent.RadioPtr(a) + kBlockSize, stored.RadioPtr(a))) continue;
    char name[32];
    std::snprintf(name, sizeof name, "0x%03X-0x%03X", a, a + kBlockSize - 1);
    names.emplace_back(name);
  }
  return names;
}

}  // namespace

// The radio's memory exactly as it came, with the model of its identification.
Status LinkSequence::KeepBackup() {
  backup_ = scratch_;
  std::copy(engine_->ReadData().begin(), engine_->ReadData().end(), backup_.RadioPtr(0));
  result_.serialBefore = SerialOf(backup_);
  if (!setup_.keepBackup) return Status::Fail("FileError", "no backups folder");
  TALL radio = backup_;
  const Status kept = setup_.keepBackup(radio, result_.backupPath);
  if (!kept) result_.backupPath.clear();
  Note(kept ? "backup " + result_.backupPath : "backup failed: " + kept.key + " " + kept.detail);
  return kept;
}

// The radio's band code (from the backup) against the one the write would
// put there. The other hardware is never written; another band of the same
// hardware only when the user says so.
Status LinkSequence::CheckBand() {
  const std::uint8_t radioCode = backup_.Radio(kBandCodeAddress);
  const BandComparison c =
      CompareBands(ctx_.registry, ctx_.bands, ctx_.all.ModelCode, radioCode, ctx_.bands.CodeOf(ctx_.all.BandText));
  result_.radioBand = c.radio;
  Note("band: radio " + c.radio + ", code plug " + c.plug);
  if (c.match == BandMatch::Same) return Status::Ok();
  const std::vector<std::string> names{c.radio, c.plug};
  if (c.match == BandMatch::OtherVariant) return {"BandOtherVariant", Closing(), {}, names};
  Enter(SequenceState::Asking);
  const bool allowed = view_.AllowBandChange({"BandChangeQuestion", {}, {}, names});
  Note(allowed ? "band change allowed" : "band change refused");
  if (allowed) return Status::Ok();
  return {"BandChangeRefused", Closing(), {}, names};
}

void LinkSequence::CompareAndConclude() {
  // Only the written addresses count: both plugs share everything else.
  TALL stored = scratch_;
  std::copy(engine_->ReadData().begin(), engine_->ReadData().end(), stored.RadioPtr(0));
  result_.serialAfter = SerialOf(stored);
  TALL sent = stored;
  std::copy(sent_.begin(), sent_.end(), sent.RadioPtr(0));
  bool same = std::all_of(blockSent_.begin(), blockSent_.end(), [](bool b) { return b; }) &&
              std::equal(sent.RadioPtr(0), sent.RadioPtr(kWriteSize), stored.RadioPtr(0));
  if (same) {
    Conclude();
    return;
  }
  std::vector<std::string> names = DifferingFields(sent, stored);
  if (names.empty()) names = DifferingBlocks(sent, stored);
  names.push_back(Closing());
  Report(Status::Fail("VerifyError", Join(names)));
}

// The outcome is known: kept for whoever asks before the view hears of it.
void LinkSequence::Settle(WriteOutcome outcome, const Status& message) {
  result_.outcome = outcome;
  result_.message = message;
  if (result_.serialAfter.empty() && blocksSent_ > 0 && outcome == WriteOutcome::Written) {
    TALL sent = ctx_.all;
    std::copy(sent_.begin(), sent_.end(), sent.RadioPtr(0));
    result_.serialAfter = SerialOf(sent);
  }
}

// A session's failure message as the user needs it here.
Status LinkSequence::Annotated(const Status& m) const {
  const std::string why = Why(m);
  const std::string said = Join({Text(m.key), why});
  if (!Several()) return Status::Fail(m.key, Join({why, Closing()}));
  switch (Phase()) {
    case LinkPhase::Read:
    case LinkPhase::Backup: return Status::Fail(m.key, Join({why, Closing()}));
    case LinkPhase::Write:
      if (blocksSent_ == 0) return Status::Fail(m.key, Join({why, Closing()}));
      return Status::Fail("WriteStopped", Join({said, Closing()}));
    case LinkPhase::Verify: return Status::Fail("NotVerified", Join({said, Closing()}));
  }
  return m;
}

// The reason a session gave, in words: its reason text with the arguments
// filled in, or its plain detail.
std::string LinkSequence::Why(const Status& m) const {
  return m.reason.empty() ? m.detail : Join({FillArgs(Text(m.reason), m.args), m.detail});
}

std::string LinkSequence::Text(std::string_view key) const {
  if (setup_.text) return setup_.text(key);
  for (const MessageDefault& d : MessageDefaults())
    if (key == d.key) return d.english;
  return std::string(key);
}

std::string LinkSequence::Closing() const {
  std::vector<std::string> lines;
  if (!result_.backupPath.empty()) lines.push_back(Text("BackupFile") + " " + result_.backupPath);
  if (!setup_.tracePath.empty()) lines.push_back(Text("TraceFile") + " " + setup_.tracePath);
  return Join(lines);
}

std::string LinkSequence::Join(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) {
    if (line.empty()) continue;
    if (!text.empty()) text += '\n';
    text += line;
  }
  return text;
}

}  // namespace kx7q

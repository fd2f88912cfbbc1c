/*
 * Builds the memories of a box of virtual radios and routes the PC's bytes to the one on the
 * cable. Receive refuses while no radio is on, during the silence after a take-off, and once for
 * the first ask after it; otherwise it passes the bytes to the current radio. When that radio
 * reports a session end, SessionEnded records the session and decides from what was written and
 * served whether the radio is taken off. Taking off moves current_, starts the silence and resets
 * the per-radio state.
 */
#include "link/VirtualFleet.h"

#include <algorithm>
#include <cstdio>

#include "link/LinkEngine.h"
#include "link/VirtualRadioSetup.h"
#include "settings/RadioInformation.h"

namespace kx7q {

std::string OtherVariantBand(const TMacList& registry, const std::string& band) {
  const TMacType* own = ModelOfBand(registry, band);
  // Registry order decides: the first model other than band's own with a default band; when band
  // names no model, the first model with one.
  for (int i = 0; i < registry.Count(); ++i) {
    const TMacType* model = registry.Get(i);
    if (model != own && !model->DefaultBand.empty()) return model->DefaultBand;
  }
  return {};
}

RadioMemory FleetRadioMemory(const TMacList& registry, const TFrqList& bands, const VirtualFleetSetup& setup,
                             int number) {
  std::string band = setup.band;
  // oddBand 0 never matches, since numbers start at 1; without another variant the band stays.
  if (number == setup.oddBand) {
    const std::string other = OtherVariantBand(registry, band);
    if (!other.empty()) band = other;
  }
  const TMacType* model = ModelOfBand(registry, band);
  // An unknown band falls back to the registry's first model.
  RadioMemory memory = NewRadioMemory(registry, bands, model ? *model : *registry.Get(0), band, true);
  char serial[kSerialNumberLength + 1];
  std::snprintf(serial, sizeof serial, "SN-%04d", number);
  // The field is blanked first so it ends in spaces: number 7 gives "SN-0007" followed by spaces,
  // with no terminating zero copied.
  std::fill_n(memory.begin() + kSerialNumberAddress, kSerialNumberLength, ' ');
  std::copy_n(serial, std::char_traits<char>::length(serial), memory.begin() + kSerialNumberAddress);
  return memory;
}

VirtualFleet::VirtualFleet(const RadioMemory& memory, RadioFaults faults) {
  radios_.emplace_back(memory, std::move(faults));
}

VirtualFleet::VirtualFleet(std::vector<RadioMemory> memories, const RadioFaults& faults, int faultRadio) {
  for (std::size_t i = 0; i < memories.size(); ++i) {
    // faultRadio 0 gives every radio the faults; faultRadio 2 gives them only to the second, the
    // rest get default RadioFaults.
    const bool faulty = faultRadio == 0 || faultRadio == static_cast<int>(i) + 1;
    radios_.emplace_back(memories[i], faulty ? faults : RadioFaults{});
  }
}

// Clamped so it still names the last radio once current_ has moved past the end.
const VirtualRadio& VirtualFleet::OnCable() const { return radios_[std::min(current_, radios_.size() - 1)]; }

VirtualRadio::Answer VirtualFleet::Receive(const std::uint8_t* data, std::size_t size, long long now) {
  // The first ask after a take-off only sets askedInVain_ and gets nothing, as does any ask during
  // the silence; the initial true lets the first radio answer at once.
  if (current_ >= radios_.size() || now < silentUntil_ || !askedInVain_) {
    askedInVain_ = true;
    return {};
  }
  VirtualRadio::Answer answer = radios_[current_].Receive(data, size);
  if (answer.sessionEnded) SessionEnded(now);
  return answer;
}

// A single radio stays on the cable for ever; a fleet's radio is taken off
// once the programmer has read it back after writing it, or asks after it
// again (a bare wake-up and identification) when it has read it already.
void VirtualFleet::SessionEnded(long long now) {
  const VirtualRadio& radio = radios_[current_];
  // Written counts only this session: 40 blocks written in all with 25 before gives 15.
  last_ = {static_cast<int>(current_) + 1, radio.BlocksServed(), radio.BlocksWritten() - writtenBefore_};
  writtenBefore_ = radio.BlocksWritten();
  // A single radio is recorded but never taken off.
  if (radios_.size() == 1) return;
  bool takenOff = false;
  if (last_.written > 0) {
    wasWritten_ = true;
  } else if (last_.served >= kReadBlocks) {
    takenOff = wasWritten_;
    wasRead_ = true;
  } else if (last_.served == 0) {
    takenOff = wasRead_;
  }
  if (!takenOff) return;
  ++current_;
  // The next radio answers only after this second and after one unanswered ask.
  silentUntil_ = now + kTakeOffSilenceNanos;
  askedInVain_ = false;
  writtenBefore_ = 0;
  wasWritten_ = wasRead_ = false;
}

}  // namespace kx7q

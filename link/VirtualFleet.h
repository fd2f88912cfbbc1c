#pragma once
// A box of virtual radios on one cable, one after another, as a dealer
// programs them: the first radio answers; once the programmer is done with
// it (its verify read after a write, or, for a radio that was not written, the
// first "are you still there?" after a read) it is taken off the cable, the
// line stays silent for a second, and the next one answers, though never
// before the programmer has asked once in vain: a programmer that asks every
// second sees the gap between two radios whatever its timers' jitter. After
// the last radio nothing answers.
//
// kx7q-sim --radios N, Setup / Virtual Radio and the fleet tests use it.

#include <string>
#include <vector>

#include "core/Registry.h"
#include "link/VirtualRadio.h"

namespace kx7q {

constexpr long long kTakeOffSilenceNanos = 1000000000LL;  // a second between two radios

struct VirtualFleetSetup {
  int radios = 1;
  std::string band = "400 - 520MHz";  // every radio's band but the odd one
  int oddBand = 0;                    // 1-based: this radio is of the other variant; 0: none
  int faultRadio = 0;                 // 1-based: the faults apply to this radio only; 0: to every radio
};

// The band of the other variant than band's (UHF <-> VHF): the other model's
// default band. Empty when the registry has no other model.
std::string OtherVariantBand(const TMacList& registry, const std::string& band);

// The memory of radio `number` (1-based): a new code plug of its band with the
// example channels and its own serial number, "SN-0001" upwards.
RadioMemory FleetRadioMemory(const TMacList& registry, const TFrqList& bands, const VirtualFleetSetup& setup,
                             int number);

class VirtualFleet {
 public:
  // One radio of the given memory (the plain virtual radio).
  VirtualFleet(const RadioMemory& memory, RadioFaults faults);
  VirtualFleet(std::vector<RadioMemory> memories, const RadioFaults& faults, int faultRadio);

  // Bytes from the PC at monotonic time now (nanoseconds); the answer of the
  // radio on the cable, or nothing while none is.
  VirtualRadio::Answer Receive(const std::uint8_t* data, std::size_t size, long long now);

  int Count() const { return static_cast<int>(radios_.size()); }
  // The radio on the cable, 1-based; Count() + 1 once all have been taken off.
  int Current() const { return current_ + 1; }
  const VirtualRadio& Radio(int number) const { return radios_.at(static_cast<std::size_t>(number - 1)); }
  // The radio on the cable, or the last one once all have gone.
  const VirtualRadio& OnCable() const;

  struct Session {
    int radio = 0;  // 1-based
    int served = 0;
    int written = 0;
  };
  // The session that ended last.
  const Session& LastSession() const { return last_; }

 private:
  void SessionEnded(long long now);

  std::vector<VirtualRadio> radios_;
  std::size_t current_ = 0;
  long long silentUntil_ = 0;
  bool askedInVain_ = true;  // since the last radio was taken off
  int writtenBefore_ = 0;  // blocks the radio on the cable had written before this session
  bool wasWritten_ = false;
  bool wasRead_ = false;
  Session last_;
};

}  // namespace kx7q

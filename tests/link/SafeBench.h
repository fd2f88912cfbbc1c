#pragma once
// A write sequence (backup, write, verify) on the link bench: the virtual
// radio on a fake clock, backups kept in memory, a trace in a string.

#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "LinkHarness.h"

namespace kx7q::test {

struct Kept {
  std::string path;
  RadioMemory memory;
  std::string model;
};

// The pattern radio on the code plug's band (UHF 400 - 520MHz), or on another.
inline RadioMemory RadioOnBand(std::uint8_t bandCode = 0xF3) {
  RadioMemory m = PatternMemory();
  m[kBandCodeAddress] = bandCode;
  return m;
}

// A write sequence on the bench; backups are kept in memory.
struct SafeBench {
  explicit SafeBench(SafeWriteOptions safe, RadioFaults faults = {}, LinkDirection direction = LinkDirection::Write,
                     RadioMemory memory = RadioOnBand())
      : bench(direction, std::move(faults), memory), trace(traceText, [this] { return bench.timers.now; }) {
    SequenceSetup setup;
    setup.safe = safe;
    setup.keepBackup = [this](TALL& radio, std::string& path) {
      if (!keepResult) return keepResult;
      path = "/backups/" + std::to_string(kept.size() + 1) + ".dat";
      Kept k{path, {}, radio.ModelCode};
      std::copy_n(radio.RadioPtr(0), kRadioSize, k.memory.begin());
      kept.push_back(k);
      return Status::Ok();
    };
    setup.trace = &trace;
    setup.tracePath = tracePath;
    setup.beforeWrite = [this](const TALL& radio, TALL& plug) { return beforeWrite ? beforeWrite(radio, plug) : Status::Ok(); };
    sequence = std::make_unique<LinkSequence>(
        direction,
        LinkContext{bench.all, bench.registry, bench.bands, [this] { return bench.nowText; },
                    [this] { return bench.random04; }},
        bench.port, bench.timers, bench.view, setup);
    bench.sequence = sequence.get();
  }

  void ShowAndOk() {
    sequence->Show(bench.all.PortName);
    bench.Run(100);
    sequence->Ok();
  }
  // Runs until the condition holds (in steps of 1 ms of fake time, 20 s at most).
  void RunUntil(const std::function<bool()>& condition) {
    for (int ms = 0; ms < 20000 && !condition(); ++ms) bench.Run(1);
    ASSERT_TRUE(condition());
  }
  std::string Detail() const { return bench.view.details.empty() ? "" : bench.view.details.back(); }

  LinkBench bench;
  std::ostringstream traceText;
  LinkTrace trace;
  std::string tracePath;
  Status keepResult = Status::Ok();
  BeforeWriteFn beforeWrite;
  std::vector<Kept> kept;
  std::unique_ptr<LinkSequence> sequence;
};

// The PC's bytes of a complete write of the code plug as it stands.
inline Bytes WriteBytes(const TALL& all) {
  Bytes b = HandshakeBytes(0x63);
  for (int a = 0; a < kWriteSize; a += 8) {
    b.insert(b.end(), {'W', static_cast<std::uint8_t>(a >> 8), static_cast<std::uint8_t>(a & 0xFF), 8});
    b.insert(b.end(), all.RadioPtr(a), all.RadioPtr(a) + 8);
  }
  b.push_back('E');
  return b;
}

}  // namespace kx7q::test

// The read and write protocols driven by the fuzzer: radio bytes (from the
// virtual radio, from nowhere, or made up, with any delay), timer expiries,
// line errors, a vanished port, a port that refuses, Ok and Cancel, in any
// order. While a message box is up its nested event loop delivers the line's
// and the timers' events too, but not Ok or Cancel: the box is modal, so the
// dialog's buttons cannot be pressed, as in the window. Time is fake; timers
// fire in the order they fall due.
//
// Properties: a read that has not completed leaves the code plug exactly as
// it was; a write changes only the model identification and the date stamps
// and never Modified; after Close nothing reaches the view, the port or the
// timers; every run settles within bounded fake time (no one presses Ok
// while it settles, so no new transfer begins).

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "fuzz/FuzzCheck.h"
#include "link/LinkHarness.h"

namespace {

using namespace kx7q;
using test::Bytes;
using test::LinkBench;

using test::Snapshot;
using test::Take;

// Radio addresses a write stamps into the image before it sends it.
bool StampedByWrite(int address) {
  return (address >= kModelIdentAddress && address < kModelIdentAddress + 8) ||
         (address >= kWriteTimeAddress && address < kWriteTimeAddress + 7) ||
         (address >= kFactoryTimeAddress && address < kFactoryTimeAddress + 7);
}

enum class FarEnd { Radio, Silent, MadeUp };

class Session {
 public:
  Session(LinkDirection direction, FuzzedDataProvider& input)
      : direction_(direction), input_(input), bench_(direction) {
    bench_.random04 = input_.ConsumeIntegralInRange(0, 4);
    bench_.all.PortName = input_.ConsumeBool() ? "COM3" : "COM12";
    bench_.farEnd = [this](const Bytes& sent) { return Answer(sent); };
    bench_.view.onMessage = [this](const Status&) { Nested(); };
    // As the dialog does: its end closes the engine at once.
    bench_.view.onFinish = [this] { Close(); };
    before_ = Take(bench_.all);
  }

  void Run() {
    bench_.Show();
    Check();
    for (int steps = 0; steps < 200 && input_.remaining_bytes() > 0; ++steps) Step();
    // Whatever happened, with a sound line and radio the run settles: ten
    // minutes later nothing is pending.
    farEnd_ = FarEnd::Radio;
    bench_.port.putOk = bench_.port.flushOk = true;
    bench_.port.neverDrains = false;
    settling_ = true;
    bench_.Run(600000);
    Check();
    FUZZ_REQUIRE(bench_.timers.due.empty(), "the run settles in bounded time");
  }

 private:
  VirtualRadio::Answer Answer(const Bytes& sent) {
    switch (farEnd_) {
      case FarEnd::Radio: return bench_.radio.Receive(sent.data(), sent.size());
      case FarEnd::Silent: return {};
      case FarEnd::MadeUp: {
        VirtualRadio::Answer a;
        a.sends.push_back(input_.ConsumeBytes<std::uint8_t>(input_.ConsumeIntegralInRange(0, 16)));
        a.lineBreak = input_.ConsumeBool();
        return a;
      }
    }
    return {};
  }

  // A message box is up: its event loop may deliver a few more events.
  void Nested() {
    if (depth_ >= 2 || settling_) return;
    ++depth_;
    const int events = input_.ConsumeIntegralInRange(0, 3);
    for (int i = 0; i < events && input_.remaining_bytes() > 0; ++i) Step();
    --depth_;
  }

  void Step() {
    LinkEngine& engine = *bench_.engine;
    const int event = input_.ConsumeIntegralInRange(0, 10);
    const bool pressed = event == 5 || event == 6;  // Ok or Cancel
    if (pressed && depth_ > 0) return;              // a modal box is up: the buttons are out of reach
    switch (event) {
      case 0: bench_.Run(input_.ConsumeIntegralInRange(0, 3000)); break;
      case 1: {
        const Bytes bytes = input_.ConsumeBytes<std::uint8_t>(input_.ConsumeIntegralInRange(1, 20));
        bench_.Inject(bytes);
        break;
      }
      case 2:  // time runs on to the next timer, which fires
        if (const auto next = bench_.timers.Next()) bench_.RunUntil(*next);
        break;
      case 3: engine.LineError(); break;
      case 4:
        bench_.port.open = false;
        engine.PortLost("gone");
        break;
      case 5: engine.Ok(); break;
      case 6: Close(); break;
      case 7: farEnd_ = static_cast<FarEnd>(input_.ConsumeIntegralInRange(0, 2)); break;
      case 8:
        bench_.port.putOk = input_.ConsumeBool();
        bench_.port.flushOk = input_.ConsumeBool();
        bench_.port.neverDrains = input_.ConsumeBool();
        break;
      case 9: bench_.latency = input_.ConsumeIntegralInRange(0, 600); break;
      default: bench_.Run(input_.ConsumeIntegralInRange(0, 100)); break;
    }
    Check();
  }

  void Close() {
    bench_.engine->Close();
    if (!closedCalls_) {
      closedCalls_ = bench_.view.calls;
      closedSends_ = bench_.port.sent.size();
    }
  }

  void Check() {
    const TALL& all = bench_.all;
    if (direction_ == LinkDirection::Read) {
      // A completed read is the code plug from then on (a second Ok starts afresh).
      if (bench_.engine->Succeeded()) before_ = Take(all);
      FUZZ_REQUIRE(Take(all) == before_, "an unfinished read leaves the code plug");
    } else {
      FUZZ_REQUIRE(all.Modified == before_.modified, "a write leaves Modified alone");
      for (int a = 0; a < kRadioSize; ++a)
        if (!StampedByWrite(a))
          FUZZ_REQUIRE(all.Radio(a) == before_.image[static_cast<std::size_t>(a + kRadioBase)],
                       "a write changes only the identification and the date stamps");
    }
    if (closedCalls_) {
      FUZZ_REQUIRE(bench_.view.calls == *closedCalls_, "nothing reaches the view after Close");
      FUZZ_REQUIRE(bench_.port.sent.size() == closedSends_, "nothing is sent after Close");
      FUZZ_REQUIRE(bench_.timers.due.empty(), "no timer runs after Close");
    }
  }

  LinkDirection direction_;
  FuzzedDataProvider& input_;
  LinkBench bench_;
  Snapshot before_;
  FarEnd farEnd_ = FarEnd::Radio;
  int depth_ = 0;
  bool settling_ = false;
  std::optional<int> closedCalls_;
  std::size_t closedSends_ = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  Session session(input.ConsumeBool() ? LinkDirection::Write : LinkDirection::Read, input);
  session.Run();
  return 0;
}

// Programming a fleet on a fake clock: the fleet sequence against a box of
// virtual radios that are taken off the cable one after another.
#include <gtest/gtest.h>

#include "LinkHarness.h"
#include "link/VirtualFleet.h"
#include "settings/RadioInformation.h"

namespace kx7q {
namespace {

using test::Bytes;
using test::LinkBench;

// Converts the bench's millisecond clock into the nanosecond times the virtual fleet's Receive
// takes; for example, 2 ms becomes 2000000 ns.
constexpr long long kNanosPerMs = 1000000;

// One state report as the view received it. The defaulted == lets a test compare a whole recorded
// sequence with an expected vector in a single EXPECT_EQ.
struct Seen {
  FleetState state;
  int radio;
  bool operator==(const Seen&) const = default;
};

// A fleet view that only records. It keeps every state change, every finished radio's row and the
// end status, so a test can run the fake clock first and check the whole course afterwards.
class RecordingFleetView : public FleetView {
 public:
  // Appends in call order, so the vector holds the exact order in which the sequence reported its
  // transitions.
  void State(FleetState state, int radio) override { states.push_back({state, radio}); }
  void RadioDone(const FleetRow& row) override {
    rows.push_back(row);
    // An optional hook that runs after the row is stored, for a test that must act the moment a
    // radio is done; while it is unset, rows are only recorded.
    if (onRow) onRow(row);
  }
  // Sets the flag that the RunUntil conditions poll; endedWith holds the status of the last Ended
  // call.
  void Ended(const Status& why) override {
    ended = true;
    endedWith = why;
  }
  std::vector<Seen> states;
  std::vector<FleetRow> rows;
  bool ended = false;
  Status endedWith;
  std::function<void(const FleetRow&)> onRow;
};

// A fleet of virtual radios, of the plug's band unless odd, on the bench.
struct FleetBench {
  // Wires the bench, the virtual fleet and the sequence together. Bytes the port sends reach the
  // virtual fleet with the bench's time, backups are kept in memory rather than on disk, and the
  // fleet's clock is the bench's timer. The sequence is built last because its context and hooks
  // read bench fields, and bench.fleet points at it so the bench can drive it.
  explicit FleetBench(VirtualFleetSetup radios, FleetSetup setup = {}, RadioFaults faults = {})
      : bench(LinkDirection::Write), virtualFleet(Memories(radios), faults, radios.faultRadio) {
    bench.latency = 2;  // every answer takes its time, as on a cable
    // The far end answers each sent chunk through whatever virtualFleet holds at that moment,
    // stamped with the fake time in nanoseconds. A test can therefore replace virtualFleet after
    // construction.
    bench.farEnd = [this](const Bytes& b) {
      return virtualFleet.Receive(b.data(), b.size(), bench.timers.now * kNanosPerMs);
    };
    // Names backups by count: the first kept is "/backups/1.dat" and the second "/backups/2.dat",
    // which the rows' backup fields must match. The image is stored so a test can read what the
    // radio held before the write.
    setup.keepBackup = [this](TALL& radio, std::string& path) {
      path = "/backups/" + std::to_string(backups.size() + 1) + ".dat";
      backups.push_back(radio.Image);
      return Status::Ok();
    };
    // setup is a by-value parameter, so these hooks are set on the copy that is handed to the
    // sequence below.
    setup.clock = [this] { return bench.timers.now; };
    fleet = std::make_unique<FleetSequence>(
        LinkContext{bench.all, bench.registry, bench.bands, [this] { return bench.nowText; },
                    [this] { return bench.random04; }},
        bench.port, bench.timers, view, setup);
    // Points the bench at the sequence so bench.Run can step the fleet's timers.
    bench.fleet = fleet.get();
  }
  // Builds radios 1 to radios.radios and passes each fleet index k, so each memory can differ; the
  // tests expect radio k to start with serial "SN-000k".
  std::vector<RadioMemory> Memories(const VirtualFleetSetup& radios) {
    std::vector<RadioMemory> memories;
    for (int k = 1; k <= radios.radios; ++k)
      memories.push_back(FleetRadioMemory(bench.registry, bench.bands, radios, k));
    return memories;
  }
  // Starts the fleet on the port named in the program's code plug.
  void Start() { fleet->Start(bench.all.PortName); }
  // Steps the fake clock one millisecond at a time until the condition holds or limitMs passes (by
  // default 120000, two minutes of fake time). On failure the message lists each state as
  // number/radio and the radio on the cable.
  void RunUntil(const std::function<bool()>& condition, long long limitMs = 120000) {
    while (!condition() && bench.timers.now < limitMs) bench.Run(1);
    std::string states;
    for (const Seen& s : view.states) states += std::to_string(static_cast<int>(s.state)) + "/" + std::to_string(s.radio) + " ";
    ASSERT_TRUE(condition()) << "at " << bench.timers.now << " ms; states " << states << "; radio on the cable "
                             << virtualFleet.Current();
  }
  // Copies a virtual radio's memory into the radio area of a fresh TALL, so the program's own
  // StoredSerial reads the serial.
  std::string SerialOf(int radio) const {
    TALL a;
    std::copy(virtualFleet.Radio(radio).Memory().begin(), virtualFleet.Radio(radio).Memory().end(), a.RadioPtr(0));
    return StoredSerial(a);
  }

  LinkBench bench;
  VirtualFleet virtualFleet;
  RecordingFleetView view;
  // Images stored by keepBackup, in order; when every radio is backed up, index k-1 holds radio
  // k's memory from before its write.
  std::vector<ImageBytes> backups;
  // Declared last, so it is destroyed first, before the bench and view it was given.
  std::unique_ptr<FleetSequence> fleet;
};

// The radio's written range holds the code plug, apart from its identity:
// its serial number (0x180-0x18F) and the write time (0x190-0x19F).
void ExpectProgrammed(const FleetBench& f, int radio) {
  // Compares the radio's memory below kSerialNumberAddress with the program's code plug byte by
  // byte; the ASSERT stops the check at the first difference.
  const RadioMemory& m = f.virtualFleet.Radio(radio).Memory();
  for (int a = 0; a < kSerialNumberAddress; ++a)
    if (a < 0x170 || a >= 0x178) ASSERT_EQ(m[a], *f.bench.all.RadioPtr(a)) << "radio " << radio << " at " << a;
  EXPECT_EQ(m[0x190], 0xE8);  // 2024-03-09 08:07:06, the bench's clock
  EXPECT_EQ(m[0x191], 0x07);
  EXPECT_EQ(m[0x196], 6);
}

// Five radios but a count of 3: the sequence stops after radio 3, so its last state is Ended
// rather than TakingOff.
TEST(Fleet, RadiosAreWaitedForProgrammedAndTakenOffInTurnKeepingTheirSerials) {
  FleetSetup setup;
  setup.count = 3;
  FleetBench f({5, "400 - 520MHz"}, setup);
  // Taken before Start so the end can show that programming the fleet left the program's own code
  // plug unchanged.
  const test::Snapshot before = test::Take(f.bench.all);
  f.Start();
  f.RunUntil([&] { return f.view.ended; });

  const std::vector<Seen> expected = {
      {FleetState::Waiting, 1},   {FleetState::Programming, 1}, {FleetState::TakingOff, 1},
      {FleetState::Waiting, 2},   {FleetState::Programming, 2}, {FleetState::TakingOff, 2},
      {FleetState::Waiting, 3},   {FleetState::Programming, 3}, {FleetState::Ended, 3}};
  EXPECT_EQ(f.view.states, expected);
  EXPECT_TRUE(f.view.endedWith.ok());
  // True here because each of the three rows is Verified.
  EXPECT_TRUE(f.fleet->AllVerified());
  ASSERT_EQ(f.view.rows.size(), 3u);
  for (int k = 1; k <= 3; ++k) {
    const FleetRow& row = f.view.rows[static_cast<std::size_t>(k - 1)];
    const std::string serial = "SN-000" + std::to_string(k);
    EXPECT_EQ(row.radio, k);
    EXPECT_EQ(row.serialBefore, serial);
    EXPECT_EQ(row.serialAfter, serial);
    EXPECT_EQ(f.SerialOf(k), serial);
    EXPECT_EQ(row.band, "400 - 520MHz");
    EXPECT_EQ(row.model, "ROZ-KX-7Q(UHF)");
    EXPECT_EQ(row.result, FleetResult::Verified);
    EXPECT_EQ(row.backup, "/backups/" + std::to_string(k) + ".dat");
    EXPECT_GT(row.seconds, 1.5);  // three sessions, each with the protocol's pauses
    ExpectProgrammed(f, k);
  }
  // The backups are the radios' memories before the write, with their own serials.
  TALL first;
  // A backup is a whole image; putting it in a TALL lets StoredSerial read the serial the radio
  // held before the write.
  first.Image = f.backups[0];
  EXPECT_EQ(StoredSerial(first), "SN-0001");
  // Radios 4 and 5 were never touched; the program's code plug is as it was.
  EXPECT_EQ(f.virtualFleet.Radio(4).BlocksWritten(), 0);
  EXPECT_EQ(test::Take(f.bench.all), before);
  // The port is closed once the fleet has ended.
  EXPECT_FALSE(f.bench.port.open);
}

TEST(Fleet, AQuestionToTheLineIsAWakeUpAndIdentificationEndedAtOnce) {
  FleetBench f({1, "400 - 520MHz"});
  // Swaps in an empty fleet. The far end reads virtualFleet when each byte is sent, so every
  // wake-up goes unanswered.
  f.virtualFleet = VirtualFleet(std::vector<RadioMemory>{}, {}, 0);  // nobody on the cable
  f.Start();
  f.bench.Run(3500);
  // One wake-up a second, unanswered; nothing else on the line.
  std::vector<Bytes> wakeUps;
  for (const Bytes& sent : f.bench.port.sent) wakeUps.push_back(sent);
  // In 3.5 s of fake time the sequence sends a wake-up at 0, 1, 2 and 3 s and nothing else.
  ASSERT_EQ(wakeUps.size(), 4u);  // at 0, 1, 2 and 3 s
  EXPECT_EQ(wakeUps[0], (Bytes{'P', 'R', 'O', 'G', 'R', 'A', 'M', 0x63}));
  EXPECT_EQ(f.fleet->State(), FleetState::Waiting);
  EXPECT_TRUE(f.view.rows.empty());

  // A radio that answers is asked for its identification, and the session ends.
  FleetBench g({1, "400 - 520MHz"});
  g.Start();
  // With 2 ms per answer, 20 fake milliseconds are enough for the wake-up, its answer and the two
  // sends after it.
  g.bench.Run(20);
  ASSERT_GE(g.bench.port.sent.size(), 3u);
  EXPECT_EQ(g.bench.port.sent[1], Bytes{0x02});
  EXPECT_EQ(g.bench.port.sent[2], Bytes{'E'});
  EXPECT_EQ(g.fleet->State(), FleetState::Programming);
}

TEST(Fleet, ARadioLeftOnTheCableIsNeverProgrammedTwice) {
  FleetBench f({1, "400 - 520MHz"});
  // A single radio that is never taken off the cable, so the sequence keeps finding the same
  // radio.
  f.virtualFleet = VirtualFleet(f.Memories({1, "400 - 520MHz"})[0], {});  // one radio that stays
  f.Start();
  f.RunUntil([&] { return f.view.rows.size() == 1; });
  const std::size_t sendsAfterRadio = f.bench.port.sent.size();
  f.bench.Run(10000);
  // Still TakingOff after 10 s: the sequence waits for the radio to leave and does not program it
  // again.
  EXPECT_EQ(f.fleet->State(), FleetState::TakingOff);
  EXPECT_EQ(f.view.rows.size(), 1u);
  // Exactly kWriteBlocks blocks means one full write and no second one.
  EXPECT_EQ(f.virtualFleet.Radio(1).BlocksWritten(), kWriteBlocks);
  // Ten more questions, each a wake-up, an identification request and an end.
  EXPECT_GE(f.bench.port.sent.size() - sendsAfterRadio, 30u);
}

// A Number plan counts the trailing digits up from the first serial, so "A98" leads to "A100". A
// Plug plan gives every radio the plug's own serial.
TEST(Fleet, SerialNumbersChosenForTheFleetReachEachRadio) {
  struct Case {
    SerialPlan plan;
    std::vector<std::string> serials;
  };
  const Case cases[] = {
      {{SerialChoice::Number, "UNIT-07"}, {"UNIT-07", "UNIT-08", "UNIT-09"}},
      {{SerialChoice::Number, "A98"}, {"A98", "A99", "A100"}},
      {{SerialChoice::Plug, ""}, {"PLUG7", "PLUG7", "PLUG7"}},
  };
  for (const Case& c : cases) {
    FleetSetup setup;
    setup.count = 3;
    setup.serial = c.plan;
    FleetBench f({3, "400 - 520MHz"}, setup);
    // Set after the bench is built and before Start, so the sequence finds "PLUG7" in the code
    // plug when it starts.
    StoreSerialNumber(f.bench.all, "PLUG7");  // the code plug as it is when the fleet starts
    f.Start();
    f.RunUntil([&] { return f.view.ended; });
    ASSERT_EQ(f.view.rows.size(), 3u);
    for (int k = 1; k <= 3; ++k) {
      EXPECT_EQ(f.SerialOf(k), c.serials[static_cast<std::size_t>(k - 1)]) << c.plan.first;
      EXPECT_EQ(f.view.rows[static_cast<std::size_t>(k - 1)].serialAfter, c.serials[static_cast<std::size_t>(k - 1)]);
      EXPECT_EQ(f.view.rows[static_cast<std::size_t>(k - 1)].serialBefore, "SN-000" + std::to_string(k));
    }
    // Checks only the first five characters, the length of "PLUG7", of the text that
    // SerialNumberText returns.
    EXPECT_EQ(SerialNumberText(f.bench.all).substr(0, 5), "PLUG7");  // the program's plug keeps its own
  }
}

// With these setup values and faults, the checks below expect radio 2 to fall silent partway
// through its write and radio 4 to be of the other band. The fleet still handles all four radios.
TEST(Fleet, AFailedOrRefusedRadioDoesNotStopTheFleetAndItsRowSaysWhatToDo) {
  FleetSetup setup;
  setup.count = 4;
  setup.serial = {SerialChoice::Number, "UNIT-07"};
  RadioFaults faults;
  faults.silentAfterWritten = 5;
  FleetBench f({4, "400 - 520MHz", 4, 2}, setup, faults);
  f.Start();
  f.RunUntil([&] { return f.view.ended; });
  ASSERT_EQ(f.view.rows.size(), 4u);
  const FleetRow& failed = f.view.rows[1];
  EXPECT_EQ(failed.result, FleetResult::Failed);
  EXPECT_EQ(failed.advice, FleetAdvice::Restore);
  EXPECT_EQ(failed.reason, "Writing stopped before the end: the radio may be partly written.");
  EXPECT_EQ(failed.backup, "/backups/2.dat");
  EXPECT_EQ(failed.serialAfter, "");  // what it holds now is not known
  EXPECT_EQ(FleetResultText(failed), "failed: Writing stopped before the end: the radio may be partly written.");
  EXPECT_EQ(f.view.rows[2].result, FleetResult::Verified);
  // The number it may hold is not given twice.
  EXPECT_EQ(f.SerialOf(3), "UNIT-09");
  // Radio 4 is VHF hardware: read and kept, never written.
  const FleetRow& refused = f.view.rows[3];
  EXPECT_EQ(refused.result, FleetResult::Refused);
  EXPECT_EQ(refused.advice, FleetAdvice::SetAside);
  EXPECT_EQ(refused.band, "134 - 174MHz");
  EXPECT_EQ(refused.serialAfter, "SN-0004");
  EXPECT_EQ(refused.backup, "/backups/4.dat");
  EXPECT_EQ(f.virtualFleet.Radio(4).BlocksWritten(), 0);
  // A single row that is not Verified makes AllVerified false.
  EXPECT_FALSE(f.fleet->AllVerified());
}

TEST(Fleet, StopAndCancelEndTheFleetOnlyOnceTheRadioIsFinishedOrSafelyCancelled) {
  // Stop while a radio is written: it is finished and verified first.
  FleetBench stop({3, "400 - 520MHz"});
  stop.Start();
  // Waits until more than ten of radio 1's blocks are written, so that Stop arrives in the middle
  // of the write.
  stop.RunUntil([&] { return stop.virtualFleet.Radio(1).BlocksWritten() > 10; });
  stop.fleet->Stop();
  stop.RunUntil([&] { return stop.view.ended; });
  // Stop lets radio 1 finish and verify but starts no further radio, which leaves one row.
  ASSERT_EQ(stop.view.rows.size(), 1u);
  EXPECT_EQ(stop.view.rows[0].result, FleetResult::Verified);

  // Cancel during radio 2's write: that radio says it may be partly written.
  FleetBench cancel({3, "400 - 520MHz"});
  cancel.Start();
  cancel.RunUntil([&] { return cancel.virtualFleet.Radio(2).BlocksWritten() > 10; });
  // Cancel lands during radio 2's write; radio 1 was finished earlier and keeps its own row.
  cancel.fleet->Cancel();
  cancel.RunUntil([&] { return cancel.view.ended; });
  ASSERT_EQ(cancel.view.rows.size(), 2u);
  const FleetRow& second = cancel.view.rows[1];
  EXPECT_EQ(second.result, FleetResult::Cancelled);
  EXPECT_EQ(second.advice, FleetAdvice::Restore);
  EXPECT_EQ(second.reason, "Writing was cancelled: the radio may be partly written.");
  EXPECT_EQ(second.backup, "/backups/2.dat");
  // Fewer than kWriteBlocks blocks shows that the write was cut short.
  EXPECT_LT(cancel.virtualFleet.Radio(2).BlocksWritten(), kWriteBlocks);
  EXPECT_FALSE(cancel.bench.port.open);

  // Stop while waiting for a radio: at once.
  FleetBench idle({1, "400 - 520MHz"});
  // An empty fleet keeps the sequence in Waiting.
  idle.virtualFleet = VirtualFleet(std::vector<RadioMemory>{}, {}, 0);
  idle.Start();
  idle.bench.Run(1500);
  idle.fleet->Stop();
  // Checked right after Stop without running the clock: while waiting, Stop ends the fleet within
  // the call.
  EXPECT_TRUE(idle.view.ended);
  EXPECT_TRUE(idle.view.endedWith.ok());
  const std::size_t sent = idle.bench.port.sent.size();
  idle.bench.Run(5000);
  // No further wake-ups are sent during the 5 s after Stop.
  EXPECT_EQ(idle.bench.port.sent.size(), sent);
}

TEST(Fleet, APortThatCannotBeOpenedEndsTheFleetWithItsReason) {
  FleetBench f({2, "400 - 520MHz"});
  f.bench.port.openReason = "/dev/ttyUSB0: no such device";
  // The open fails inside Start, so the end is reported before any clock step, with the port's
  // text as the detail.
  f.Start();
  EXPECT_TRUE(f.view.ended);
  EXPECT_EQ(f.view.endedWith.key, "PortError");
  EXPECT_EQ(f.view.endedWith.detail, "/dev/ttyUSB0: no such device");
  EXPECT_TRUE(f.view.rows.empty());
}

// The cases show the rules. The trailing digits grow when needed ("SN-0999" + 1 gives "SN-1000",
// "99" + 1 gives "100"). A serial without digits, or a result longer than 16 characters, gives
// nullopt.
TEST(FleetIdentity, NumberingCountsTheTrailingDigitsUp) {
  struct Case {
    const char* first;
    int offset;
    std::optional<std::string> serial;
  };
  const Case cases[] = {
      {"UNIT-07", 0, "UNIT-07"},   {"UNIT-07", 1, "UNIT-08"},   {"SN-0999", 1, "SN-1000"},
      {"99", 1, "100"},            {"A7", 15, "A22"},           {"X", 1, std::nullopt},
      {"ABCDEFGHIJKLMN99", 1, std::nullopt},  // a 17th character
      {"ABCDEFGHIJKLMN98", 1, "ABCDEFGHIJKLMN99"},
  };
  for (const Case& c : cases) EXPECT_EQ(NumberedSerial(c.first, c.offset), c.serial) << c.first << " + " << c.offset;
  // An empty string means the first serial is usable; otherwise it is the key of the first problem
  // found.
  EXPECT_EQ(SerialFirstProblem("UNIT-07"), "");
  EXPECT_EQ(SerialFirstProblem("UNIT"), "SerialNeedsDigits");
  EXPECT_EQ(SerialFirstProblem(""), "SerialNeedsDigits");
  EXPECT_EQ(SerialFirstProblem("ABCDEFGHIJKLMNOP1"), "SerialTooLong");
}

TEST(FleetLog, LinesQuoteWhatWouldBreakTheColumns) {
  FleetRow row;
  row.radio = 3;
  row.serialBefore = "SN-0003";
  row.serialAfter = "SN-0003";
  row.band = "134 - 174MHz";
  row.result = FleetResult::Refused;
  row.seconds = 1.26;
  row.backup = "/b/x, y.dat";
  EXPECT_EQ(FleetLogHeader(), "radio,serial_before,serial_after,band,result,seconds,backup\r\n");
  // CSV with CRLF line ends. A Refused result is written as "refused: other band", and the seconds
  // get one decimal, so 1.26 becomes 1.3. A field holding a comma is put in quotes.
  EXPECT_EQ(FleetLogLine(row), "3,SN-0003,SN-0003,134 - 174MHz,refused: other band,1.3,\"/b/x, y.dat\"\r\n");
  row.result = FleetResult::Failed;
  row.reason = "Please check all connections and communication port settings.";
  // An unknown serial after the write leaves its column empty, as in ",," below.
  row.serialAfter = "";
  EXPECT_EQ(FleetLogLine(row),
            "3,SN-0003,,134 - 174MHz,failed: Please check all connections and communication port settings.,1.3,"
            "\"/b/x, y.dat\"\r\n");
}

}  // namespace
}  // namespace kx7q

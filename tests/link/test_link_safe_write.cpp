// A write with its safeguards: backup, write and verify as three sessions
// against the virtual radio on a fake clock.
#include <gtest/gtest.h>

#include <sstream>

#include "SafeBench.h"
#include "channels/ChannelEdit.h"
#include "support/LanguageFiles.h"

namespace kx7q {
namespace {

using test::Bytes;
using test::LinkBench;
using test::SafeBench;
using test::WriteBytes;

TEST(SafeWrite, SafeguardsChooseTheSessionsAndTheirBytesFollowInOrder) {
  struct Case {
    SafeWriteOptions safe;
    std::vector<LinkPhase> phases;
    std::string message;
  };
  const Case cases[] = {
      {{true, true}, {LinkPhase::Backup, LinkPhase::Write, LinkPhase::Verify}, "WriteVerified"},
      {{true, false}, {LinkPhase::Backup, LinkPhase::Write}, "WriteOk"},
      {{false, true}, {LinkPhase::Write, LinkPhase::Verify}, "WriteVerified"},
  };
  for (const Case& c : cases) {
    // The label joins the message and the phase count, e.g. "WriteVerified3" and "WriteVerified2",
    // because the message alone would not tell the first case from the third.
    SCOPED_TRACE(c.message + std::to_string(c.phases.size()));
    SafeBench s(c.safe);
    s.ShowAndOk();
    s.bench.Run(30000);

    Bytes expected;
    for (LinkPhase p : c.phases) {
      // A backup and a verify put on the line the same bytes as a complete read; only the write
      // session depends on the code plug. For {true, false} the expected wire is the read bytes
      // followed by the write bytes.
      const Bytes session = p == LinkPhase::Write ? WriteBytes(s.bench.all) : test::CompleteReadBytes();
      expected.insert(expected.end(), session.begin(), session.end());
    }
    EXPECT_EQ(s.bench.port.Wire(), expected);
    EXPECT_EQ(s.bench.view.phases, c.phases);
    EXPECT_EQ(s.bench.view.messages, std::vector<std::string>{c.message});
    EXPECT_TRUE(s.bench.view.questions.empty());  // the radio is on the code plug's band
    EXPECT_EQ(s.kept.size(), c.safe.backup ? 1u : 0u);
    // Every combination writes the same 52 blocks: the safeguards add sessions around the write,
    // not blocks to it.
    EXPECT_EQ(s.bench.radio.BlocksWritten(), 52);
    EXPECT_TRUE(s.sequence->Succeeded());
    // As after a plain write, the dialog stays for the next radio.
    EXPECT_TRUE(s.bench.view.okEnabled);
    // Progress back at 0 with no finish time means the dialog was reset for the next radio rather
    // than closed.
    EXPECT_EQ(s.bench.view.progress, 0);
    EXPECT_FALSE(s.bench.view.finishedAt);
  }
}

TEST(SafeWrite, BackupHoldsTheRadioAsItWasAndTheCodePlugSeesOnlyTheWrite) {
  SafeBench s({true, true});
  // The plug is marked unmodified and byte 0x10 set to a value, so any read that leaked into the
  // plug would show as Modified or as a changed byte.
  s.bench.all.Modified = false;
  s.bench.all.Radio(0x10) = 0x42;
  // Taken before anything runs, so the kept backup can be matched against the radio exactly as it
  // was before the write.
  const RadioMemory before = s.bench.radio.Memory();
  const std::string modelName = s.bench.all.ModelName;
  s.ShowAndOk();
  s.bench.Run(30000);

  ASSERT_EQ(s.kept.size(), 1u);
  EXPECT_EQ(s.kept[0].memory, before);  // unclamped: 0x121 stays 0xEE
  EXPECT_EQ(s.kept[0].model, "QMV4");
  // The first kept backup is named 1.dat in the detail text.
  EXPECT_NE(s.Detail().find("/backups/1.dat"), std::string::npos);
  // Neither read touched the program's code plug.
  EXPECT_FALSE(s.bench.all.Modified);
  EXPECT_EQ(s.bench.all.Radio(0x10), 0x42);
  EXPECT_EQ(s.bench.all.ModelName, modelName);
  // After the verify the radio holds the plug's bytes over the whole written range, while the plug
  // itself kept its values.
  for (int a = 0; a < kWriteSize; ++a) ASSERT_EQ(s.bench.radio.Memory()[a], s.bench.all.Radio(a)) << a;
}

// Two benches run the same steps on their own fake clocks; everything observable must match, down
// to the timing of messages and the number of view calls.
TEST(SafeWrite, BothSafeguardsOffIsThePlainWriteSession) {
  SafeBench s({false, false});
  LinkBench plain(LinkDirection::Write);
  s.ShowAndOk();
  plain.ShowAndOk();
  s.bench.Run(10000);
  plain.Run(10000);
  // A second write of the same plug, as the dialog allows.
  s.sequence->Ok();
  plain.engine->Ok();
  s.bench.Run(10000);
  plain.Run(10000);

  EXPECT_EQ(s.bench.port.sent, plain.port.sent);
  EXPECT_EQ(s.bench.view.messages, plain.view.messages);
  EXPECT_EQ(s.bench.view.messageTimes, plain.view.messageTimes);
  EXPECT_EQ(s.bench.view.calls, plain.view.calls);
  EXPECT_EQ(s.bench.all.Image, plain.all.Image);
  EXPECT_EQ(s.bench.view.phases, std::vector<LinkPhase>{LinkPhase::Write});
}

TEST(SafeWrite, RadioThatFailsTheBackupIsNotWritten) {
  struct Case {
    const char* name;
    RadioFaults faults;
    const char* message;
  };
  RadioFaults silent, unknownModel, wrongKey;
  silent.silent = true;
  unknownModel.modelCode = "ZZ99";
  wrongKey.wrongKeyEcho = true;
  const Case cases[] = {
      {"no answer", silent, "ComError"},
      {"unknown model", unknownModel, "ModError"},
      {"wrong key", wrongKey, "ComError"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SafeBench s({true, true}, c.faults);
    const RadioMemory before = s.bench.radio.Memory();
    s.ShowAndOk();
    s.bench.Run(30000);
    EXPECT_EQ(s.bench.view.messages, std::vector<std::string>{c.message});
    // Only the backup phase is ever entered: a failure there stops the sequence before the write
    // handshake starts.
    EXPECT_EQ(s.bench.view.phases, std::vector<LinkPhase>{LinkPhase::Backup});
    EXPECT_EQ(s.bench.radio.BlocksWritten(), 0);
    // The whole memory is compared, so not one byte may change.
    EXPECT_EQ(s.bench.radio.Memory(), before);
    EXPECT_TRUE(s.kept.empty());
    EXPECT_TRUE(s.bench.view.finishedAt);  // the dialog closes, as after a failed write
    EXPECT_FALSE(s.sequence->Succeeded());
  }
}

TEST(SafeWrite, BackupThatCannotBeKeptStopsBeforeTheWrite) {
  SafeBench s({true, true});
  // keepResult makes keeping the backup fail with this status, and its text must reach the detail
  // of the BackupFailed message.
  s.keepResult = Status::Fail("FileError", "/backups: No space left on device");
  s.ShowAndOk();
  s.bench.Run(30000);
  EXPECT_EQ(s.bench.view.messages, std::vector<std::string>{"BackupFailed"});
  EXPECT_NE(s.Detail().find("No space left on device"), std::string::npos);
  // Exactly one complete read on the wire: no write bytes follow the failed keep.
  EXPECT_EQ(s.bench.port.Wire(), test::CompleteReadBytes());
  EXPECT_EQ(s.bench.radio.BlocksWritten(), 0);
  EXPECT_TRUE(s.bench.view.finishedAt);
}

TEST(SafeWrite, CorruptedByteIsFoundAndNamedWithTheBackup) {
  struct Case {
    int address;
    const char* named;
    FieldNames fields;
  };
  // The lambda passes each text through unchanged, so the field names come straight from the
  // Chinese language file.
  const FieldNames chinese(test::SourceLanguageFile("Chinese"), [](std::string_view s) { return std::string(s); });
  const Case cases[] = {
      {0x011, "Channel 1: RX Frequency: 433.12500 -> ", {}},
      {0x011, "信道 1: 接收频率: 433.12500 -> ", chinese},  // the fields named in the user's language
      {0x005, "0x000-0x007", {}},  // a byte that no window shows is named by its block
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.named);
    RadioFaults faults;
    // The radio ends up holding a different byte at this address, which the verify read must
    // notice.
    faults.corruptAddress = c.address;
    SafeBench s({true, true}, faults, LinkDirection::Write, test::RadioOnBand(), c.fields);
    // Channel 1 is set up so that byte 0x011 lies in a field a window shows; the detail names that
    // field with the plug's frequency.
    NewChannel(s.bench.all, 1, "433.12500");
    s.ShowAndOk();
    s.bench.Run(30000);
    EXPECT_EQ(s.bench.view.messages, std::vector<std::string>{"VerifyError"});
    // rfind with position 0 is a prefix test: the detail must begin with the name of the bad byte.
    EXPECT_EQ(s.Detail().rfind(c.named, 0), 0u) << s.Detail();
    EXPECT_NE(s.Detail().find("\nThe radio's previous memory is kept in the backup /backups/1.dat"),
              std::string::npos);
    EXPECT_FALSE(s.sequence->Succeeded());
    ASSERT_TRUE(s.bench.view.finishedAt);
    // As with the read failures, the dialog closes 300 ms after its message.
    EXPECT_EQ(*s.bench.view.finishedAt - s.bench.view.messageTimes.back(), 300);
  }
}

TEST(SafeWrite, RadioFallingSilentMidWriteIsReportedPartlyWrittenWithTheBackup) {
  RadioFaults faults;
  faults.silentAfterWritten = 5;
  SafeBench s({true, true}, faults);
  s.ShowAndOk();
  s.bench.Run(30000);
  EXPECT_EQ(s.bench.view.messages, std::vector<std::string>{"WriteStopped"});
  // The detail joins three lines: the hint, the port with its device path, and where the backup is
  // kept.
  EXPECT_EQ(s.Detail(),
            "Please check all connections and communication port settings.\n"
            "The radio on COM3 (/dev/ttyS2) does not answer.\n"
            "The radio's previous memory is kept in the backup /backups/1.dat");
  EXPECT_EQ(s.bench.radio.BlocksWritten(), 5);
  EXPECT_EQ(s.bench.view.phases, (std::vector<LinkPhase>{LinkPhase::Backup, LinkPhase::Write}));
  EXPECT_TRUE(s.bench.view.finishedAt);
}

TEST(SafeWrite, CancelInEachPhaseSaysWhatTheRadioHoldsAndLetsTheRadioGo) {
  struct Case {
    const char* name;
    SafeWriteOptions safe;
    std::function<bool(const SafeBench&)> when;
    const char* message;
    bool namesBackup;
    int written;
    bool inBlocks;  // the radio is in the block transfer: the cancel ends its session with 'E'
  };
  // The number of phases entered so far: 2 means the write session has begun, 3 the verify.
  auto phase = [](const SafeBench& s) { return s.bench.view.phases.size(); };
  const Case cases[] = {
      {"backup", {true, true}, [&](const SafeBench& s) { return s.bench.radio.BlocksServed() == 10; },
       "CancelledUnchanged", false, 0, true},
      {"write handshake", {true, true},
       [&](const SafeBench& s) { return phase(s) == 2 && s.bench.port.sent.size() > 112; }, "CancelledUnchanged",
       true, 0, false},
      {"write", {true, true}, [&](const SafeBench& s) { return s.bench.radio.BlocksWritten() == 10; },
       "WriteCancelled", true, 10, true},
      {"verify", {true, true}, [&](const SafeBench& s) { return phase(s) == 3 && s.bench.radio.BlocksServed() == 10; },
       "VerifyCancelled", true, 52, true},
      // Without safeguards the write says so all the same.
      {"plain write", {false, false}, [&](const SafeBench& s) { return s.bench.radio.BlocksWritten() == 10; },
       "WriteCancelled", false, 10, true},
      {"plain write handshake", {false, false}, [&](const SafeBench& s) { return s.bench.port.sent.size() > 1; },
       "CancelledUnchanged", false, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SafeBench s(c.safe);
    s.bench.latency = 2;  // each answer takes its time, so the cancel can fall between them
    s.ShowAndOk();
    // Advances the fake clock until the condition holds; the assertion then makes sure the run had
    // not already ended with a message.
    s.RunUntil([&] { return c.when(s); });
    ASSERT_TRUE(s.bench.view.messages.empty());
    s.sequence->Cancel();
    // Counted right after Cancel, so the closing 'E' of a cancel inside the block transfer is
    // already in it and nothing may follow.
    const std::size_t sends = s.bench.port.sent.size();
    s.bench.Run(10000);
    EXPECT_EQ(s.bench.view.messages, std::vector<std::string>{c.message});
    // The backup is named only when there is one and blocks were already written; a cancel before
    // any block leaves the radio unchanged, so there is nothing to restore.
    EXPECT_EQ(s.Detail().find("/backups/1.dat") != std::string::npos, c.namesBackup && c.written > 0);
    EXPECT_EQ(s.bench.radio.BlocksWritten(), c.written);
    EXPECT_EQ(s.bench.port.sent.size(), sends);  // nothing more on the line
    if (c.inBlocks) EXPECT_EQ(s.bench.port.sent.back(), Bytes{kEndCommand});
    EXPECT_FALSE(s.bench.port.open);
    EXPECT_FALSE(s.sequence->Succeeded());
    // Even the verify cancel, after all 52 blocks, reports the outcome as Cancelled.
    EXPECT_EQ(s.sequence->Result().outcome, WriteOutcome::Cancelled);
  }
}

// A plain write that ended (done or failed) has nothing to say when its dialog closes.
TEST(SafeWrite, ClosingAfterAPlainWriteEndedSaysNothingMore) {
  // One run completes and one stops after five blocks; in both, a Cancel after the end must not
  // add a second message.
  for (const RadioFaults& faults : {RadioFaults{}, RadioFaults{.silentAfterWritten = 5}}) {
    SafeBench s({false, false}, faults);
    s.ShowAndOk();
    s.bench.Run(30000);
    ASSERT_EQ(s.bench.view.messages.size(), 1u);
    s.sequence->Cancel();
    s.bench.Run(1000);
    EXPECT_EQ(s.bench.view.messages.size(), 1u);
  }
}

TEST(SafeWrite, NextOkRunsTheThreeSessionsAgain) {
  SafeBench s({true, true});
  s.ShowAndOk();
  s.bench.Run(30000);
  ASSERT_EQ(s.bench.view.messages, std::vector<std::string>{"WriteVerified"});
  // A new time text makes the second write stamp the radio differently from the first.
  s.bench.nowText = "2025-01-02 03:04:05";
  s.sequence->Ok();
  s.bench.Run(30000);
  EXPECT_EQ(s.bench.view.messages, (std::vector<std::string>{"WriteVerified", "WriteVerified"}));
  // Three phases for each of the two runs.
  EXPECT_EQ(s.bench.view.phases.size(), 6u);
  ASSERT_EQ(s.kept.size(), 2u);
  // The second backup holds the first write, stamps included.
  EXPECT_EQ(s.kept[1].memory[0x190], 0xE8);
  // Two full writes of 52 blocks each.
  EXPECT_EQ(s.bench.radio.BlocksWritten(), 104);
  EXPECT_EQ(s.bench.radio.Memory()[0x190 + 6], 5);  // the second write's stamp
}

TEST(SafeWrite, TraceHoldsBytesTimersStatesErrorsAndMessages) {
  RadioFaults faults;
  faults.lineBreakAfterBlocks = 3;  // one silent restart of the read
  std::string steps;  // what kx7q-cli --verbose shows; outlives the sequence, which traces its close
  SafeBench s({false, false}, faults, LinkDirection::Read);
  // Each step line is appended with its own newline, so whole lines can be searched for below.
  s.trace.StepsTo([&steps](const std::string& line) { steps += line + "\n"; });
  s.ShowAndOk();
  s.bench.Run(30000);
  ASSERT_EQ(s.bench.view.messages, std::vector<std::string>{"ReadOk"});
  const std::string trace = s.traceText.str();
  // Full lines pin the time column (seconds with three decimals, right-aligned); the shorter
  // entries check only annotations whose times vary.
  for (const char* line : {"       0.000 session 1/1 read on COM3\n", "       0.050 port open COM3 (/dev/ttyS2): ok\n",
                           "       0.600 TX 50 52 4F 47 52 41 4D 63  (wake-up, key 63)\n",
                           "       0.600 timer HeadTime start 500\n", "       0.600 RX 06  (ACK)\n",
                           "       0.600 state WaitAck -> WaitIdent\n", "(identification, model QMV4)\n",
                           "TX 52 00 08 08  (read block 0x008)\n", "(block 0x008)\n", "TX 45  (end)\n",
                           "line error\n", "timer ReTime start 500\n", "message ReadOk\n"})
    EXPECT_NE(trace.find(line), std::string::npos) << line;
  // Keeps the trace of a full read with one restart under 100 KiB.
  EXPECT_LT(trace.size(), 100u * 1024u);
  // The steps are the trace without its timers.
  EXPECT_NE(steps.find("port open COM3 (/dev/ttyS2): ok\n"), std::string::npos) << steps;
  EXPECT_NE(steps.find("(read block 0x1A8)\n"), std::string::npos) << steps;
  EXPECT_NE(steps.find("line error\n"), std::string::npos) << steps;
  // No line in the steps may contain a timer entry.
  EXPECT_EQ(steps.find("timer "), std::string::npos) << steps;
}

// A disk that takes nothing: every write to the trace fails.
struct FullDisk : std::streambuf {
  // With no put area each character reaches overflow, and returning eof makes every write fail and
  // sets the stream's badbit.
  int overflow(int) override { return traits_type::eof(); }
};

TEST(SafeWrite, MessagesNameTheTraceFileAsItIs) {
  struct Case {
    const char* name;
    bool silent;      // the radio does not answer
    bool diskFull;
    const char* message;
    const char* detail;
  };
  const Case cases[] = {
      {"failed read", true, false, "ComError", "The radio on COM3 (/dev/ttyS2) does not answer.\nTrace of the line: /state/trace-1.txt"},
      {"completed read", false, false, "ReadOk", "Trace of the line: /state/trace-1.txt"},
      {"full disk", true, true, "ComError",
       "The radio on COM3 (/dev/ttyS2) does not answer.\nThe trace of the line could not be written: /state/trace-1.txt"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RadioFaults faults;
    faults.silent = c.silent;
    SafeBench s({false, false}, faults, LinkDirection::Read);
    FullDisk full;
    std::ostream disk(&full);
    std::ostringstream kept;
    // The trace goes to the failing stream or to a string stream; the detail must tell the two
    // apart.
    LinkTrace trace(c.diskFull ? disk : kept);
    SequenceSetup setup;
    setup.trace = &trace;
    setup.tracePath = "/state/trace-1.txt";
    LinkSequence sequence(LinkDirection::Read, LinkContext{s.bench.all, s.bench.registry, s.bench.bands},
                          s.bench.port, s.bench.timers, s.bench.view, setup);
    // The bench now drives this local sequence instead of its own.
    s.bench.sequence = &sequence;
    // Showing opens the port; the 100 ms lets that finish before Ok starts the read.
    sequence.Show(s.bench.all.PortName);
    s.bench.Run(100);
    sequence.Ok();
    s.bench.Run(30000);
    EXPECT_EQ(s.bench.view.messages, std::vector<std::string>{c.message});
    // The trace path ends the detail, after the failure text when there is one.
    EXPECT_EQ(s.Detail(), c.detail);
  }
}

}  // namespace
}  // namespace kx7q

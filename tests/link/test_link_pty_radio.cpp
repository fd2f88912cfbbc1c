// The virtual radio on its pseudo-terminal: answers scheduled, never slept
// for, so that an event loop can serve it; the fault table that kx7q-sim and
// the Virtual Radio dialog share; the memory it starts with.
#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <vector>

#include "channels/ChannelCodec.h"
#include "core/DataFile.h"
#include "core/ImageDefaults.h"
#include "link/Handshake.h"
#include "link/PtyRadio.h"
#include "link/RadioFaultTable.h"
#include "link/VirtualRadioSetup.h"

namespace kx7q {
namespace {

constexpr long long kMs = 1000000LL;
constexpr long long kByte = 11LL * 1000000000LL / 9600LL;

// The PC's side of the terminal, raw.
class Client {
 public:
  explicit Client(const std::string& path) : fd_(::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK)) {
    termios tio{};
    ::tcgetattr(fd_, &tio);
    ::cfmakeraw(&tio);
    ::tcsetattr(fd_, TCSANOW, &tio);
  }
  ~Client() { ::close(fd_); }
  void Send(const std::vector<std::uint8_t>& bytes) { ASSERT_EQ(::write(fd_, bytes.data(), bytes.size()), ssize_t(bytes.size())); }
  // What has arrived; waits (boundedly) only for bytes already written.
  std::vector<std::uint8_t> Take() {
    std::vector<std::uint8_t> bytes;
    pollfd p{fd_, POLLIN, 0};
    while (::poll(&p, 1, 200) > 0) {
      std::uint8_t buffer[64];
      const ssize_t n = ::read(fd_, buffer, sizeof buffer);
      if (n <= 0) break;
      bytes.insert(bytes.end(), buffer, buffer + n);
    }
    return bytes;
  }
  bool Nothing() {
    pollfd p{fd_, POLLIN, 0};
    return ::poll(&p, 1, 50) == 0;
  }

 private:
  int fd_;
};

// Waits (boundedly) until the radio's side has the client's bytes.
void AwaitMaster(const PtyRadio& radio) {
  pollfd p{radio.MasterFd(), POLLIN, 0};
  ASSERT_EQ(::poll(&p, 1, 2000), 1);
}

const std::vector<std::uint8_t> kWakeUpFrame = {'P', 'R', 'O', 'G', 'R', 'A', 'M', 0x63};

RadioMemory Blank() {
  RadioMemory memory;
  memory.fill(0xFF);
  return memory;
}

TEST(LinkPtyRadio, AnswersAreScheduledAndSentWhenDue) {
  const struct {
    const char* name;
    bool pace;
    RadioFaults faults;
    long long ackDue;  // after the wake-up arrived at t = 1 s
  } cases[] = {
      {"at once", false, {}, 0},
      // 8 bytes to arrive, then the ACK's own byte on the line.
      {"paced", true, {}, 9 * kByte},
  };
  for (const auto& c : cases) {
    PtyRadio radio(Blank(), c.faults, c.pace);
    ASSERT_TRUE(radio.Open().ok()) << c.name;
    Client pc(radio.Path());
    pc.Send(kWakeUpFrame);
    AwaitMaster(radio);
    const long long t0 = 1000 * kMs;
    radio.Readable(t0);
    ASSERT_TRUE(radio.NextDue()) << c.name;
    EXPECT_EQ(*radio.NextDue(), t0 + c.ackDue) << c.name;
    if (c.ackDue > 0) {
      radio.Due(t0 + c.ackDue - 1);
      EXPECT_TRUE(pc.Nothing()) << c.name;
    }
    radio.Due(t0 + c.ackDue);
    EXPECT_EQ(pc.Take(), std::vector<std::uint8_t>{kAck}) << c.name;
    EXPECT_FALSE(radio.NextDue()) << c.name;
  }
}

TEST(LinkPtyRadio, PiecesOfOneAnswerGoTwentyMillisecondsApart) {
  RadioFaults faults;
  faults.splitIdent = true;
  PtyRadio radio(Blank(), faults, false);
  ASSERT_TRUE(radio.Open().ok());
  Client pc(radio.Path());
  pc.Send(kWakeUpFrame);
  AwaitMaster(radio);
  radio.Readable(0);
  radio.Due(0);
  ASSERT_EQ(pc.Take().size(), 1u);  // the ACK
  pc.Send({kIdentRequest});
  AwaitMaster(radio);
  const long long t = 5 * kMs;
  radio.Readable(t);
  radio.Due(t);
  EXPECT_EQ(pc.Take().size(), 7u);
  ASSERT_TRUE(radio.NextDue());
  EXPECT_EQ(*radio.NextDue(), t + 20 * kMs);
  radio.Due(t + 20 * kMs);
  EXPECT_EQ(pc.Take().size(), 9u);
}

TEST(LinkPtyRadio, SessionEndIsReportedWithWhatWasWritten) {
  PtyRadio radio(Blank(), {}, false);
  ASSERT_TRUE(radio.Open().ok());
  std::vector<std::pair<int, int>> ends;
  radio.onSessionEnd = [&](int served, int written) { ends.emplace_back(served, written); };
  Client pc(radio.Path());
  pc.Send(kWakeUpFrame);
  AwaitMaster(radio);
  radio.Readable(0);
  for (std::uint8_t b : {kIdentRequest, kEndCommand}) {  // the PC gives up after the identification
    pc.Send({b});
    AwaitMaster(radio);
    radio.Readable(0);
  }
  EXPECT_EQ(ends, (std::vector<std::pair<int, int>>{{0, 0}}));
}

TEST(LinkRadioFaults, TableSetsFaultsAndRefusesBadValues) {
  const struct {
    const char* option;
    const char* value;
    bool accepted;
  } cases[] = {
      {"--silent", "", true},          {"--model", "ZZ99", true},      {"--model", "ZZ9", false},
      {"--silent-after", "0", true},   {"--silent-after", "1000", true}, {"--silent-after", "1001", false},
      {"--break-after", "-1", false},  {"--break-after", "x", false},
  };
  for (const auto& c : cases) {
    const RadioFaultDef* fault = FindFault(c.option);
    ASSERT_NE(fault, nullptr) << c.option;
    RadioFaults faults;
    EXPECT_EQ(fault->apply(faults, c.value), c.accepted) << c.option << " " << c.value;
  }
  RadioFaults faults;
  FindFault("--silent-after")->apply(faults, "12");
  FindFault("--model")->apply(faults, "ZZ99");
  EXPECT_EQ(faults.silentAfterBlocks, 12);
  EXPECT_EQ(faults.modelCode, "ZZ99");
  EXPECT_EQ(FindFault("--once"), nullptr);
  // Every fault the dialog offers has a control name of its own.
  std::vector<std::string> controls;
  for (const RadioFaultDef& f : RadioFaultTable()) {
    for (const std::string& seen : controls) EXPECT_NE(seen, f.control);
    controls.push_back(f.control);
  }
}

TEST(LinkVirtualRadioSetup, ExampleChannelsLieInEveryBand) {
  TMacList registry;
  TFrqList bands;
  TALL all;
  FillBandList(bands);
  FillRegistry(registry, all);
  for (const auto& [band, code] : bands.Bands()) {
    const RadioMemory memory = NewRadioMemory(registry, bands, *ModelOfBand(registry, band), band, true);
    EXPECT_EQ(memory[kBandCodeAddress], code) << band;
    const auto edges = ParseBandText(band);
    int channels = 0;
    for (int n = 1; n <= kMaxChannels; ++n) {
      TChannel ch;
      if (!DecodeChannel(memory.data() + ChannelAddress(n), ch)) continue;
      ++channels;
      EXPECT_GE(ch.RxFreq, edges->first) << band << " " << n;
      EXPECT_LE(ch.TxFreq, edges->second) << band << " " << n;
    }
    EXPECT_GE(channels, 3) << band;
    const RadioMemory plain = NewRadioMemory(registry, bands, *ModelOfBand(registry, band), band, false);
    TChannel ch;
    EXPECT_FALSE(DecodeChannel(plain.data() + ChannelAddress(1), ch)) << band;
  }
}

// The radio holds any file the program opens: the extra block after the radio
// memory may be missing, the memory itself may not.
TEST(LinkVirtualRadioSetup, HoldsEveryDataFileTheProgramOpens) {
  const struct {
    std::size_t size;
    bool held;
  } cases[] = {{447, false}, {448, true}, {463, true}, {464, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.size);
    const std::string path = ::testing::TempDir() + "held-" + std::to_string(c.size) + ".dat";
    std::string bytes(c.size, '\x11');
    bytes.replace(0, 5, "PQMV4");
    bytes[kRadioBase + kRadioSize - 1] = '\x7E';  // the last byte of the radio memory
    std::ofstream(path, std::ios::binary) << bytes;
    RadioMemory memory{};
    const Status loaded = LoadRadioMemory(path, memory);
    EXPECT_EQ(loaded.ok(), c.held) << loaded.key;
    EXPECT_EQ(c.held ? memory[kRadioSize - 1] == 0x7E : loaded.key == "FileTooShort", true);
    std::remove(path.c_str());
  }
}

}  // namespace
}  // namespace kx7q

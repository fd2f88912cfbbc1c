// The engine's handling of what the radio sends: acknowledgements, its
// identity, the challenge reply, the blocks read and the blocks acknowledged.
#include <algorithm>

#include "core/ImageDefaults.h"
#include "link/LinkEngine.h"
#include "link/LinkPauses.h"

namespace kx7q {

// ---- receiving --------------------------------------------------------------

void LinkEngine::Receive(const std::vector<std::uint8_t>& bytes) {
  // rxCount_ stops at 49, the size of rx_, and further bytes are dropped. A buffer that full fails
  // the test below, so no handler runs on it.
  for (std::uint8_t b : bytes)
    if (rxCount_ <= kRxLimit) rx_[static_cast<std::size_t>(rxCount_++)] = b;
  // A handler runs once at least awaited_ bytes are buffered; awaited_ 0 means nothing is
  // expected. For example, a read block awaits 12 bytes: 4 header bytes and 8 of data.
  if (awaited_ != 0 && awaited_ <= rxCount_ && rxCount_ <= kRxLimit) HandleState();
}

void LinkEngine::HandleState() {
  switch (state_) {
    case LinkState::Idle: break;
    case LinkState::WaitAck: OnAck(); break;
    case LinkState::WaitIdent: OnIdent(); break;
    case LinkState::WaitChallenge: OnChallengeReply(); break;
    case LinkState::Blocks:
      if (Reading())
        OnReadBlock();
      else
        OnWriteAck();
      break;
  }
}

void LinkEngine::OnAck() {
  // The ACK may follow one stray byte. Only bytes received in this exchange
  // count: the buffer still holds older bytes beyond rxCount_.
  const bool ack = rx_[0] == kAck || (rxCount_ >= 2 && rx_[1] == kAck);
  // Anything else waits for more bytes or for HeadTime to expire.
  if (!ack) return;
  ackAwaited_ = false;
  StopTimer(LinkTimer::HeadTime);
  state_ = LinkState::WaitIdent;
  awaited_ = kIdentSize;
  rxCount_ = 0;
  // The identification request goes out after the 5 ms IdentRequest pause.
  Pause(Step::IdentRequest, kIdentPause);
}

void LinkEngine::OnIdent() {
  StopTimer(LinkTimer::HeadTime);
  const std::string model(reinterpret_cast<const char*>(&rx_[kIdentModelIndex]), 4);
  // The radio must echo the key byte with its nibbles swapped. On a mismatch only a read sends
  // 'E'.
  if (rx_[kIdentKeyIndex] != SwapNibbles(key_)) {
    if (Reading()) SendEnd();
    awaited_ = 0;
    Fail("ComError", "the radio did not echo the key");
    StartTimer(LinkTimer::CloseTime);
    return;
  }
  // A read accepts any model the registry has channels for; a write requires the code plug's own
  // model code.
  const bool known = Reading() ? ctx_.registry.ChannelCountOfCode(model) != 0 : model == ctx_.all.ModelCode;
  if (!known) {
    SendEnd();
    awaited_ = 0;
    Fail("ModError", "the radio reports model " + model);
    // A read leaves the dialog open with Ok disabled; a write closes it.
    if (!Reading()) StartTimer(LinkTimer::CloseTime);
    return;
  }
  replyModel_ = model;
  state_ = LinkState::WaitChallenge;
  const ChallengePacket packet = MakeChallengePacket(ctx_.all.Challenge);
  // The single reply byte to expect is computed from the challenge packet before the packet is
  // sent.
  expectedReply_ = ChallengeReply(packet);
  rxCount_ = 0;
  awaited_ = 1;
  // HeadTime starts only after the packet has drained from the output.
  if (Send(packet.data(), packet.size())) DrainThen(AfterDrain::HeadTime);
}

void LinkEngine::OnChallengeReply() {
  StopTimer(LinkTimer::HeadTime);
  if (rx_[0] != expectedReply_) {
    SendEnd();
    awaited_ = 0;
    Fail("ComError", "wrong reply to the challenge");
    StartTimer(LinkTimer::CloseTime);
    return;
  }
  if (!Reading()) {
    // A write stamps the write and factory dates into the image before its blocks are sent, so
    // they go out with it.
    EncodeDateStamp(ctx_.all.RadioPtr(kWriteTimeAddress), ctx_.now());
    EncodeDateStamp(ctx_.all.RadioPtr(kFactoryTimeAddress), ctx_.now());
  }
  state_ = LinkState::Blocks;
  // Set to -8 so that the first ACK's increment yields address 0.
  blockAddress_ = -8;
  dataCount_ = 0;
  // This ACK opens the block transfer in both directions: the radio's ACK to it sends a read
  // request or the first written block.
  SendAck();
}

void LinkEngine::OnReadBlock() {
  if (!ackAwaited_) {
    StopTimer(LinkTimer::TryTime);
    if (dataCount_ + kBlockSize <= kRadioSize) {
      // Bytes 4 to 11 of the reply are the block's data. The bound above keeps a surplus block
      // from running past readData_.
      std::copy(rx_.begin() + 4, rx_.begin() + 12, readData_.begin() + dataCount_);
      dataCount_ += kBlockSize;
    }
    SetProgress(progress_ + 1);
    // Each data block is answered with an ACK, and the radio's ACK back advances the address.
    SendAck();
    return;
  }
  if (rx_[0] != kAck) return;  // TryTime ends the run
  StopTimer(LinkTimer::TryTime);
  blockAddress_ += kBlockSize;
  rxCount_ = 0;
  ackAwaited_ = false;
  // Example: once the block at kRadioSize - 8 is acknowledged, the address reaches kRadioSize, so
  // 'E' is sent and FinishRead runs after it drains.
  if (blockAddress_ < kRadioSize) {
    awaited_ = 4 + kBlockSize;
    const auto hi = static_cast<std::uint8_t>(blockAddress_ >> 8);
    const auto lo = static_cast<std::uint8_t>(blockAddress_ & 0xFF);
    if (Send({kReadCommand, hi, lo, kBlockSize})) DrainThen(AfterDrain::TryTime);
  } else {
    awaited_ = 1;
    if (Send({kEndCommand})) DrainThen(AfterDrain::FinishRead);
  }
}

void LinkEngine::OnWriteAck() {
  if (rx_[0] != kAck) return;  // TryTime ends the run
  StopTimer(LinkTimer::TryTime);
  blockAddress_ += kBlockSize;
  awaited_ = 1;
  rxCount_ = 0;
  ackAwaited_ = false;
  // A write sends only up to kWriteSize, 52 blocks, against a read's 54.
  if (blockAddress_ < kWriteSize) {
    std::uint8_t frame[4 + kBlockSize] = {kWriteCommand, static_cast<std::uint8_t>(blockAddress_ >> 8),
                                          static_cast<std::uint8_t>(blockAddress_ & 0xFF), kBlockSize};
    std::copy_n(ctx_.all.RadioPtr(blockAddress_), kBlockSize, frame + 4);
    if (Send(frame, sizeof frame)) {
      // Progress advances only after the port has accepted the frame.
      SetProgress(progress_ + 1);
      DrainThen(AfterDrain::TryTime);
    }
  } else if (Send({kEndCommand})) {
    DrainThen(AfterDrain::FinishWrite);
  }
}

}  // namespace kx7q

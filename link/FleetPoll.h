#pragma once
// "Is there a radio on the cable?" The fleet asks the line every second with
// the start of a session: the wake-up frame, and on its ACK the request for
// the identification; the identification ends the session with 'E' at once,
// as the programmer ends a session, so the radio is left as it was. A radio
// answers when its 16-byte identification arrives.

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "core/Status.h"
#include "link/Handshake.h"
#include "link/LinkIo.h"

namespace kx7q {

constexpr int kPollInterval = 1000;  // ms from one question to the next
constexpr int kPollReplyTime = 500;  // ms for each reply, as the handshake's HeadTime

class FleetPoll {
 public:
  enum class Outcome { Answered, Silent, PortFailed };
  using DoneFn = std::function<void(Outcome outcome, const Status& why)>;

  // The poll uses the HeadTime timer only.
  FleetPoll(LinkPort& port, LinkTimers& timers, std::function<int()> random04, DoneFn done);

  // Asks once on the port (opened first when it is not open).
  void Ask(const std::string& portName);
  // Stops asking; a session the radio has begun is ended with 'E'.
  void Abandon();
  bool Asking() const { return stage_ != Stage::Idle; }
  // The identification of the last radio that answered.
  const std::array<std::uint8_t, kIdentSize>& Ident() const { return ident_; }

  void BytesReceived(const std::uint8_t* data, std::size_t size);
  void HeadTimeExpired();
  void PortLost(const std::string& reason);
  // The port is closed (the programming of a radio opens it anew).
  void Release();

 private:
  enum class Stage { Idle, WaitAck, WaitIdent };
  void End(Outcome outcome, const Status& why = Status::Ok());

  LinkPort& port_;
  LinkTimers& timers_;
  std::function<int()> random04_;
  DoneFn done_;
  bool open_ = false;
  Stage stage_ = Stage::Idle;
  int ackBytes_ = 0;
  std::array<std::uint8_t, kIdentSize> ident_{};
  int identCount_ = 0;
};

}  // namespace kx7q

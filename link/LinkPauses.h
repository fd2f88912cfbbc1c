#pragma once
// The engine's pauses and waits (in milliseconds) and its receive limit.

namespace kx7q {

constexpr int kOpenPause = 50;
constexpr int kStartPause = 450;
constexpr int kFlushPause = 50;
constexpr int kIdentPause = 5;
constexpr int kTimeOutMessagePause = 2500;
// Drain wait: poll interval and the number of polls after which the sender
// goes on whether or not the output has drained.
constexpr int kReadDrainPoll = 20, kReadDrainSleeps = 50;
constexpr int kWriteDrainPoll = 50, kWriteDrainSleeps = 100;
constexpr int kRxLimit = 48;  // a handler runs only while at most this many bytes are buffered

}  // namespace kx7q

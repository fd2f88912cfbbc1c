#pragma once
// The JSON of show --json, diff --json and backups --json, one convention for
// all three (docs/cli.md, "JSON output"): every object carries "format";
// texts are the shown texts with the blanks that pad a field trimmed (the
// bytes in the file are not changed); null where the radio holds no value
// (no tone, no TX frequency, each field of an empty channel).

#include <string>
#include <string_view>

#include "channels/ChannelColumns.h"
#include "core/CodePlug.h"

namespace kx7q::cli {

// The convention's version: 2 since tones and padding follow it.
inline constexpr int kJsonFormat = 2;

// text as a JSON string literal, quotes included; control characters and
// bytes above 0x7E are written as \u escapes (the byte read as Latin-1).
std::string JsonString(std::string_view text);

// A shown text as JSON: trimmed of padding blanks.
std::string JsonText(std::string_view text);

// A channel field of the code plug as JSON: null for an empty channel, no TX
// frequency or no tone, else its shown text.
std::string JsonChannelField(const TALL& all, int channel, const ChannelColumn& column);

}  // namespace kx7q::cli

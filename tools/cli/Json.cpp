/*
 * Builds the JSON fragments the command line prints: string literals escaped byte by byte, shown
 * texts trimmed of padding, and channel fields read from a code plug. JsonChannelField decodes the
 * channel and gives null for an empty channel, a negative TX frequency or a blank tone; any other
 * field becomes its shown text through JsonText.
 */
#include "tools/cli/Json.h"

#include <cstdio>

#include "channels/ChannelCodec.h"
#include "core/Numbers.h"

namespace kx7q::cli {

std::string JsonString(std::string_view text) {
  std::string out = "\"";
  for (char ch : text) {
    const unsigned char c = static_cast<unsigned char>(ch);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += ch;
    } else if (c < 0x20 || c > 0x7E) {
      char buffer[8];
      std::snprintf(buffer, sizeof buffer, "\\u%04x", c);
      out += buffer;
    } else {
      out += ch;
    }
  }
  return out + "\"";
}

std::string JsonText(std::string_view text) { return JsonString(Trim(text)); }

std::string JsonChannelField(const TALL& all, int channel, const ChannelColumn& column) {
  TChannel ch;
  if (!DecodeChannel(all, channel, ch)) return "null";
  if (column.field == ChannelField::TxFreq && ch.TxFreq < 0) return "null";
  const std::string text = ChannelCellText(ch, column);
  // A tone field shows "" when the channel has no tone.
  const bool tone = column.field == ChannelField::RxTone || column.field == ChannelField::TxTone;
  if (tone && Trim(text).empty()) return "null";
  return JsonText(text);
}

}  // namespace kx7q::cli

#include "tools/cli/Json.h"

#include <cstdio>

#include "channels/ChannelCodec.h"
#include "core/Numbers.h"

namespace kx7q::cli {
namespace {

// Whole UTF-8 sequences only (the texts of the language files, such as
// Chinese captions): those go into JSON as they are.
bool IsUtf8(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    const std::size_t length = c < 0x80 ? 1 : c >= 0xC2 && c <= 0xDF ? 2 : c >= 0xE0 && c <= 0xEF ? 3
                               : c >= 0xF0 && c <= 0xF4             ? 4
                                                                     : 0;
    if (length == 0 || i + length > text.size()) return false;
    for (std::size_t k = 1; k < length; ++k)
      if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
    i += length;
  }
  return true;
}

}  // namespace

std::string JsonString(std::string_view text) {
  const bool utf8 = IsUtf8(text);
  std::string out = "\"";
  for (char ch : text) {
    const unsigned char c = static_cast<unsigned char>(ch);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += ch;
    } else if (c < 0x20 || c == 0x7F || (c > 0x7F && !utf8)) {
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

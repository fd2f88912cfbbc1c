/*
 * Writes five of the channel's switches as key=value words for the Comment column, using the
 * channel grid's column keys and cell texts, and reads such words back onto a programmed channel.
 * Both directions go through the grid's column table, looked up by field.
 */
#include "csv/FlagsComment.h"

#include <cctype>

#include "channels/ChannelCodec.h"
#include "channels/ChannelColumns.h"

namespace kx7q {

namespace {

constexpr ChannelField kCommentFlags[] = {
    ChannelField::Compander, ChannelField::Scrambler, ChannelField::BusyLock, ChannelField::PttId,
    ChannelField::Epilogue,
};

const ChannelColumn& ColumnOf(ChannelField field) {
  for (const ChannelColumn& c : ChannelColumns())
    if (c.hasField && c.field == field) return c;
  return ChannelColumns().front();  // every switch has a column
}

std::string Lower(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

}  // namespace

std::string FlagsComment(const TChannel& ch) {
  std::string out;
  for (ChannelField f : kCommentFlags) {
    const ChannelColumn& c = ColumnOf(f);
    if (!out.empty()) out += ' ';
    out += std::string(c.key) + "=" + ChannelCellText(ch, c);
  }
  return out;
}

std::vector<std::string> ApplyFlagsComment(TALL& all, int n, std::string_view comment) {
  std::vector<std::string> unusable;
  std::size_t at = 0;
  while (at < comment.size()) {
    // Words end at a blank, tab, comma or semicolon; the empty words that repeated separators
    // produce are skipped because they have no '='.
    const std::size_t end = std::min(comment.find_first_of(" \t,;", at), comment.size());
    const std::string_view word = comment.substr(at, end - at);
    at = end + 1;
    const std::size_t eq = word.find('=');
    if (eq == std::string_view::npos) continue;
    // The key is lower-cased before it is compared with the column key; the value is passed
    // unchanged to the list's IndexOf.
    const std::string key = Lower(word.substr(0, eq));
    for (ChannelField f : kCommentFlags) {
      const ChannelColumn& c = ColumnOf(f);
      if (key != c.key) continue;
      const int index = c.list->IndexOf(word.substr(eq + 1));
      if (index < 0)
        unusable.emplace_back(word);
      else
        EncodeChannelField(all, n, f, index == 1 ? "1" : "0");
    }
  }
  return unusable;
}

}  // namespace kx7q

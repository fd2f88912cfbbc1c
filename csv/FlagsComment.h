#pragma once
// The radio's own switches that the CSV columns do not cover (compander,
// scrambler, busy lock, PTT ID, epilogue) as a short text in the Comment
// column, in the keys and texts of the channel grid:
//   compander=No scrambler=No busy_lock=No ptt_id=Off epilogue=ON

#include <string>
#include <string_view>
#include <vector>

#include "channels/Channel.h"
#include "core/CodePlug.h"

namespace kx7q {

std::string FlagsComment(const TChannel& ch);

// Sets the switches that the comment names on programmed channel n; other
// words of the comment are the user's and are passed over. Returns the
// "key=value" words whose value is not one of the switch's list.
std::vector<std::string> ApplyFlagsComment(TALL& all, int n, std::string_view comment);

}  // namespace kx7q

#pragma once
// "Did you mean ...?": the known word nearest to a mistyped one (a command,
// an option, a key of set).

#include <string>
#include <string_view>
#include <vector>

namespace kx7q {

// The candidate nearest to word: the one fewest edits away (a letter added,
// dropped, changed, or two neighbours swapped), if that is at most a third of
// the word's length (at least one edit, at most three); else one the word is
// the unique beginning of (at least three letters). "" when none is near.
std::string NearestWord(std::string_view word, const std::vector<std::string>& candidates);

}  // namespace kx7q

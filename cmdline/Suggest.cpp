/*
 * Suggests a known word for a mistyped one: the first candidate with the fewest edits wins if it
 * is within an allowance set by the word's length, else the only candidate the word begins.
 */
#include "cmdline/Suggest.h"

#include <algorithm>
#include <limits>

namespace kx7q {
namespace {

// Edits from a to b, a swap of two neighbours counting as one.
std::size_t EditDistance(std::string_view a, std::string_view b) {
  std::vector<std::vector<std::size_t>> d(a.size() + 1, std::vector<std::size_t>(b.size() + 1));
  for (std::size_t i = 0; i <= a.size(); ++i) d[i][0] = i;
  for (std::size_t j = 0; j <= b.size(); ++j) d[0][j] = j;
  for (std::size_t i = 1; i <= a.size(); ++i)
    for (std::size_t j = 1; j <= b.size(); ++j) {
      const std::size_t cost = a[i - 1] == b[j - 1] ? 0 : 1;
      d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + cost});
      // A swap of neighbours counts as one edit: from "teh" to "the", d[3][3] takes d[1][1] + 1 =
      // 1 instead of two changes.
      if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1]) d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
    }
  return d[a.size()][b.size()];
}

}  // namespace

std::string NearestWord(std::string_view word, const std::vector<std::string>& candidates) {
  // A third of the length, kept within 1 to 3: a 4-letter word allows 1 edit, a 9-letter word 3.
  const std::size_t allowed = std::clamp<std::size_t>(word.size() / 3, 1, 3);
  std::size_t best = std::numeric_limits<std::size_t>::max();
  std::string nearest;
  for (const std::string& c : candidates) {
    const std::size_t d = EditDistance(word, c);
    if (d < best) {
      best = d;
      nearest = c;
    }
  }
  if (best <= allowed) return nearest;
  if (word.size() < 3) return {};
  std::string begun;
  for (const std::string& c : candidates)
    if (c.compare(0, word.size(), word) == 0) {
      // Two different candidates that begin with the word make it ambiguous, so none is given; the
      // same candidate listed twice counts once.
      if (!begun.empty() && begun != c) return {};
      begun = c;
    }
  return begun;
}

}  // namespace kx7q

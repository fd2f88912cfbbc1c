// "Did you mean ...?": which known word a typo is taken for, and when none.
#include <gtest/gtest.h>

#include "cmdline/Suggest.h"

namespace kx7q {
namespace {

TEST(CmdlineSuggest, TheNearestWordOrNone) {
  const std::vector<std::string> words = {"show", "set", "new", "diff", "export-csv", "import-csv",
                                          "--json", "ch1.power", "ch1.ptt_id", "squelch_level", "scan_speed"};
  struct Case {
    const char* typed;
    const char* suggested;
  } cases[] = {
      {"shwo", "show"},            // two letters swapped: one edit
      {"ch1.pwer", "ch1.power"},   // a letter dropped
      {"--jsn", "--json"},
      {"exprot-cvs", "export-csv"},  // two swaps in a long word
      {"squelch", "squelch_level"},  // the unique beginning of a key
      {"s", ""},                     // too short to begin anything
      {"sc", ""},
      {"ch1.p", ""},                 // begins two keys: no guess
      {"bogus", ""},                 // nothing near
      {"frobnicate", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(NearestWord(c.typed, words), c.suggested) << c.typed;
}

}  // namespace
}  // namespace kx7q

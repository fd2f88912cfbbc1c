// Numbers as text use "." whatever the locale says.
#include <gtest/gtest.h>

#include <locale>

#include "core/DecimalText.h"
#include "core/Numbers.h"

namespace kx7q {
namespace {

// A numpunct facet whose decimal point is a comma. A global locale built on it makes any
// conversion that follows the locale write and read "462,5625" rather than "462.5625".
struct CommaDecimal : std::numpunct<char> {
  char do_decimal_point() const override { return ','; }
};

TEST(CoreNumbers, FormatAndParseIgnoreTheLocale) {
  // Sets the comma locale for the whole process and keeps the old one. The checks are EXPECT
  // rather than ASSERT, so the test still reaches the restore below when one of them fails.
  const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaDecimal));
  EXPECT_EQ(FormatRounded(462.5625, 5), "462.56250");
  EXPECT_EQ(FormatRounded(88, 3), "88.000");
  EXPECT_EQ(ParseDecimal("462.5625"), 462.5625);
  std::locale::global(previous);
}

TEST(CoreNumbers, ParseDecimalAcceptsOnlyPlainDecimals) {
  const std::pair<const char*, bool> cases[] = {
      {"462.5625", true}, {" 12 ", true}, {"-1.5", true}, {".5", true}, {"5.", true},
      {"", false},        {"abc", false}, {"1,5", false}, {"1e3", false}, {"nan", false},
      {"inf", false},     {"1.2.3", false}, {"12MHz", false}, {".", false},
  };
  for (const auto& [text, ok] : cases) EXPECT_EQ(ParseDecimal(text).has_value(), ok) << text;
  EXPECT_EQ(ParseInteger("42"), 42);
  EXPECT_FALSE(ParseInteger("4x"));
  // A negative value that rounds to zero comes out without a minus sign.
  EXPECT_EQ(FormatRounded(-0.0001, 2), "0.00");
}

}  // namespace
}  // namespace kx7q

/*
 * Parses and trims number texts with "." as the separator. Each parser trims, checks the text,
 * drops a leading '+', and lets from_chars do the conversion.
 */
#include "core/Numbers.h"

#include <charconv>

namespace kx7q {

// Carriage returns and newlines count as blanks too; a text of only blanks gives an empty string.
std::string Trim(std::string_view text) {
  const char* blanks = " \t\r\n";
  const auto first = text.find_first_not_of(blanks);
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(blanks);
  return std::string(text.substr(first, last - first + 1));
}

std::optional<double> ParseDecimal(std::string_view text) {
  const std::string trimmed = Trim(text);
  if (trimmed.empty()) return std::nullopt;
  // Only digits, one point and a leading sign: from_chars alone would also take
  // exponents, "inf" and "nan".
  bool digit = false, point = false;
  for (std::size_t i = 0; i < trimmed.size(); ++i) {
    const char c = trimmed[i];
    if (c >= '0' && c <= '9') digit = true;
    else if (c == '.' && !point) point = true;
    else if ((c == '-' || c == '+') && i == 0) continue;
    else return std::nullopt;
  }
  if (!digit) return std::nullopt;
  const char* begin = trimmed.data();
  // from_chars takes no leading '+', so it is skipped here; '-' is left for from_chars.
  if (*begin == '+') ++begin;
  double value = 0;
  auto result = std::from_chars(begin, trimmed.data() + trimmed.size(), value, std::chars_format::fixed);
  // A value out of range, or anything from_chars leaves unread, such as "12abc", gives nullopt.
  if (result.ec != std::errc() || result.ptr != trimmed.data() + trimmed.size()) return std::nullopt;
  return value;
}

std::optional<long long> ParseInteger(std::string_view text) {
  const std::string trimmed = Trim(text);
  if (trimmed.empty()) return std::nullopt;
  const char* begin = trimmed.data();
  if (*begin == '+') ++begin;
  long long value = 0;
  auto result = std::from_chars(begin, trimmed.data() + trimmed.size(), value);
  if (result.ec != std::errc() || result.ptr != trimmed.data() + trimmed.size()) return std::nullopt;
  return value;
}

}  // namespace kx7q

/*
 * Looks up entries of a fixed list by position (with bounds) and by text. A text lookup prefers an
 * exact match and then tries an ASCII match without regard to case. Listed joins the entries for
 * messages.
 */
#include "channels/ValueList.h"

#include <cctype>

namespace kx7q {

const std::string& ValueList::TextOf(int index) const {
  // A static empty string keeps the returned reference valid for positions outside the list.
  static const std::string empty;
  if (index < 0 || index >= Count()) return empty;
  return items[static_cast<std::size_t>(index)];
}

// The unsigned char cast keeps std::tolower defined for bytes above 127.
static bool SameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

// The exact pass runs first, so of two entries that differ only in case, the one typed exactly
// wins.
int ValueList::IndexOf(std::string_view text) const {
  for (int i = 0; i < Count(); ++i)
    if (items[static_cast<std::size_t>(i)] == text) return i;
  for (int i = 0; i < Count(); ++i)
    if (SameIgnoringCase(items[static_cast<std::size_t>(i)], text)) return i;
  return -1;
}

std::string ValueList::Listed() const {
  std::string text;
  for (const std::string& item : items) {
    if (!text.empty()) text += ", ";
    // An entry with a blank is quoted, so a list of "Off" and "Busy Lock" reads Off, "Busy Lock".
    text += item.find(' ') == std::string::npos ? item : "\"" + item + "\"";
  }
  return text;
}

}  // namespace kx7q

#pragma once
// The notes of a channel-list import or export and the reason a file was
// refused, as lines of text for the report (the window's dialog, the tool's
// standard error), in the current language.

#include <functional>
#include <string>
#include <string_view>

#include "csv/ChannelCsv.h"

namespace kx7q {

// The message text of a key (TLanguage), as UTF-8.
using MessageTextFn = std::function<std::string(std::string_view key)>;

// "Line 4, Channel 2, Frequency: moved onto the channel raster (446.0031 -> 446.00000)"
std::string NoteText(const CsvNote& note, const MessageTextFn& text);

// The count at the top of the report: "25 rows read: 14 imported as they
// are, 2 imported with changes, 9 left out."
std::string SummaryText(const ChannelImport& result, const MessageTextFn& text);

// "The file has no Frequency column. (Line 1, Column Frequency)"
std::string RefusalText(const CsvRefusal& refusal, const MessageTextFn& text);

}  // namespace kx7q

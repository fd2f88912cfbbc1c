#pragma once
// The notes of a channel-list import and the reason a file was refused, as
// lines of text for the change report (the window's dialog, the tool's
// standard error), in the current language.

#include <functional>
#include <string>
#include <string_view>

#include "csv/ChannelCsv.h"

namespace kx7q {

// The message text of a key (TLanguage), as UTF-8.
using MessageTextFn = std::function<std::string(std::string_view key)>;

// "Line 4, Channel 2, Frequency: clamped to the band (530.000000 -> 520.00000)"
std::string NoteText(const CsvNote& note, const MessageTextFn& text);

// "The value is not a number. (Line 3, Column rToneFreq: "abc")"
std::string RefusalText(const CsvRefusal& refusal, const MessageTextFn& text);

}  // namespace kx7q

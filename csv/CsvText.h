#pragma once
// Comma-separated text as RFC 4180 has it: fields separated by commas, rows
// by CRLF or LF; a field in double quotes may hold commas, line breaks and
// doubled quotes. Reading also takes a UTF-8 byte-order mark, CR line ends,
// and a semicolon or a tab instead of the comma (spreadsheets write ";" where
// "," is the decimal separator).

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kx7q {

struct CsvRow {
  int line = 0;  // line of the file on which the row starts, from 1
  std::vector<std::string> fields;
};

struct CsvSyntaxError {
  int line = 0;    // where the unclosed quoted field starts
  int field = 0;   // its position in the row, from 1
};

// All rows of the text; a line break at the very end makes no extra row.
// A quoted field that is not closed before the end of the text is an error;
// the rows before the one that holds it are returned.
// Text after a closing quote is kept as part of the field.
std::vector<CsvRow> ReadCsv(std::string_view text, std::optional<CsvSyntaxError>& error, char separator = ',');

// The separator of a file: the one of ',', ';' and tab that makes a field of
// the first line read as the column name (without regard to case); ',' when
// none does.
char SniffSeparator(std::string_view text, std::string_view column);

// One row, fields quoted where they must be (a comma, a quote, CR or LF, or
// blanks at either end), ended by CRLF.
std::string CsvLine(const std::vector<std::string>& fields);

}  // namespace kx7q

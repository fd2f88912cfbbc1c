/*
 * Splits CSV text into rows of fields, each with the line it starts on, guesses a file's separator
 * from its header line, and writes one row with quoting. Reading is one pass in which quoted
 * fields are taken whole, and an unclosed quote stops it with the rows finished so far.
 */
#include "csv/CsvText.h"

#include <algorithm>
#include <cctype>

namespace kx7q {

std::vector<CsvRow> ReadCsv(std::string_view text, std::optional<CsvSyntaxError>& error, char separator) {
  error.reset();
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);

  std::vector<CsvRow> rows;
  CsvRow row;
  std::string field;
  int line = 1;
  bool rowStarted = false;  // anything seen since the last row ended
  row.line = 1;

  auto endField = [&] {
    row.fields.push_back(std::move(field));
    field.clear();
  };
  auto endRow = [&] {
    endField();
    rows.push_back(std::move(row));
    row = CsvRow{};
    rowStarted = false;
  };

  std::size_t i = 0;
  while (i < text.size()) {
    const char c = text[i];
    // The line is set from the row's first character, so a row after a multi-line quoted field
    // gets the later line.
    if (!rowStarted) row.line = line;
    rowStarted = true;
    // Only a quote at a field's start opens a quoted field; a quote later in the field is kept as
    // a plain character.
    if (c == '"' && field.empty()) {
      // A quoted field: up to the quote that is not doubled.
      const int startLine = line;
      ++i;
      bool closed = false;
      while (i < text.size()) {
        const char q = text[i];
        if (q == '"') {
          if (i + 1 < text.size() && text[i + 1] == '"') {
            field += '"';
            i += 2;
            continue;
          }
          ++i;
          closed = true;
          break;
        }
        // LF and a lone CR each count a line, so a CRLF inside quotes counts once.
        if (q == '\n' || (q == '\r' && (i + 1 >= text.size() || text[i + 1] != '\n'))) ++line;
        field += q;
        ++i;
      }
      if (!closed) {
        // The field number is one past the fields already ended: an unclosed quote in the third
        // field gives 3.
        error = CsvSyntaxError{startLine, static_cast<int>(row.fields.size()) + 1};
        return rows;
      }
      continue;
    }
    if (c == separator) {
      endField();
      ++i;
    } else if (c == '\r' || c == '\n') {
      endRow();
      // CRLF ends one row, not two; an empty line still yields a row of one empty field.
      i += (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ? 2 : 1;
      ++line;
    } else {
      field += c;
      ++i;
    }
  }
  // A final line break leaves rowStarted false, so it adds no empty row.
  if (rowStarted) endRow();
  return rows;
}

char SniffSeparator(std::string_view text, std::string_view column) {
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  const std::size_t end = text.find_first_of("\r\n");
  const std::string_view first = text.substr(0, end);
  auto same = [column](std::string_view field) {
    while (!field.empty() && (field.front() == ' ' || field.front() == '"')) field.remove_prefix(1);
    while (!field.empty() && (field.back() == ' ' || field.back() == '"')) field.remove_suffix(1);
    if (field.size() != column.size()) return false;
    for (std::size_t i = 0; i < field.size(); ++i)
      if (std::tolower(static_cast<unsigned char>(field[i])) != std::tolower(static_cast<unsigned char>(column[i])))
        return false;
    return true;
  };
  for (const char separator : {',', ';', '\t'}) {
    std::size_t at = 0;
    // at may reach the line's length, so the field after the last separator is also tried.
    while (at <= first.size()) {
      const std::size_t next = std::min(first.find(separator, at), first.size());
      if (same(first.substr(at, next - at))) return separator;
      at = next + 1;
    }
  }
  return ',';
}

std::string CsvLine(const std::vector<std::string>& fields) {
  std::string out;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    const std::string& f = fields[i];
    if (i > 0) out += ',';
    const bool quote = f.find_first_of(",\"\r\n") != std::string::npos ||
                       (!f.empty() && (f.front() == ' ' || f.back() == ' '));
    if (!quote) {
      out += f;
      continue;
    }
    out += '"';
    for (char c : f) {
      if (c == '"') out += '"';
      out += c;
    }
    out += '"';
  }
  return out + "\r\n";
}

}  // namespace kx7q

#include "csv/CsvText.h"

namespace kx7q {

std::vector<CsvRow> ReadCsv(std::string_view text, std::optional<CsvSyntaxError>& error) {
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
    if (!rowStarted) row.line = line;
    rowStarted = true;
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
        if (q == '\n' || (q == '\r' && (i + 1 >= text.size() || text[i + 1] != '\n'))) ++line;
        field += q;
        ++i;
      }
      if (!closed) {
        error = CsvSyntaxError{startLine, static_cast<int>(row.fields.size()) + 1};
        return rows;
      }
      continue;
    }
    if (c == ',') {
      endField();
      ++i;
    } else if (c == '\r' || c == '\n') {
      endRow();
      i += (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ? 2 : 1;
      ++line;
    } else {
      field += c;
      ++i;
    }
  }
  if (rowStarted) endRow();
  return rows;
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

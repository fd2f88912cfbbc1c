// Comma-separated text: what the reader makes of line ends, quotes and the
// byte-order mark, where it reports an unclosed quote, and that what the
// writer quotes comes back as it was.

#include <gtest/gtest.h>

#include "csv/CsvText.h"

namespace kx7q {
namespace {

using Fields = std::vector<std::string>;

// Each row carries the physical line it starts on. CR alone, LF and CRLF all end a line. A blank
// line is a row with one empty field, and the byte-order mark is dropped from the first field.
TEST(CsvText, ReadsRowsWithTheirLines) {
  struct Case {
    const char* name;
    std::string text;
    std::vector<std::pair<int, Fields>> rows;
  } cases[] = {
      {"LF", "a,b\n1,2\n", {{1, {"a", "b"}}, {2, {"1", "2"}}}},
      {"CRLF, no end", "a,b\r\n1,2", {{1, {"a", "b"}}, {2, {"1", "2"}}}},
      {"CR alone", "a\r1\r", {{1, {"a"}}, {2, {"1"}}}},
      {"byte-order mark", "\xEF\xBB\xBFLocation,x\n", {{1, {"Location", "x"}}}},
      {"empty fields", ",,\n", {{1, {"", "", ""}}}},
      {"blank line", "a\n\nb\n", {{1, {"a"}}, {2, {""}}, {3, {"b"}}}},
      {"quoted comma and quote", "\"x,\"\"y\"\"\",z\n", {{1, {"x,\"y\"", "z"}}}},
      {"line break inside quotes", "\"one\r\ntwo\",3\nnext\n", {{1, {"one\r\ntwo", "3"}}, {3, {"next"}}}},
      {"text after a closing quote", "\"ab\"c,d\n", {{1, {"abc", "d"}}}},
      {"quote inside a field", "ab\"c\n", {{1, {"ab\"c"}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::optional<CsvSyntaxError> error;
    const std::vector<CsvRow> rows = ReadCsv(c.text, error);
    EXPECT_FALSE(error);
    ASSERT_EQ(rows.size(), c.rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
      EXPECT_EQ(rows[i].line, c.rows[i].first) << i;
      EXPECT_EQ(rows[i].fields, c.rows[i].second) << i;
    }
  }
}

// The error names the line where the unclosed quote opens and the field within that line, counted
// from 1. Only the complete rows read before that point are returned.
TEST(CsvText, AnUnclosedQuoteIsAnErrorWhereItStarts) {
  std::optional<CsvSyntaxError> error;
  const std::vector<CsvRow> rows = ReadCsv("a,b,c\n1,2,3\n4,\"five,\nsix\n", error);
  ASSERT_TRUE(error);
  EXPECT_EQ(error->line, 3);
  EXPECT_EQ(error->field, 2);
  EXPECT_EQ(rows.size(), 2u);  // the rows before it, so the header can name the column
}

// The separator chosen is the one under which the first line holds the named column, matched
// regardless of case. A separator inside quotes does not count. When none matches, the result is a
// comma.
TEST(CsvText, TheSeparatorIsTheOneThatFindsTheColumn) {
  struct Case {
    std::string text;
    char separator;
  } cases[] = {
      {"Location,Frequency,Duplex\n1;2\n", ','},
      {"Location;Frequency;Offset\n1;446,1;0,6\n", ';'},
      {"\xEF\xBB\xBF" "frequency;x\n", ';'},
      {"\"a,b\";\"Frequency\"\n", ';'},
      {"Location\tFrequency\n", '\t'},
      {"Frequency\n446.1\n", ','},
      {"Freq;Location\n", ','},  // none: the comma, and the file has no Frequency column
  };
  for (const Case& c : cases) EXPECT_EQ(SniffSeparator(c.text, "Frequency"), c.separator) << c.text;

  std::optional<CsvSyntaxError> error;
  // With ';' given explicitly, decimal commas such as 446,1 stay inside their fields.
  const std::vector<CsvRow> rows = ReadCsv("a;\"b;c\";446,1\n", error, ';');
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].fields, (Fields{"a", "b;c", "446,1"}));
}

TEST(CsvText, WrittenFieldsReadBackUnchanged) {
  const Fields fields = {"plain", "", "a,b", "say \"hi\"", "two\r\nlines", " padded ", "88.5"};
  // Only fields containing a comma, a quote, a line break or edge spaces are quoted, inner quotes
  // are doubled, and each line ends with CRLF.
  const std::string line = CsvLine(fields);
  EXPECT_EQ(line, "plain,,\"a,b\",\"say \"\"hi\"\"\",\"two\r\nlines\",\" padded \",88.5\r\n");
  std::optional<CsvSyntaxError> error;
  const std::vector<CsvRow> rows = ReadCsv(line + line, error);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].fields, fields);
  EXPECT_EQ(rows[1].line, 3);
}

}  // namespace
}  // namespace kx7q

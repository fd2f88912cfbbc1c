#pragma once
// A code plug to export from and import into, and the helpers the channel
// list tests share: programming a channel through the grid's rules, a row of
// exported text by column name, a one-row file.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "channels/ChannelCodec.h"
#include "channels/ChannelEdit.h"
#include "csv/ChannelCsv.h"
#include "csv/ChirpColumns.h"
#include "csv/CsvText.h"
#include "support/CodePlugFixture.h"

namespace kx7q::test {

class CsvFixture : public ::testing::Test {
 protected:
  CodePlugFixture plug;
  TALL& all = plug.all;

  // Sets fields of channel n by script key ("rx", "encode", "power", ...).
  void Program(TALL& target, int n, const std::vector<std::pair<std::string, std::string>>& fields) {
    for (const auto& [key, value] : fields)
      ASSERT_TRUE(SetChannelValue(target, n, key, value, nullptr).ok()) << key << "=" << value;
  }

  // The data row at index (0 = the first after the header) of a file, by column name.
  static std::map<std::string, std::string> Row(const std::string& text, std::size_t index) {
    std::optional<CsvSyntaxError> error;
    const std::vector<CsvRow> rows = ReadCsv(text, error);
    std::map<std::string, std::string> out;
    if (rows.size() <= index + 1) return out;
    for (std::size_t i = 0; i < rows[0].fields.size() && i < rows[index + 1].fields.size(); ++i)
      out[rows[0].fields[i]] = rows[index + 1].fields[i];
    return out;
  }

  // A file of the given header and rows (LF line ends).
  static std::string File(const std::string& header, const std::vector<std::string>& rows) {
    std::string text = header + "\n";
    for (const std::string& r : rows) text += r + "\n";
    return text;
  }

  // The header of a written file, without its line end.
  static std::string FullHeader() {
    std::string h;
    for (const CsvColumnDef& c : CsvColumns()) h += (h.empty() ? "" : ",") + std::string(c.name);
    return h;
  }

  // The decoded channel n of an import's image.
  TChannel ChannelOf(const ChannelImport& result, int n) {
    TALL copy = all;
    copy.Image = result.image;
    TChannel ch;
    DecodeChannel(copy, n, ch);
    return ch;
  }
};

}  // namespace kx7q::test

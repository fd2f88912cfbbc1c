/*
 * Holds the fixed table of CSV columns in file order, with each header name and the value written
 * for an unused column, and converts between the channel's power bit and a Power cell given in
 * watts or as a label.
 */
#include "csv/ChirpColumns.h"

#include <cctype>
#include <cmath>

#include "core/DecimalText.h"
#include "core/Numbers.h"

namespace kx7q {

const std::array<CsvColumnDef, kCsvColumnCount>& CsvColumns() {
  using C = CsvColumn;
  // Built once on the first call. Each entry must sit at the position of its enum value, since the
  // lookups below index the table rather than search it.
  static const std::array<CsvColumnDef, kCsvColumnCount> columns = {{
      {C::Location, "Location", ""},
      {C::Name, "Name", ""},
      {C::Frequency, "Frequency", ""},
      {C::Duplex, "Duplex", ""},
      {C::Offset, "Offset", "0.000000"},
      {C::Tone, "Tone", ""},
      {C::RToneFreq, "rToneFreq", "88.5"},
      {C::CToneFreq, "cToneFreq", "88.5"},
      {C::DtcsCode, "DtcsCode", "023"},
      {C::DtcsPolarity, "DtcsPolarity", "NN"},
      {C::RxDtcsCode, "RxDtcsCode", "023"},
      {C::CrossMode, "CrossMode", "Tone->Tone"},
      {C::Mode, "Mode", "FM"},
      {C::TStep, "TStep", "5.00"},
      {C::Skip, "Skip", ""},
      {C::Power, "Power", ""},  // empty: the highest level
      {C::Comment, "Comment", ""},
      {C::UrCall, "URCALL", ""},
      {C::Rpt1Call, "RPT1CALL", ""},
      {C::Rpt2Call, "RPT2CALL", ""},
      {C::DvCode, "DVCODE", ""},
  }};
  return columns;
}

const char* CsvColumnName(CsvColumn column) { return CsvColumns()[static_cast<std::size_t>(column)].name; }
const char* CsvUnusedValue(CsvColumn column) {
  return CsvColumns()[static_cast<std::size_t>(column)].unusedValue;
}

std::string PowerCell(int powerBit) {
  return FormatRounded(powerBit ? csv::kHighWatts : csv::kLowWatts, 1) + "W";
}

std::optional<PowerFromFile> ReadPowerCell(std::string_view cell) {
  std::string text = Trim(cell);
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (text.empty() || text == "high" || text == "h") return PowerFromFile{1, false};
  if (text == "low" || text == "l") return PowerFromFile{0, false};
  if (text.back() != 'w') return std::nullopt;
  const std::optional<double> watts = ParseDecimal(std::string_view(text).substr(0, text.size() - 1));
  if (!watts || *watts < 0) return std::nullopt;
  // Nearer on a logarithmic scale: below the geometric mean of the two levels is Low.
  const int bit = *watts * *watts < csv::kHighWatts * csv::kLowWatts ? 0 : 1;
  // mapped is set only when the watts differ from the chosen level's nominal output: "2W" reads as
  // Low and mapped, "1W" as Low and not mapped.
  return PowerFromFile{bit, *watts != (bit ? csv::kHighWatts : csv::kLowWatts)};
}

}  // namespace kx7q

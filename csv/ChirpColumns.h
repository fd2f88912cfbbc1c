#pragma once
// The column set of the channel-list CSV files that radio users pass between
// programmers (CHIRP's), in the order they are written, with the value a
// written file carries where the channel gives none.

#include <array>
#include <string>

namespace kx7q {

enum class CsvColumn {
  Location, Name, Frequency, Duplex, Offset, Tone, RToneFreq, CToneFreq, DtcsCode, DtcsPolarity,
  RxDtcsCode, CrossMode, Mode, TStep, Skip, Power, Comment, UrCall, Rpt1Call, Rpt2Call, DvCode,
};
constexpr int kCsvColumnCount = 21;

struct CsvColumnDef {
  CsvColumn column;
  const char* name;          // header name
  const char* unusedValue;   // written when the channel leaves the column unused
};

// All columns in file order.
const std::array<CsvColumnDef, kCsvColumnCount>& CsvColumns();
const char* CsvColumnName(CsvColumn column);
const char* CsvUnusedValue(CsvColumn column);

// One row's values by column.
using CsvValues = std::array<std::string, kCsvColumnCount>;
inline std::string& At(CsvValues& row, CsvColumn c) { return row[static_cast<std::size_t>(c)]; }
inline const std::string& At(const CsvValues& row, CsvColumn c) { return row[static_cast<std::size_t>(c)]; }

// Values of the Duplex, Mode, Skip and Power columns this radio reads and writes.
namespace csv {
inline constexpr const char* kDuplexNone = "";
inline constexpr const char* kDuplexPlus = "+";
inline constexpr const char* kDuplexMinus = "-";
inline constexpr const char* kDuplexSplit = "split";
inline constexpr const char* kDuplexOff = "off";
inline constexpr const char* kModeWide = "FM";
inline constexpr const char* kModeNarrow = "NFM";
inline constexpr const char* kSkipScan = "S";
inline constexpr const char* kPowerLow = "Low";
inline constexpr const char* kPowerHigh = "High";
}  // namespace csv

}  // namespace kx7q

#pragma once
// The column set of the channel-list CSV files that radio users pass between
// programmers (CHIRP's), in the order they are written, with the value a
// written file carries where the channel gives none.

#include <array>
#include <optional>
#include <string>
#include <string_view>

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
inline constexpr const char* kModeAuto = "Auto";  // read only, as FM
inline constexpr const char* kSkipScan = "S";
inline constexpr const char* kSkipPreferred = "P";  // read only: scanned
// The radio's nominal output at its two power levels; files carry watts.
inline constexpr double kHighWatts = 5.0;
inline constexpr double kLowWatts = 1.0;
}  // namespace csv

// The Power cell for the channel's power bit (1 High): "5.0W" or "1.0W".
std::string PowerCell(int powerBit);

struct PowerFromFile {
  int bit = 1;          // 1 High, 0 Low
  bool mapped = false;  // watts other than the level's nominal output
};
// A Power cell: watts ("0.5W", "5W", "50 W") as the nearer level on a
// logarithmic scale, the labels High, Low, H, L; any case. Empty is High,
// the highest level. nullopt for anything else.
std::optional<PowerFromFile> ReadPowerCell(std::string_view cell);

}  // namespace kx7q

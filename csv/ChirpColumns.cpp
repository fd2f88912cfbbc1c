#include "csv/ChirpColumns.h"

namespace kx7q {

const std::array<CsvColumnDef, kCsvColumnCount>& CsvColumns() {
  using C = CsvColumn;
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
      {C::Power, "Power", ""},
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

}  // namespace kx7q

// Writing a channel list: one row per programmed channel.

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "channels/ChannelCodec.h"
#include "channels/ToneTables.h"
#include "core/DecimalText.h"
#include "csv/ChannelCsv.h"
#include "csv/ChirpColumns.h"
#include "csv/ChirpTones.h"
#include "csv/CsvText.h"
#include "csv/FlagsComment.h"

namespace kx7q {

namespace {

// Frequencies in units of 10 Hz, as the channel record keeps them.
long long Units(double mhz) { return std::llround(mhz * 100000.0); }

// MHz with six decimals, as the files carry them.
std::string SixDecimals(long long units) { return FormatScaled(units, 5) + "0"; }

// The coarsest tuning step that both frequencies lie on: 5 kHz, else 12.5, else 6.25.
const char* TuningStep(long long rx, long long tx) {
  const struct {
    long long units;
    const char* text;
  } steps[] = {{500, "5.00"}, {1250, "12.50"}, {625, "6.25"}};
  for (const auto& s : steps)
    if (rx % s.units == 0 && tx % s.units == 0) return s.text;
  return steps[0].text;
}

CsvValues ChannelRow(const TALL& all, int n, const TChannel& ch) {
  CsvValues row;
  for (const CsvColumnDef& c : CsvColumns()) At(row, c.column) = c.unusedValue;
  const long long rx = Units(ch.RxFreq);
  At(row, CsvColumn::Location) = std::to_string(n);
  At(row, CsvColumn::Frequency) = SixDecimals(rx);

  long long tx = rx;
  if (ch.TxFreq < 0) {
    At(row, CsvColumn::Duplex) = csv::kDuplexOff;
  } else if ((tx = Units(ch.TxFreq)) != rx) {
    // Far apart (more than half the band), the TX frequency itself reads better than an offset.
    const bool split = std::llabs(tx - rx) * 2 > Units(all.FreqMax - all.FreqMin);
    At(row, CsvColumn::Duplex) = split ? csv::kDuplexSplit : tx > rx ? csv::kDuplexPlus : csv::kDuplexMinus;
    At(row, CsvColumn::Offset) = SixDecimals(split ? tx : std::llabs(tx - rx));
  }
  WriteTones(ch.TxTone, ch.RxTone, row);
  At(row, CsvColumn::Mode) = ch.WideNarrow ? csv::kModeNarrow : csv::kModeWide;
  At(row, CsvColumn::TStep) = TuningStep(rx, tx);
  At(row, CsvColumn::Skip) = ch.ScanAdd ? csv::kSkipScan : "";  // bit set: not in scan
  At(row, CsvColumn::Power) = PowerCell(ch.Power);
  At(row, CsvColumn::Comment) = FlagsComment(ch);
  return row;
}

}  // namespace

std::string ExportChannelsCsv(const TALL& all) {
  std::vector<std::string> fields;
  for (const CsvColumnDef& c : CsvColumns()) fields.emplace_back(c.name);
  std::string out = CsvLine(fields);
  TChannel ch;
  for (int n = 1; n <= all.ChannelCount && n <= kMaxChannels; ++n) {
    if (!DecodeChannel(all, n, ch)) continue;
    const CsvValues row = ChannelRow(all, n, ch);
    out += CsvLine({row.begin(), row.end()});
  }
  return out;
}

std::vector<CsvNote> ExportNotes(const TALL& all) {
  std::vector<CsvNote> notes;
  const std::vector<std::string>& standard = CtcssTones();
  TChannel ch;
  for (int n = 1; n <= all.ChannelCount && n <= kMaxChannels; ++n) {
    if (!DecodeChannel(all, n, ch)) continue;
    const CsvValues row = ChannelRow(all, n, ch);
    // Unused tone columns carry 88.5, a standard tone.
    for (CsvColumn c : {CsvColumn::RToneFreq, CsvColumn::CToneFreq}) {
      const std::string& tone = At(row, c);
      if (std::find(standard.begin(), standard.end(), tone) == standard.end())
        notes.push_back({CsvNoteKind::NonStandardTone, 0, n, CsvColumnName(c), tone, ""});
    }
  }
  return notes;
}

}  // namespace kx7q

// Reading a channel list into a copy of the code plug: find the columns,
// read each row on its own (a row the radio cannot use costs that row only),
// place it, then enter its values through the grid's rules.

#include <algorithm>
#include <bitset>
#include <cctype>
#include <cmath>
#include <optional>

#include "channels/ChannelCodec.h"
#include "channels/ChannelColumns.h"
#include "channels/ChannelEdit.h"
#include "channels/EntryRules.h"
#include "core/DecimalText.h"
#include "core/Numbers.h"
#include "csv/ChannelCsv.h"
#include "csv/ChirpColumns.h"
#include "csv/ChirpTones.h"
#include "csv/CsvText.h"
#include "csv/FlagsComment.h"

namespace kx7q {

namespace {

using Present = std::bitset<kCsvColumnCount>;

std::string Lower(std::string_view text) {
  std::string out = Trim(text);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

bool Blank(const std::vector<std::string>& fields) {
  return std::all_of(fields.begin(), fields.end(), [](const std::string& f) { return Trim(f).empty(); });
}

// Where the separator is not the comma, numbers may carry a decimal comma ("446,00625").
constexpr CsvColumn kNumberColumns[] = {CsvColumn::Frequency, CsvColumn::Offset, CsvColumn::RToneFreq,
                                        CsvColumn::CToneFreq};

struct FileRow {
  int line = 0;
  CsvValues values;
  std::optional<long long> location;
};

// A channel as a usable row describes it, in the texts the encoder takes.
struct Planned {
  std::string rx, tx;  // tx "": no TX frequency
  std::string decode, encode;
  int narrow = 0, power = 1, notScanned = 0;  // raw bits of W/N, TX Power, Scan Add
};

// Reads one row against the band. Notes either the one reason the row is
// left out, or each change the entry rules make to what it describes.
class RowReader {
 public:
  RowReader(const TALL& all, int line, int channel) : all_(all), line_(line), channel_(channel) {}

  std::optional<Planned> Read(const CsvValues& v);
  const std::vector<CsvNote>& Notes() const { return notes_; }

 private:
  std::nullopt_t LeaveOut(CsvNoteKind kind, CsvColumn column, std::string from, std::string to = {}) {
    notes_.assign(1, CsvNote{kind, line_, channel_, CsvColumnName(column), std::move(from), std::move(to)});
    return std::nullopt;
  }
  void Change(CsvNoteKind kind, CsvColumn column, std::string from, std::string to = {}) {
    notes_.push_back({kind, line_, channel_, CsvColumnName(column), std::move(from), std::move(to)});
  }
  bool InBand(double x) const { return x >= all_.FreqMin && x <= all_.FreqMax; }

  // A frequency as the report shows it: five decimals, or as the file gives
  // it when it is too large to be shown so.
  static std::string Shown(double x, const std::string& given) {
    return std::fabs(x) < 1e9 ? FormatFrequency(x) : given;
  }

  // A frequency in the band as the grid stores it: on the channel raster.
  std::string OnRaster(double x, const std::string& given, CsvColumn column) {
    const std::string stored = FormatFrequency(SnapFrequency(x));
    if (ScaledDecimal(given, 9) != ScaledDecimal(stored, 9)) Change(CsvNoteKind::Snapped, column, given, stored);
    return stored;
  }

  // A tone as the grid's tone rules store it.
  std::string Tone(const ToneFromFile& tone) {
    if (tone.text.empty()) return {};
    std::string normal = NormaliseToneText(tone.text);
    if (normal != tone.text) Change(CsvNoteKind::ToneReplaced, tone.column, tone.text, normal);
    return normal;
  }

  const TALL& all_;
  int line_;
  int channel_;
  std::vector<CsvNote> notes_;
};

std::optional<Planned> RowReader::Read(const CsvValues& v) {
  using C = CsvColumn;
  using K = CsvNoteKind;
  // First everything that can cost the row, then what the rules change.
  const std::string given = Trim(At(v, C::Frequency));
  if (given.empty()) return LeaveOut(K::NoFrequency, C::Frequency, "");
  const std::optional<double> rx = ParseDecimal(given);
  if (!rx) return LeaveOut(K::NotNumber, C::Frequency, given);

  const std::string duplex = Lower(At(v, C::Duplex));
  const char* known[] = {csv::kDuplexNone, csv::kDuplexPlus, csv::kDuplexMinus, csv::kDuplexSplit, csv::kDuplexOff};
  if (std::none_of(std::begin(known), std::end(known), [&](const char* d) { return duplex == d; }))
    return LeaveOut(K::UnknownValue, C::Duplex, Trim(At(v, C::Duplex)));
  const bool shifted = duplex == csv::kDuplexPlus || duplex == csv::kDuplexMinus || duplex == csv::kDuplexSplit;
  std::string offsetText = Trim(At(v, C::Offset));
  if (offsetText.empty()) offsetText = "0";  // an empty number reads as 0
  const std::optional<double> offset = ParseDecimal(offsetText);
  if (shifted && !offset) return LeaveOut(K::NotNumber, C::Offset, offsetText);

  TonesFromFile tones;
  if (std::optional<CsvFault> fault = ReadTones(v, tones)) return LeaveOut(fault->kind, fault->column, fault->value);
  if (tones.reverse) return LeaveOut(K::ReverseTone, C::Tone, Trim(At(v, C::Tone)));

  Planned p;
  const std::string mode = Lower(At(v, C::Mode));
  const bool autoMode = mode == Lower(csv::kModeAuto);
  if (mode == Lower(csv::kModeNarrow))
    p.narrow = 1;
  else if (!mode.empty() && mode != Lower(csv::kModeWide) && !autoMode)
    return LeaveOut(K::BadMode, C::Mode, Trim(At(v, C::Mode)));

  const std::optional<PowerFromFile> power = ReadPowerCell(At(v, C::Power));
  if (!power) return LeaveOut(K::UnknownValue, C::Power, Trim(At(v, C::Power)));
  p.power = power->bit;

  const std::string skip = Lower(At(v, C::Skip));
  if (skip == Lower(csv::kSkipScan))
    p.notScanned = 1;
  else if (!skip.empty() && skip != Lower(csv::kSkipPreferred))
    return LeaveOut(K::UnknownValue, C::Skip, Trim(At(v, C::Skip)));

  if (!InBand(*rx)) return LeaveOut(K::OutOfBand, C::Frequency, Shown(*rx, given), all_.BandText);

  p.rx = OnRaster(*rx, given, C::Frequency);
  if (duplex == csv::kDuplexNone) {
    p.tx = p.rx;
  } else if (shifted) {
    const bool split = duplex == csv::kDuplexSplit;
    const double tx = split ? *offset : duplex == csv::kDuplexPlus ? *rx + *offset : *rx - *offset;
    if (InBand(tx))
      p.tx = OnRaster(tx, split ? offsetText : FormatRounded(tx, 6), C::Offset);
    else
      Change(K::ReceiveOnly, C::Offset, Shown(tx, split ? offsetText : given + " " + duplex + " " + offsetText),
             all_.BandText);
  }
  p.decode = Tone(tones.decode);
  if (p.tx.empty() && !tones.encode.text.empty())
    Change(K::NoTxTone, tones.encode.column, tones.encode.text);
  else
    p.encode = Tone(tones.encode);
  if (autoMode) Change(K::AutoMode, C::Mode, Trim(At(v, C::Mode)), csv::kModeWide);
  if (power->mapped)
    Change(K::PowerMapped, C::Power, Trim(At(v, C::Power)), FindChannelColumn("power")->list->TextOf(p.power));
  return p;
}

// Channel n becomes the planned channel. A new channel starts from the grid's
// defaults, a programmed one keeps the switches the file has no column for,
// unless the comment names them. Returns the comment's words not understood.
std::vector<std::string> WriteChannel(TALL& all, int n, const Planned& p, std::string_view comment) {
  TChannel before;
  if (DecodeChannel(all, n, before))
    EncodeChannelField(all, n, ChannelField::RxFreq, p.rx);
  else
    NewChannel(all, n, p.rx);
  EncodeChannelField(all, n, ChannelField::TxFreq, p.tx);
  EncodeChannelField(all, n, ChannelField::RxTone, p.decode);
  EncodeChannelField(all, n, ChannelField::TxTone, p.encode);
  EncodeChannelField(all, n, ChannelField::WideNarrow, std::to_string(p.narrow));
  EncodeChannelField(all, n, ChannelField::Power, std::to_string(p.power));
  EncodeChannelField(all, n, ChannelField::ScanAdd, std::to_string(p.notScanned));
  return ApplyFlagsComment(all, n, comment);
}

// The header's columns by name, in any order and case; the first of two equal names counts.
std::array<int, kCsvColumnCount> ColumnIndex(const CsvRow& header) {
  std::array<int, kCsvColumnCount> index;
  index.fill(-1);
  for (std::size_t i = header.fields.size(); i-- > 0;)
    for (const CsvColumnDef& c : CsvColumns())
      if (Lower(header.fields[i]) == Lower(c.name)) index[static_cast<std::size_t>(c.column)] = static_cast<int>(i);
  return index;
}

// The data rows by column; absent columns carry the value a written file has
// where the channel gives none.
std::vector<FileRow> DataRows(const std::vector<CsvRow>& rows, std::size_t header,
                              const std::array<int, kCsvColumnCount>& index, char separator) {
  std::vector<FileRow> out;
  for (std::size_t r = header + 1; r < rows.size(); ++r) {
    if (Blank(rows[r].fields)) continue;
    FileRow row;
    row.line = rows[r].line;
    const std::vector<std::string>& fields = rows[r].fields;
    for (const CsvColumnDef& c : CsvColumns()) {
      const int i = index[static_cast<std::size_t>(c.column)];
      At(row.values, c.column) = i < 0                                  ? c.unusedValue
                                 : i < static_cast<int>(fields.size()) ? fields[static_cast<std::size_t>(i)]
                                                                       : std::string{};
    }
    for (CsvColumn c : kNumberColumns) {
      std::string& number = At(row.values, c);
      if (separator != ',' && number.find('.') == std::string::npos)
        std::replace(number.begin(), number.end(), ',', '.');
    }
    row.location = ParseInteger(At(row.values, CsvColumn::Location));
    out.push_back(std::move(row));
  }
  return out;
}

}  // namespace

ChannelImport ImportChannelsCsv(const TALL& target, std::string_view text) {
  ChannelImport result;
  result.image = target.Image;

  const char separator = SniffSeparator(text, CsvColumnName(CsvColumn::Frequency));
  std::optional<CsvSyntaxError> syntax;
  const std::vector<CsvRow> rows = ReadCsv(text, syntax, separator);
  const auto headerRow = std::find_if(rows.begin(), rows.end(), [](const CsvRow& r) { return !Blank(r.fields); });
  if (headerRow == rows.end() && !syntax) {
    result.refusal = {"CsvEmpty", 1, 0, ""};
    return result;
  }
  const std::size_t header = static_cast<std::size_t>(headerRow - rows.begin());
  const std::array<int, kCsvColumnCount> index =
      headerRow == rows.end() ? std::array<int, kCsvColumnCount>{} : ColumnIndex(*headerRow);
  if (syntax) {
    std::string column = std::to_string(syntax->field);
    if (headerRow != rows.end() && syntax->line > headerRow->line &&
        syntax->field <= static_cast<int>(headerRow->fields.size()))
      column = Trim(headerRow->fields[static_cast<std::size_t>(syntax->field - 1)]);
    result.refusal = {"CsvOpenQuote", syntax->line, 0, column};
    return result;
  }
  if (index[static_cast<std::size_t>(CsvColumn::Frequency)] < 0) {
    result.refusal = {"CsvNoFrequencyColumn", headerRow->line, 0, CsvColumnName(CsvColumn::Frequency)};
    return result;
  }

  const std::vector<FileRow> fileRows = DataRows(rows, header, index, separator);
  const int channels = std::min(target.ChannelCount, kMaxChannels);
  const bool byLocation =
      index[static_cast<std::size_t>(CsvColumn::Location)] >= 0 &&
      std::all_of(fileRows.begin(), fileRows.end(), [&](const FileRow& row) {
        return Trim(At(row.values, CsvColumn::Frequency)).empty() ||
               (row.location && *row.location >= 1 && *row.location <= channels);
      });
  if (!byLocation) result.notes.push_back({CsvNoteKind::FileOrder, 0, 0, "", "", ""});

  TALL all = target;
  std::vector<bool> taken(static_cast<std::size_t>(channels) + 1, false);
  int placed = 0;
  int beyondFirst = 0, beyondLast = 0;  // lines of the rows beyond the radio's channels
  for (const FileRow& row : fileRows) {
    ++result.rows;
    if (!byLocation && placed >= channels) {
      if (beyondFirst == 0) beyondFirst = row.line;
      beyondLast = row.line;
      continue;
    }
    const bool located = byLocation && row.location && *row.location >= 1 && *row.location <= channels;
    const int n = byLocation ? (located ? static_cast<int>(*row.location) : 0) : placed + 1;
    RowReader reader(all, row.line, byLocation ? n : 0);
    const std::optional<Planned> planned = reader.Read(row.values);
    std::vector<CsvNote> notes = reader.Notes();
    if (planned && taken[static_cast<std::size_t>(n)])
      notes.assign(1, CsvNote{CsvNoteKind::Duplicate, row.line, n, "", "", ""});
    if (!planned || taken[static_cast<std::size_t>(n)]) {
      result.notes.insert(result.notes.end(), notes.begin(), notes.end());
      continue;
    }
    taken[static_cast<std::size_t>(n)] = true;
    ++placed;
    for (CsvNote& note : notes) note.channel = n;
    for (const std::string& word : WriteChannel(all, n, *planned, At(row.values, CsvColumn::Comment)))
      notes.push_back({CsvNoteKind::Ignored, row.line, n, CsvColumnName(CsvColumn::Comment), word, ""});
    if (!notes.empty()) ++result.changed;
    result.notes.insert(result.notes.end(), notes.begin(), notes.end());
    result.channels.push_back(n);
  }
  if (beyondFirst > 0) {
    const std::string lines =
        std::to_string(beyondFirst) + (beyondLast > beyondFirst ? "-" + std::to_string(beyondLast) : "");
    result.notes.push_back({CsvNoteKind::TooMany, 0, 0, "", lines, std::to_string(channels)});
  }
  if (result.channels.empty()) {
    const int first = fileRows.empty() ? headerRow->line : fileRows.front().line;
    const int last = fileRows.empty() ? 0 : fileRows.back().line;
    result.refusal = {"CsvNoRows", first, last > first ? last : 0, ""};
    return result;
  }
  std::sort(result.channels.begin(), result.channels.end());
  result.image = all.Image;
  return result;
}

}  // namespace kx7q

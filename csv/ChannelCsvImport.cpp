// Reading a channel list into a copy of the code plug: refuse what cannot be
// read, place the rows, then enter every value through the grid's rules.

#include <algorithm>
#include <bitset>
#include <cctype>
#include <optional>

#include "channels/ChannelCodec.h"
#include "channels/ChannelColumns.h"
#include "channels/ChannelEdit.h"
#include "core/DecimalText.h"
#include "channels/EntryRules.h"
#include "channels/ToneTables.h"
#include "core/Numbers.h"
#include "csv/ChannelCsv.h"
#include "csv/ChirpColumns.h"
#include "csv/ChirpTones.h"
#include "csv/CsvText.h"
#include "csv/FlagsComment.h"

namespace kx7q {

namespace {

using Present = std::bitset<kCsvColumnCount>;

// One row as read and checked, before it is placed.
struct FileRow {
  int line = 0;
  std::optional<long long> location;
  CsvValues values;
  double rx = 0;
  std::string duplex;  // lower case
  double offset = 0;
  TonesFromFile tones;
};

std::string Lower(std::string_view text) {
  std::string out = Trim(text);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

bool Blank(const std::vector<std::string>& fields) {
  return std::all_of(fields.begin(), fields.end(), [](const std::string& f) { return Trim(f).empty(); });
}

CsvRefusal Refusal(const char* key, int line, CsvColumn column, std::string value) {
  return {key, line, CsvColumnName(column), std::move(value)};
}

// The checks that can refuse the file; fills row from its values.
std::optional<CsvRefusal> ReadRow(FileRow& row) {
  const CsvValues& v = row.values;
  std::optional<double> rx = ParseDecimal(At(v, CsvColumn::Frequency));
  if (!rx) return Refusal("CsvNotNumber", row.line, CsvColumn::Frequency, Trim(At(v, CsvColumn::Frequency)));
  row.rx = *rx;

  row.duplex = Lower(At(v, CsvColumn::Duplex));
  const char* known[] = {csv::kDuplexNone, csv::kDuplexPlus, csv::kDuplexMinus, csv::kDuplexSplit, csv::kDuplexOff};
  if (std::none_of(std::begin(known), std::end(known), [&](const char* d) { return row.duplex == d; }))
    return Refusal("CsvUnknownValue", row.line, CsvColumn::Duplex, Trim(At(v, CsvColumn::Duplex)));
  if (row.duplex == csv::kDuplexPlus || row.duplex == csv::kDuplexMinus || row.duplex == csv::kDuplexSplit) {
    std::optional<double> offset = ParseDecimal(At(v, CsvColumn::Offset));
    if (!offset) return Refusal("CsvNotNumber", row.line, CsvColumn::Offset, Trim(At(v, CsvColumn::Offset)));
    row.offset = *offset;
  }
  if (std::optional<CsvFault> fault = ReadTones(v, row.tones))
    return Refusal(fault->key, row.line, fault->column, fault->value);
  row.location = ParseInteger(At(v, CsvColumn::Location));
  return std::nullopt;
}

// Enters rows into a copy of the code plug and notes every adjustment.
class RowWriter {
 public:
  RowWriter(const TALL& target, std::vector<CsvNote>& notes) : all_(target), notes_(notes) {}

  const TALL& Result() const { return all_; }

  void Write(const FileRow& row, const Present& present, int n) {
    line_ = row.line;
    n_ = n;
    TChannel before;
    const bool programmed = DecodeChannel(all_, n, before);

    Note(CsvNoteKind::Imported, "", programmed ? FormatFrequency(before.RxFreq) : "", "");
    const std::size_t imported = notes_.size() - 1;
    const std::string rx = Frequency(row.rx, Trim(At(row.values, CsvColumn::Frequency)), CsvColumn::Frequency);
    notes_[imported].to = rx;
    std::string tx = rx;
    if (row.duplex == csv::kDuplexOff) {
      tx.clear();
    } else if (row.duplex != csv::kDuplexNone) {
      const double x = row.duplex == csv::kDuplexSplit ? row.offset
                       : row.duplex == csv::kDuplexPlus ? row.rx + row.offset
                                                          : row.rx - row.offset;
      const std::string given =
          row.duplex == csv::kDuplexSplit ? Trim(At(row.values, CsvColumn::Offset)) : FormatRounded(x, 6);
      tx = Frequency(x, given, CsvColumn::Offset);
    }

    // The record: a new channel starts from the grid's defaults, a programmed
    // one keeps its switches unless the file says otherwise.
    if (programmed)
      EncodeChannelField(all_, n, ChannelField::RxFreq, rx);
    else
      NewChannel(all_, n, rx);
    EncodeChannelField(all_, n, ChannelField::TxFreq, tx);

    if (row.tones.reverse)
      Note(CsvNoteKind::Unsupported, CsvColumnName(CsvColumn::Tone), Trim(At(row.values, CsvColumn::Tone)), "");
    std::string encode = Tone(row.tones.encode);
    if (tx.empty() && !encode.empty()) {
      Note(CsvNoteKind::NoTxTone, CsvColumnName(row.tones.encode.column), encode, "");
      encode.clear();
    }
    EncodeChannelField(all_, n, ChannelField::RxTone, Tone(row.tones.decode));
    EncodeChannelField(all_, n, ChannelField::TxTone, encode);

    Switches(row, present);
  }

 private:
  void Note(CsvNoteKind kind, std::string column, std::string from, std::string to) {
    notes_.push_back({kind, line_, n_, std::move(column), std::move(from), std::move(to)});
  }

  // A frequency as the grid stores it: clamped to the band, snapped onto the raster.
  std::string Frequency(double x, const std::string& given, CsvColumn column) {
    const double clamped = ClampToBand(all_, x, nullptr);
    std::string from = given;
    if (clamped != x) {
      from = FormatFrequency(clamped);
      Note(CsvNoteKind::Clamped, CsvColumnName(column), given, from);
    }
    const std::string stored = FormatFrequency(SnapFrequency(clamped));
    if (ScaledDecimal(from, 6) != ScaledDecimal(stored, 6))
      Note(CsvNoteKind::Snapped, CsvColumnName(column), from, stored);
    return stored;
  }

  // A tone as the grid stores it: a CTCSS tone must be one of the radio's list.
  std::string Tone(const ToneFromFile& tone) {
    if (tone.text.empty()) return {};
    const std::vector<std::string>& ctcss = CtcssTones();
    if (tone.text[0] != 'D' && std::find(ctcss.begin(), ctcss.end(), tone.text) == ctcss.end()) {
      Note(CsvNoteKind::Unsupported, CsvColumnName(tone.column), tone.text, "");
      return {};
    }
    std::string normal = NormaliseToneText(tone.text);
    if (normal != tone.text) Note(CsvNoteKind::ToneReplaced, CsvColumnName(tone.column), tone.text, normal);
    return normal;
  }

  // Mode, power, scan and the comment's switches; an absent column or an
  // empty cell keeps the channel's value (Skip: empty means scanned).
  void Switches(const FileRow& row, const Present& present) {
    struct Choice {
      CsvColumn column;
      ChannelField field;
      const char* zero;  // value for bit 0
      const char* one;   // value for bit 1
      const char* alsoZero;
    };
    const Choice choices[] = {
        {CsvColumn::Mode, ChannelField::WideNarrow, csv::kModeWide, csv::kModeNarrow, nullptr},
        {CsvColumn::Power, ChannelField::Power, csv::kPowerLow, csv::kPowerHigh, nullptr},
        {CsvColumn::Skip, ChannelField::ScanAdd, "", csv::kSkipScan, "P"},  // P: preferred in scan
    };
    for (const Choice& c : choices) {
      if (!present[static_cast<std::size_t>(c.column)]) continue;
      const std::string value = Lower(At(row.values, c.column));
      if (value.empty() && *c.zero) continue;
      if (value == Lower(c.zero) || (c.alsoZero && value == Lower(c.alsoZero)))
        EncodeChannelField(all_, n_, c.field, "0");
      else if (value == Lower(c.one))
        EncodeChannelField(all_, n_, c.field, "1");
      else
        Note(CsvNoteKind::Unsupported, CsvColumnName(c.column), Trim(At(row.values, c.column)), "");
    }
    for (const std::string& word : ApplyFlagsComment(all_, n_, At(row.values, CsvColumn::Comment)))
      Note(CsvNoteKind::Unsupported, CsvColumnName(CsvColumn::Comment), word, "");
  }

  TALL all_;
  std::vector<CsvNote>& notes_;
  int line_ = 0;
  int n_ = 0;
};

}  // namespace

ChannelImport ImportChannelsCsv(const TALL& target, std::string_view text) {
  ChannelImport result;
  result.image = target.Image;

  std::optional<CsvSyntaxError> syntax;
  const std::vector<CsvRow> rows = ReadCsv(text, syntax);
  // Columns by header name, in any order; the first of two equal names counts.
  std::array<int, kCsvColumnCount> index;
  index.fill(-1);
  Present present;
  if (!rows.empty()) {
    for (std::size_t i = rows[0].fields.size(); i-- > 0;)
      for (const CsvColumnDef& c : CsvColumns())
        if (Lower(rows[0].fields[i]) == Lower(c.name)) index[static_cast<std::size_t>(c.column)] = static_cast<int>(i);
  }
  for (std::size_t c = 0; c < index.size(); ++c) present[c] = index[c] >= 0;

  if (syntax) {
    std::string column = std::to_string(syntax->field);
    if (syntax->line > 1 && !rows.empty() && syntax->field <= static_cast<int>(rows[0].fields.size()))
      column = Trim(rows[0].fields[static_cast<std::size_t>(syntax->field - 1)]);
    result.refusal = {"CsvOpenQuote", syntax->line, column, ""};
    return result;
  }
  if (!present[static_cast<std::size_t>(CsvColumn::Frequency)]) {
    result.refusal = Refusal("CsvNoFrequencyColumn", rows.empty() ? 1 : rows[0].line, CsvColumn::Frequency, "");
    return result;
  }

  std::vector<FileRow> usable;
  std::vector<CsvNote> notes;
  for (std::size_t r = 1; r < rows.size(); ++r) {
    if (Blank(rows[r].fields)) continue;
    FileRow row;
    row.line = rows[r].line;
    for (const CsvColumnDef& c : CsvColumns()) {
      const int i = index[static_cast<std::size_t>(c.column)];
      At(row.values, c.column) = i < 0 ? c.unusedValue
                                : i < static_cast<int>(rows[r].fields.size()) ? rows[r].fields[static_cast<std::size_t>(i)]
                                                                               : std::string{};
    }
    if (Trim(At(row.values, CsvColumn::Frequency)).empty()) {
      notes.push_back({CsvNoteKind::NoFrequency, row.line, 0, CsvColumnName(CsvColumn::Frequency), "", ""});
      continue;
    }
    if (std::optional<CsvRefusal> refusal = ReadRow(row)) {
      result.refusal = *refusal;
      return result;
    }
    usable.push_back(std::move(row));
  }
  if (usable.empty()) {
    result.refusal = {"CsvNoRows", rows.empty() ? 1 : rows.back().line, "", ""};
    return result;
  }

  const int channels = std::min(target.ChannelCount, kMaxChannels);
  const bool byLocation =
      present[static_cast<std::size_t>(CsvColumn::Location)] &&
      std::all_of(usable.begin(), usable.end(),
                  [&](const FileRow& row) { return row.location && *row.location >= 1 && *row.location <= channels; });
  if (!byLocation) result.notes.push_back({CsvNoteKind::FileOrder, 0, 0, "", "", ""});

  RowWriter writer(target, result.notes);
  std::vector<bool> taken(static_cast<std::size_t>(channels) + 1, false);
  std::size_t next = 0;  // notes of left-out rows go between the rows, in file order
  int order = 0;
  for (const FileRow& row : usable) {
    while (next < notes.size() && notes[next].line < row.line) result.notes.push_back(notes[next++]);
    const int n = byLocation ? static_cast<int>(*row.location) : ++order;
    if (n > channels) {
      result.notes.push_back({CsvNoteKind::TooMany, row.line, 0, "", "", ""});
      continue;
    }
    if (taken[static_cast<std::size_t>(n)]) {
      result.notes.push_back({CsvNoteKind::Duplicate, row.line, n, "", "", ""});
      continue;
    }
    taken[static_cast<std::size_t>(n)] = true;
    writer.Write(row, present, n);
    result.channels.push_back(n);
  }
  while (next < notes.size()) result.notes.push_back(notes[next++]);
  std::sort(result.channels.begin(), result.channels.end());
  result.image = writer.Result().Image;
  return result;
}

}  // namespace kx7q

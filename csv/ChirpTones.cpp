/*
 * Maps a channel's encode and decode tone texts to the CSV tone columns and back through one table
 * of modes, each naming which column supplies each side. WriteTones takes the first written entry
 * whose sources fit both tones. ReadTones finds the entry from the Tone and CrossMode cells,
 * checks DtcsPolarity when a side is DCS, and reads each side with ReadOne. DCS tones are texts
 * such as "D023N", marked by the leading D, with the polarity as the last letter.
 */
#include "csv/ChirpTones.h"

#include <cctype>

#include "core/DecimalText.h"
#include "core/Numbers.h"

namespace kx7q {

namespace {

// The column a tone side comes from; None means the mode carries no tone on that side.
enum class Source { None, RTone, CTone, Dtcs, RxDtcs };

struct ToneMode {
  const char* tone;
  const char* cross;  // "" unless tone is "Cross"
  Source encode, decode;
  bool written;       // false: only read
};

// Simplest first: writing takes the first mode that describes the channel.
constexpr ToneMode kModes[] = {
    {"", "", Source::None, Source::None, true},
    {"Tone", "", Source::RTone, Source::None, true},
    {"TSQL", "", Source::CTone, Source::CTone, true},
    {"DTCS", "", Source::Dtcs, Source::Dtcs, true},
    {"Cross", "Tone->Tone", Source::RTone, Source::CTone, true},
    {"Cross", "Tone->DTCS", Source::RTone, Source::RxDtcs, true},
    {"Cross", "DTCS->Tone", Source::Dtcs, Source::CTone, true},
    {"Cross", "->Tone", Source::None, Source::CTone, true},
    {"Cross", "->DTCS", Source::None, Source::RxDtcs, true},
    {"Cross", "DTCS->", Source::Dtcs, Source::None, true},
    {"Cross", "DTCS->DTCS", Source::Dtcs, Source::RxDtcs, true},
    {"Cross", "Tone->", Source::RTone, Source::None, false},
};
constexpr const char* kCross = "Cross";
// Tone values read as reverse tone squelch: the reverse flag is set and no tones are taken.
constexpr const char* kReverseModes[] = {"TSQL-R", "DTCS-R"};

bool IsDcsSource(Source s) { return s == Source::Dtcs || s == Source::RxDtcs; }

bool IsDcs(std::string_view tone) { return !tone.empty() && tone[0] == 'D'; }

// What kind of source can hold a tone text.
bool Fits(Source s, std::string_view tone) {
  // Empty fits only None, and a tone fits only a source of its own kind: "D023N" fits Dtcs or
  // RxDtcs, and "67.0" fits RTone or CTone.
  if (tone.empty()) return s == Source::None;
  return s != Source::None && IsDcsSource(s) == IsDcs(tone);
}

// "D023N" -> "023"; "67.0" -> itself.
std::string ColumnValue(std::string_view tone) {
  return std::string(IsDcs(tone) ? tone.substr(1, tone.size() - 2) : tone);
}

CsvColumn ColumnOf(Source s) {
  switch (s) {
    case Source::RTone: return CsvColumn::RToneFreq;
    case Source::CTone: return CsvColumn::CToneFreq;
    case Source::Dtcs: return CsvColumn::DtcsCode;
    default: return CsvColumn::RxDtcsCode;
  }
}

bool SameText(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::toupper(static_cast<unsigned char>(a[i])) != std::toupper(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

const ToneMode* FindCross(std::string_view cross) {
  for (const ToneMode& m : kModes)
    if (*m.cross && SameText(cross, m.cross)) return &m;
  return nullptr;
}

// One tone from its source column; polarity is the file's letter (N or R).
std::optional<CsvFault> ReadOne(const CsvValues& row, Source s, char polarity, ToneFromFile& out) {
  out = ToneFromFile{};
  if (s == Source::None) return std::nullopt;
  out.column = ColumnOf(s);
  std::string value = Trim(At(row, out.column));
  if (value.empty()) value = "0";  // an empty number reads as 0, as other programs read it
  if (IsDcsSource(s)) {
    if (value.find_first_not_of("0123456789") != std::string::npos)
      return CsvFault{CsvNoteKind::NotNumber, out.column, value};
    // Leading zeros are stripped, then the code is padded to three digits: "23" and "0023" both
    // give "023", and "0" gives "000".
    std::string code = value.substr(std::min(value.find_first_not_of('0'), value.size()));
    if (code.size() < 3) code.insert(0, 3 - code.size(), '0');
    out.text = "D" + code + (polarity == 'R' ? "I" : "N");
    return std::nullopt;
  }
  // Read to tenths and formatted back with one decimal, so "67" reads as "67.0".
  std::optional<long long> tenths = ScaledDecimal(value, 1);
  if (!tenths) return CsvFault{CsvNoteKind::NotNumber, out.column, value};
  out.text = FormatScaled(*tenths, 1);
  return std::nullopt;
}

}  // namespace

void WriteTones(std::string_view encode, std::string_view decode, CsvValues& row) {
  for (const ToneMode& m : kModes) {
    if (!m.written || !Fits(m.encode, encode) || !Fits(m.decode, decode)) continue;
    // One column for both tones: they must be the same tone (DCS polarities may differ).
    if (m.encode == m.decode && m.encode != Source::None && ColumnValue(encode) != ColumnValue(decode)) continue;
    // For "D023N" and "D023I" the DTCS entry is taken because the codes agree, with polarity "NR".
    // For "67.0" and "71.9" TSQL is passed over in favour of Cross Tone->Tone.
    At(row, CsvColumn::Tone) = m.tone;
    // CrossMode is set only for Cross entries; for other entries it keeps what the row held.
    if (*m.cross) At(row, CsvColumn::CrossMode) = m.cross;
    if (m.encode != Source::None) At(row, ColumnOf(m.encode)) = ColumnValue(encode);
    if (m.decode != Source::None) At(row, ColumnOf(m.decode)) = ColumnValue(decode);
    std::string polarity = "NN";
    if (IsDcs(encode)) polarity[0] = encode.back() == 'I' || encode.back() == 'i' ? 'R' : 'N';
    if (IsDcs(decode)) polarity[1] = decode.back() == 'I' || decode.back() == 'i' ? 'R' : 'N';
    At(row, CsvColumn::DtcsPolarity) = polarity;
    return;
  }
}

std::optional<CsvFault> ReadTones(const CsvValues& row, TonesFromFile& tones) {
  tones = TonesFromFile{};
  const std::string tone = Trim(At(row, CsvColumn::Tone));
  const std::string cross = Trim(At(row, CsvColumn::CrossMode));

  // An unknown CrossMode is a fault even when Tone is not Cross.
  const ToneMode* crossMode = cross.empty() ? nullptr : FindCross(cross);
  if (!cross.empty() && !crossMode) return CsvFault{CsvNoteKind::UnknownValue, CsvColumn::CrossMode, cross};

  for (const char* reverse : kReverseModes)
    if (SameText(tone, reverse)) {
      tones.reverse = true;
      return std::nullopt;
    }
  const ToneMode* mode = nullptr;
  if (SameText(tone, kCross)) {
    mode = crossMode ? crossMode : FindCross(CsvUnusedValue(CsvColumn::CrossMode));  // empty: the default
  } else {
    for (const ToneMode& m : kModes)
      if (!*m.cross && SameText(tone, m.tone)) mode = &m;
  }
  if (!mode) return CsvFault{CsvNoteKind::UnknownValue, CsvColumn::Tone, tone};

  std::string polarity = "NN";
  if (IsDcsSource(mode->encode) || IsDcsSource(mode->decode)) {
    const std::string given = Trim(At(row, CsvColumn::DtcsPolarity));
    if (!given.empty()) polarity = given;
    for (char& c : polarity) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    // After upper-casing it must be two letters, each N or R: "nr" passes as "NR", and "N" fails.
    if (polarity.size() != 2 || polarity.find_first_not_of("NR") != std::string::npos)
      return CsvFault{CsvNoteKind::UnknownValue, CsvColumn::DtcsPolarity, given};
  }
  // Encode is read first, so a row that is bad in both columns reports the encode column.
  if (auto fault = ReadOne(row, mode->encode, polarity[0], tones.encode)) return fault;
  return ReadOne(row, mode->decode, polarity[1], tones.decode);
}

}  // namespace kx7q

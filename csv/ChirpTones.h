#pragma once
// The channel's two tones (encode on transmit, decode on receive) in the
// tone columns of a channel-list CSV file: Tone, rToneFreq, cToneFreq,
// DtcsCode, DtcsPolarity, RxDtcsCode and CrossMode.
//
//   Tone    CrossMode    encode from          decode from
//   ""                   -                    -
//   Tone                 rToneFreq            -
//   TSQL                 cToneFreq            cToneFreq (the same tone)
//   DTCS                 DtcsCode             DtcsCode (the same code)
//   Cross   Tone->Tone   rToneFreq            cToneFreq
//   Cross   Tone->DTCS   rToneFreq            RxDtcsCode
//   Cross   DTCS->Tone   DtcsCode             cToneFreq
//   Cross   ->Tone       -                    cToneFreq
//   Cross   ->DTCS       -                    RxDtcsCode
//   Cross   DTCS->       DtcsCode             -
//   Cross   DTCS->DTCS   DtcsCode             RxDtcsCode (another code)
//   Cross   Tone->       rToneFreq            -          (read only; written as Tone)
//
// DtcsPolarity holds two letters, the encode then the decode polarity:
// N normal, R reversed (the program's "I", inverted). TSQL-R and DTCS-R
// (reverse tone squelch) are modes this radio does not have.

#include <optional>
#include <string>
#include <string_view>

#include "csv/ChannelCsv.h"
#include "csv/ChirpColumns.h"

namespace kx7q {

// Writing: the tone columns of a row for the channel's tone texts ("",
// "67.0", "D023N", "D023I"), the simplest mode that describes them exactly;
// unused columns keep the values they have.
void WriteTones(std::string_view encode, std::string_view decode, CsvValues& row);

// Reading: one tone as the file gives it.
struct ToneFromFile {
  std::string text;           // "", "67.0" (as written, one decimal) or "D089N" (not yet normalised)
  CsvColumn column = CsvColumn::Tone;  // the column it was read from
};

struct TonesFromFile {
  ToneFromFile encode, decode;
  bool reverse = false;  // TSQL-R or DTCS-R: no tones taken
};

// A value of the file that cannot be read: the column and the value.
struct CsvFault {
  CsvNoteKind kind;  // NotNumber or UnknownValue
  CsvColumn column;
  std::string value;
};

// The tones of a row. Columns the mode does not use are not looked at,
// except CrossMode, which must be a known value whenever it is not empty.
// An empty tone cell reads as 0.
std::optional<CsvFault> ReadTones(const CsvValues& row, TonesFromFile& tones);

}  // namespace kx7q

// Reading channel lists from other programs: which channel each row goes to,
// what each column's values make of the channel (or why the row stays out),
// the defaults for what a file leaves out, separators, the short report with
// its count, and the few files refused whole.

#include "csv/CsvReport.h"
#include "i18n/Language.h"
#include "support/CsvFixture.h"

namespace kx7q {
namespace {

// Adds to CsvFixture the full header, English note texts and the file-order note for the import
// cases.
class CsvImport : public test::CsvFixture {
 protected:
  // All fifteen columns, in the order in which a whole-row case writes its cells, Location first.
  static constexpr const char* kHeader = "Location,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,"
                                         "DtcsPolarity,RxDtcsCode,CrossMode,Mode,Skip,Power,Comment";

  // The TLanguage is built once, on first use, and shared by every call of the returned function;
  // its texts are the English defaults.
  static MessageTextFn English() {
    return [](std::string_view key) {
      static const TLanguage english;
      return english.Text(key);
    };
  }
  // The notes as text, with the English message texts.
  static std::vector<std::string> Texts(const ChannelImport& result) {
    std::vector<std::string> out;
    // Notes keep their order, so the tests compare the whole list.
    for (const CsvNote& n : result.notes) out.push_back(NoteText(n, English()));
    return out;
  }
  // Added once, before any line note, when a Location is missing or outside 1-16 and every row is
  // then placed in file order.
  static const char* kFileOrder;
};
const char* CsvImport::kFileOrder =
    "The locations are not channels 1-16: the rows are imported in file order from channel 1.";

TEST_F(CsvImport, RowsGoToTheirLocationsOrInFileOrder) {
  // Channels 1 and 3 hold 450 MHz before every case, so the loop below can show that programmed
  // channels no row names keep their bytes.
  Program(all, 1, {{"rx", "450"}});
  Program(all, 3, {{"rx", "450"}});
  struct Case {
    const char* name;
    std::string text;
    std::vector<int> channels;
    std::vector<std::string> notes;
  } cases[] = {
      {"by location", File("Location,Frequency", {"3,446.1", "5,446.2"}), {3, 5}, {}},
      {"from 0", File("Location,Frequency", {"0,446.1", "1,446.2"}), {1, 2}, {kFileOrder}},
      {"beyond 16", File("Location,Frequency", {"17,446.1"}), {1}, {kFileOrder}},
      {"no Location column", File("Frequency", {"446.1"}), {1}, {kFileOrder}},
      {"named twice", File("Location,Frequency", {"2,446.1", "2,446.2"}), {2},
       {"Line 3, Channel 2: channel already taken by an earlier row, row left out"}},
      {"a left-out row leaves its location to the next row naming it",
       File("Location,Frequency", {"2,146.1", "2,446.2"}), {2},
       {"Line 2, Channel 2, Frequency: 146.10000 MHz is outside this radio's band 400 - 520MHz, row left out"}},
      {"in file order a left-out row takes no channel", File("Frequency", {"146.1", "446.2"}), {1},
       {kFileOrder, "Line 2, Frequency: 146.10000 MHz is outside this radio's band 400 - 520MHz, row left out"}},
      {"blank and frequency-less rows", File("Location,Frequency", {"", ",", "4,", "2,446.1"}), {2},
       {"Line 4, Channel 4, Frequency: no frequency, row left out"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Every case reads the same plug. The result carries its own image, and all must stay
    // unchanged.
    const ChannelImport result = ImportChannelsCsv(all, c.text);
    ASSERT_TRUE(result.ok()) << result.refusal.key;
    EXPECT_EQ(result.channels, c.channels);
    EXPECT_EQ(Texts(result), c.notes);
    // Channels no row names stay as they were.
    for (int n = 1; n <= 16; ++n) {
      if (std::find(c.channels.begin(), c.channels.end(), n) != c.channels.end()) continue;
      const int at = kRadioBase + ChannelAddress(n);
      // Each record compared is 16 bytes from the channel's address.
      EXPECT_TRUE(std::equal(all.Image.begin() + at, all.Image.begin() + at + 16, result.image.begin() + at)) << n;
    }
  }
  EXPECT_EQ(all.Radio(ChannelAddress(3)), 0x00);  // the code plug itself is not touched (450.00000)
}

TEST_F(CsvImport, RowsBeyondTheChannelsAreOneLineAndTheCountIsTrue) {
  std::vector<std::string> rows;
  // Locations run 0..9729. Location 0 puts the file into file order, and the row count goes far
  // past the 16 channels.
  for (int i = 0; i < 9730; ++i) rows.push_back(std::to_string(i) + ",446.1");
  rows[3] = "3,146.1";  // left out on its own: the channels fill from the rows after it
  const ChannelImport result = ImportChannelsCsv(all, File("Location,Frequency", rows));
  ASSERT_TRUE(result.ok());
  EXPECT_EQ(result.channels.size(), 16u);
  EXPECT_EQ(Texts(result),
            (std::vector<std::string>{
                kFileOrder, "Line 5, Frequency: 146.10000 MHz is outside this radio's band 400 - 520MHz, row left out",
                "rows 19-9731 left out: the radio has 16 channels"}));
  EXPECT_EQ(SummaryText(result, English()),
            "9730 rows read: 16 imported as they are, 0 imported with changes, 9714 left out.");
  // With notes present the result is not exact.
  EXPECT_FALSE(result.exact());
}

// One row (Location 1 of kHeader) against the band 400-520: the channel it
// makes, or the one line saying why it stays out.
TEST_F(CsvImport, EachRowBecomesTheChannelItDescribesOrStaysOut) {
  // Members left at their defaults expect a wide, high-power, scanned channel with no tones. A tx
  // of "" means receive only.
  struct Case {
    const char* name;
    std::string row;
    std::vector<std::string> notes;
    // The channel: RX ("" when the row is left out), TX, decode, encode, W/N, power, scan add (0 scanned).
    const char* rx;
    const char* tx = "";
    const char* decode = "";
    const char* encode = "";
    int narrow = 0, power = 1, notScanned = 0;
  } cases[] = {
      // Frequencies: in the band exactly, off the raster, outside the band.
      {"simplex", "1,446.1,,0,,88.5,88.5,023,NN,023,Tone->Tone,FM,,,", {}, "446.10000", "446.10000"},
      {"snapped", "1,446.0031,,0,,88.5,88.5,023,NN,023,Tone->Tone,FM,,,",
       {"Line 2, Channel 1, Frequency: moved onto the channel raster (446.0031 -> 446.00000)"}, "446.00000",
       "446.00000"},
      {"RX below the band", "1,145.575,-,0.6,Tone,88.5,88.5,023,NN,023,Tone->Tone,FM,,,",
       {"Line 2, Channel 1, Frequency: 145.57500 MHz is outside this radio's band 400 - 520MHz, row left out"}, ""},
      {"RX above the band", "1,530,,0,,88.5,88.5,023,NN,023,Tone->Tone,FM,,,",
       {"Line 2, Channel 1, Frequency: 530.00000 MHz is outside this radio's band 400 - 520MHz, row left out"}, ""},
      {"both band edges", "1,400,split,520,,88.5,88.5,023,NN,023,Tone->Tone,FM,,,", {}, "400.00000", "520.00000"},
      {"offset past the band edge", "1,518,+,5,Tone,88.5,88.5,023,NN,023,Tone->Tone,FM,,,",
       {"Line 2, Channel 1, Offset: TX 523.00000 MHz is outside this radio's band 400 - 520MHz: imported "
        "receive-only, without TX frequency",
        "Line 2, Channel 1, rToneFreq: no TX frequency, so the encode tone 88.5 is not taken"},
       "518.00000"},
      {"split TX outside the band", "1,437.8,split,145.99,,88.5,88.5,023,NN,023,Tone->Tone,FM,,,",
       {"Line 2, Channel 1, Offset: TX 145.99000 MHz is outside this radio's band 400 - 520MHz: imported "
        "receive-only, without TX frequency"},
       "437.80000"},
      {"RX too large to show with five decimals", "1,99999999999999999999999,,0,,88.5,88.5,023,NN,023,Tone->Tone,FM,,,",
       {"Line 2, Channel 1, Frequency: 99999999999999999999999 MHz is outside this radio's band 400 - 520MHz, row "
        "left out"},
       ""},
      {"offset too large to show", "1,446.1,+,99999999999999999999,,88.5,88.5,023,NN,023,Tone->Tone,FM,,,",
       {"Line 2, Channel 1, Offset: TX 446.1 + 99999999999999999999 MHz is outside this radio's band 400 - 520MHz: "
        "imported receive-only, without TX frequency"},
       "446.10000"},
      {"minus with a negative offset", "1,431.35,-,-7.6,,88.5,88.5,023,NN,023,Tone->Tone,FM,,,", {}, "431.35000",
       "438.95000"},
      {"no TX", "1,446.1,off,0,TSQL,88.5,100,023,NN,023,Tone->Tone,FM,,,",
       {"Line 2, Channel 1, cToneFreq: no TX frequency, so the encode tone 100.0 is not taken"}, "446.10000", "",
       "100.0"},
      // Empty cells read as CHIRP reads them.
      {"empty Offset with +: TX = RX", "1,446.1,+,,,88.5,88.5,023,NN,023,Tone->Tone,FM,,,", {}, "446.10000",
       "446.10000"},
      {"empty Offset with split: receive only", "1,446.1,split,,,88.5,88.5,023,NN,023,Tone->Tone,FM,,,",
       {"Line 2, Channel 1, Offset: TX 0.00000 MHz is outside this radio's band 400 - 520MHz: imported "
        "receive-only, without TX frequency"},
       "446.10000"},
      {"empty tone cell reads as 0", "1,446.1,,0,Tone,,88.5,023,NN,023,Tone->Tone,FM,,,",
       {"Line 2, Channel 1, rToneFreq: tone replaced (0.0 -> 30.0)"}, "446.10000", "446.10000", "", "30.0"},
      {"empty Mode, Skip and Power", "1,446.1,,0,,88.5,88.5,023,NN,023,Tone->Tone,,,,", {}, "446.10000",
       "446.10000"},
      // Tones: every tone the grid takes is kept as it is.
      {"a CTCSS tone outside the standard 50", "1,446.1,,0,Cross,67.1,88.8,023,NN,023,Tone->Tone,FM,,,", {},
       "446.10000", "446.10000", "88.8", "67.1"},
      {"DCS code that is no octal code", "1,446.1,,0,DTCS,88.5,88.5,89,NR,023,Tone->Tone,FM,,,",
       {"Line 2, Channel 1, DtcsCode: tone replaced (D089I -> D777N)",
        "Line 2, Channel 1, DtcsCode: tone replaced (D089N -> D777N)"},
       "446.10000", "446.10000", "D777N", "D777N"},
      {"Tone-> reads as Tone; names in any case", "1,446.1,,0,cross,67,88.5,023,nn,023,tone->,nfm,,high,", {},
       "446.10000", "446.10000", "", "67.0", 1},
      {"reverse tone squelch", "1,446.1,,0,TSQL-R,88.5,100,023,NN,023,Tone->Tone,FM,,,",
       {"Line 2, Channel 1, Tone: TSQL-R (reverse tone squelch) is not something this radio can do, row left out"},
       ""},
      // Power: watts both ways, labels, the nominal levels exact.
      {"0.5W", "1,446.1,,0,,88.5,88.5,023,NN,023,Tone->Tone,FM,,0.5W,",
       {"Line 2, Channel 1, Power: 0.5W taken as the nearer power level, Low"}, "446.10000", "446.10000", "", "", 0,
       0},
      {"2.2 w is nearer 1 W", "1,446.1,,0,,88.5,88.5,023,NN,023,Tone->Tone,FM,,2.2 w,",
       {"Line 2, Channel 1, Power: 2.2 w taken as the nearer power level, Low"}, "446.10000", "446.10000", "", "",
       0, 0},
      {"2.24W is nearer 5 W", "1,446.1,,0,,88.5,88.5,023,NN,023,Tone->Tone,FM,,2.24W,",
       {"Line 2, Channel 1, Power: 2.24W taken as the nearer power level, High"}, "446.10000", "446.10000"},
      {"50 W", "1,446.1,,0,,88.5,88.5,023,NN,023,Tone->Tone,FM,,50 W,",
       {"Line 2, Channel 1, Power: 50 W taken as the nearer power level, High"}, "446.10000", "446.10000"},
      {"5W and 1.0W are the levels themselves", "1,446.1,split,446.2,,88.5,88.5,023,NN,023,Tone->Tone,FM,,5W,",
       {}, "446.10000", "446.20000"},
      {"1.0W", "1,446.1,,0,,88.5,88.5,023,NN,023,Tone->Tone,FM,,1.0W,", {}, "446.10000", "446.10000", "", "", 0,
       0},
      {"label L", "1,446.1,,0,,88.5,88.5,023,NN,023,Tone->Tone,FM,,l,", {}, "446.10000", "446.10000", "", "", 0,
       0},
      {"label H", "1,446.1,,0,,88.5,88.5,023,NN,023,Tone->Tone,FM,,H,", {}, "446.10000", "446.10000"},
      {"label LOW", "1,446.1,,0,,88.5,88.5,023,NN,023,Tone->Tone,FM,,LOW,", {}, "446.10000", "446.10000", "", "",
       0, 0},
      {"a power the file format does not have", "1,446.1,,0,,88.5,88.5,023,NN,023,Tone->Tone,FM,,Mid,",
       {"Line 2, Channel 1, Power: \"Mid\" is not a value this column can hold, row left out"}, ""},
      // Scan: S not scanned, P (preferred) and empty scanned.
      {"Skip S", "1,446.1,,0,,88.5,88.5,023,NN,023,Tone->Tone,FM,S,,", {}, "446.10000", "446.10000", "", "", 0, 1,
       1},
      {"Skip P", "1,446.1,,0,,88.5,88.5,023,NN,023,Tone->Tone,FM,p,,", {}, "446.10000", "446.10000"},
      {"Skip unknown", "1,446.1,,0,,88.5,88.5,023,NN,023,Tone->Tone,FM,X,,",
       {"Line 2, Channel 1, Skip: \"X\" is not a value this column can hold, row left out"}, ""},
      // Bad values cost the row.
      {"frequency no number", "1,446.1.5,,0,,88.5,88.5,023,NN,023,Tone->Tone,FM,,,",
       {"Line 2, Channel 1, Frequency: \"446.1.5\" is not a number, row left out"}, ""},
      {"offset no number", "1,446.1,+,five,,88.5,88.5,023,NN,023,Tone->Tone,FM,,,",
       {"Line 2, Channel 1, Offset: \"five\" is not a number, row left out"}, ""},
      {"tone no number", "1,446.1,,0,Tone,x,88.5,023,NN,023,Tone->Tone,FM,,,",
       {"Line 2, Channel 1, rToneFreq: \"x\" is not a number, row left out"}, ""},
      {"DCS code no number", "1,446.1,,0,DTCS,88.5,88.5,D23,NN,023,Tone->Tone,FM,,,",
       {"Line 2, Channel 1, DtcsCode: \"D23\" is not a number, row left out"}, ""},
      {"Tone value", "1,446.1,,0,Tone2,88.5,88.5,023,NN,023,Tone->Tone,FM,,,",
       {"Line 2, Channel 1, Tone: \"Tone2\" is not a value this column can hold, row left out"}, ""},
      {"CrossMode value", "1,446.1,,0,Cross,88.5,88.5,023,NN,023,Tone->X,FM,,,",
       {"Line 2, Channel 1, CrossMode: \"Tone->X\" is not a value this column can hold, row left out"}, ""},
      {"Duplex value", "1,446.1,minus,0,,88.5,88.5,023,NN,023,Tone->Tone,FM,,,",
       {"Line 2, Channel 1, Duplex: \"minus\" is not a value this column can hold, row left out"}, ""},
      {"polarity", "1,446.1,,0,DTCS,88.5,88.5,023,NI,023,Tone->Tone,FM,,,",
       {"Line 2, Channel 1, DtcsPolarity: \"NI\" is not a value this column can hold, row left out"}, ""},
      // The switches the file has no column for travel in the comment.
      {"a switch the comment cannot set", "1,446.1,,0,,88.5,88.5,023,NN,023,Tone->Tone,FM,,,compander=maybe",
       {"Line 2, Channel 1, Comment: compander=maybe not understood, the switch stays as it was"}, "446.10000",
       "446.10000"},
  };
  // Worked cases: 518 + 5 = 523 lies past 520, so that channel imports receive-only and its encode
  // tone 88.5 is dropped with a note. With - and an offset of -7.6, TX = 431.35 - (-7.6) = 438.95.
  // DCS 89 has the digits 8 and 9, neither octal, so both codes become D777N. 2.2 W reads Low but
  // 2.24 W reads High, so the power cut lies between them, well below the 3 W midpoint of 1 and 5.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A second row keeps the file usable when this one stays out.
    const ChannelImport result = ImportChannelsCsv(all, File(kHeader, {c.row, "2,446.2,,,,,,,,,,,,,"}));
    ASSERT_TRUE(result.ok()) << result.refusal.key << " " << result.refusal.column;
    EXPECT_EQ(Texts(result), c.notes);
    // A case whose rx is "" expects row 1 to be left out.
    const bool imported = *c.rx != '\0';
    EXPECT_EQ(result.channels, (imported ? std::vector<int>{1, 2} : std::vector<int>{2}));
    // changed counts rows imported with notes; here only row 1 can have any.
    EXPECT_EQ(result.changed, imported && !c.notes.empty() ? 1 : 0);
    if (!imported) continue;
    const TChannel ch = ChannelOf(result, 1);
    EXPECT_EQ(FormatFrequency(ch.RxFreq), c.rx);
    // A negative TxFreq is how the channel holds no TX frequency, so it is compared as an empty
    // text.
    EXPECT_EQ(ch.TxFreq < 0 ? "" : FormatFrequency(ch.TxFreq), c.tx);
    EXPECT_EQ(ch.RxTone, c.decode);
    EXPECT_EQ(ch.TxTone, c.encode);
    EXPECT_EQ(ch.WideNarrow, c.narrow);
    EXPECT_EQ(ch.Power, c.power);
    // ScanAdd is 1 for a channel left out of scanning, which Skip S sets.
    EXPECT_EQ(ch.ScanAdd, c.notScanned);
  }
}

TEST_F(CsvImport, EveryModeButFmNfmAndAutoLeavesTheRowOut) {
  // Every mode name other than FM and NFM costs its row, even nfm2, which merely starts with nfm.
  // The FM second row keeps the file usable.
  for (const char* mode : {"AM", "NAM", "WFM", "DV", "DMR", "DIG", "P25", "CW", "USB", "LSB", "RTTY", "PKT", "FSK",
                           "nfm2"}) {
    SCOPED_TRACE(mode);
    const ChannelImport result =
        ImportChannelsCsv(all, File("Location,Frequency,Mode", {std::string("1,446.1,") + mode, "2,446.2,FM"}));
    ASSERT_TRUE(result.ok());
    EXPECT_EQ(result.channels, std::vector<int>{2});
    EXPECT_EQ(Texts(result), std::vector<std::string>{"Line 2, Channel 1, Mode: " + std::string(mode) +
                                                      " is not a mode this radio can use (FM, NFM), row left out"});
  }
  // auto is taken as FM with a note, lower-case fm is taken without one, and NFM sets WideNarrow
  // to 1.
  const ChannelImport result =
      ImportChannelsCsv(all, File("Location,Frequency,Mode", {"1,446.1,auto", "2,446.2,NFM", "3,446.3,fm"}));
  EXPECT_EQ(result.channels, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(Texts(result), std::vector<std::string>{"Line 2, Channel 1, Mode: auto taken as FM"});
  EXPECT_EQ(ChannelOf(result, 1).WideNarrow, 0);
  EXPECT_EQ(ChannelOf(result, 2).WideNarrow, 1);
}

TEST_F(CsvImport, WhatAFileLeavesOutIsWhatChirpAssumes) {
  // A programmed channel narrow, low, not scanned, with tones and compander
  // on: a row with only a frequency makes it wide, high, scanned, no tones,
  // TX = RX; the switches CSV has no column for stay.
  Program(all, 2, {{"rx", "450"}, {"tx", "455"}, {"decode", "67.0"}, {"encode", "D023N"}, {"compander", "Yes"},
                   {"power", "Low"}, {"wide_narrow", "Narrow"}, {"scan_add", "No"}});
  // The word note in channel 1's comment is neither a switch nor reported, which is why exact()
  // still holds. Channel 3, like channel 1 a new channel, shows a PttId default of 1.
  const ChannelImport result = ImportChannelsCsv(
      all, File("Location,Frequency,Comment", {"1,446.1,busy_lock=yes epilogue=off note", "2,446.1,", "3,446.1,"}));
  ASSERT_TRUE(result.ok());
  EXPECT_TRUE(result.exact());
  const TChannel one = ChannelOf(result, 1), two = ChannelOf(result, 2), three = ChannelOf(result, 3);
  EXPECT_EQ(one.BusyLock, 0);  // from the comment; the rest of a new channel's switches are the defaults
  EXPECT_EQ(one.Epilogue, 0);
  EXPECT_EQ(one.Compander, 1);
  EXPECT_EQ(two.Compander, 0);  // kept
  // With no Duplex or Offset column, TX equals RX, and channel 2's old 455 TX is gone.
  EXPECT_EQ(FormatFrequency(two.TxFreq), "446.10000");
  EXPECT_EQ(two.RxTone, "");
  EXPECT_EQ(two.TxTone, "");
  // The kept channel 2 and the new channel 3 both come out high power, wide and scanned, whatever
  // channel 2 held before.
  for (const TChannel& ch : {two, three}) {
    EXPECT_EQ(ch.Power, 1);
    EXPECT_EQ(ch.WideNarrow, 0);
    EXPECT_EQ(ch.ScanAdd, 0);
  }
  EXPECT_EQ(three.PttId, 1);
}

// The separator is taken from the header line. With semicolons or tabs, a comma inside a value is
// a decimal point (446,00625, 67,0), and a quoted "a;b" stays one cell. In every case + with
// offset 5 puts TX at 446.00625 + 5 = 451.00625.
TEST_F(CsvImport, SeparatorsAreTakenFromTheHeader) {
  struct Case {
    const char* name;
    std::string text;
  } cases[] = {
      {"comma", "Location,Frequency,Duplex,Offset,Tone,rToneFreq\r\n1,446.00625,+,5,Tone,67.0\r\n"},
      {"semicolon with decimal comma", "Location;Frequency;Duplex;Offset;Tone;rToneFreq\n1;446,00625;+;5,0;Tone;67,0\n"},
      {"semicolon with point", "\xEF\xBB\xBF" "Location;Name;Frequency;Duplex;Offset;Tone;rToneFreq\n"
                               "1;\"a;b\";446.00625;+;5;Tone;67.0\n"},
      {"tab", "Location\tFrequency\tDuplex\tOffset\tTone\trToneFreq\n1\t446.00625\t+\t5\tTone\t67,0\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ChannelImport result = ImportChannelsCsv(all, c.text);
    ASSERT_TRUE(result.ok()) << result.refusal.key;
    EXPECT_TRUE(result.exact()) << (Texts(result).empty() ? "" : Texts(result)[0]);
    const TChannel ch = ChannelOf(result, 1);
    EXPECT_EQ(FormatFrequency(ch.RxFreq), "446.00625");
    EXPECT_EQ(FormatFrequency(ch.TxFreq), "451.00625");
    EXPECT_EQ(ch.TxTone, "67.0");
  }
}

// Columns are found by name in any order. A quoted header name counts, an unknown column such as
// Extra is ignored, and the BOM and CRLF do not spoil the first or last name.
TEST_F(CsvImport, ColumnsByNameWithQuotesBomAndCrlf) {
  const std::string text =
      "\xEF\xBB\xBF" "Comment,Extra,\"Frequency\",Tone,rToneFreq,Location\r\n"
      "\"a, b\",x,\"446.10000\",Tone,67.0,4\r\n";
  const ChannelImport result = ImportChannelsCsv(all, text);
  ASSERT_TRUE(result.ok()) << result.refusal.key;
  // Location is the last column, yet it still places the row at channel 4.
  EXPECT_EQ(result.channels, std::vector<int>{4});
  EXPECT_EQ(ChannelOf(result, 4).TxTone, "67.0");
}

TEST_F(CsvImport, OnlyFilesWithoutAUsableRowAreRefusedWhole) {
  struct Case {
    const char* name;
    std::string text;
    const char* message;
    std::size_t notes;  // why no row was usable
  } cases[] = {
      {"empty", "", "The file is empty. (Line 1)", 0},
      {"blank lines only", "\r\n \r\n", "The file is empty. (Line 1)", 0},
      {"unclosed quote", File("Location,Name,Frequency", {"1,,446.1", "2,\"Club,446.2"}),
       "A quoted field is not closed. (Line 3, Column Name)", 0},
      {"no Frequency column", File("Location,Freq", {"1,446.1"}),
       "The file has no Frequency column. (Line 1, Column Frequency)", 0},
      {"header only", File("Location,Frequency", {}), "The file holds no row this radio can use. (Line 1)", 0},
      {"no row in the band", File("Location,Frequency", {"1,145.5", "2,abc", "3,146.5"}),
       "The file holds no row this radio can use. (Lines 2-4)", 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ChannelImport result = ImportChannelsCsv(all, c.text);
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(RefusalText(result.refusal, English()), c.message);
    // Only the file whose rows all failed carries notes, one per row: out of band, not a number,
    // out of band.
    EXPECT_EQ(result.notes.size(), c.notes);
    EXPECT_EQ(result.image, all.Image);
  }
}

}  // namespace
}  // namespace kx7q

// Reading channel lists from other programs: which channel each row goes to,
// what the report notes for each value the grid's rules change or the radio
// cannot hold, where the switches come from, and the files refused whole.

#include "csv/CsvReport.h"
#include "i18n/Language.h"
#include "support/CsvFixture.h"

namespace kx7q {
namespace {

class CsvImport : public test::CsvFixture {
 protected:
  static constexpr const char* kHeader = "Location,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,"
                                         "DtcsPolarity,RxDtcsCode,CrossMode,Mode,Skip,Power,Comment";

  // The notes as text, with the English message texts.
  static std::vector<std::string> Texts(const ChannelImport& result) {
    std::vector<std::string> out;
    for (const CsvNote& n : result.notes)
      out.push_back(NoteText(n, [](std::string_view key) { return std::string(MessageText(key)); }));
    return out;
  }
  static std::string MessageText(std::string_view key) {
    static const TLanguage english;
    return english.Text(key);
  }
};

TEST_F(CsvImport, RowsGoToTheirLocationsOrInFileOrder) {
  Program(all, 1, {{"rx", "450"}});
  Program(all, 3, {{"rx", "450"}});
  struct Case {
    const char* name;
    std::string text;
    std::vector<int> channels;
    std::vector<std::string> notes;
  } cases[] = {
      {"by location", File("Location,Frequency", {"3,446.1", "5,446.2"}), {3, 5},
       {"Line 2, Channel 3: 446.10000", "Line 3, Channel 5: 446.20000"}},
      {"from 0", File("Location,Frequency", {"0,446.1", "1,446.2"}), {1, 2},
       {"The locations are not channels 1-16: the rows are imported in file order from channel 1.",
        "Line 2, Channel 1: 446.10000", "Line 3, Channel 2: 446.20000"}},
      {"beyond 16", File("Location,Frequency", {"17,446.1"}), {1},
       {"The locations are not channels 1-16: the rows are imported in file order from channel 1.",
        "Line 2, Channel 1: 446.10000"}},
      {"no Location column", File("Frequency", {"446.1"}), {1},
       {"The locations are not channels 1-16: the rows are imported in file order from channel 1.",
        "Line 2, Channel 1: 446.10000"}},
      {"named twice", File("Location,Frequency", {"2,446.1", "2,446.2"}), {2},
       {"Line 2, Channel 2: 446.10000",
        "Line 3, Channel 2: channel already taken by an earlier row, row left out"}},
      {"blank and frequency-less rows", File("Location,Frequency", {"", ",", "4,", "2,446.1"}), {2},
       {"Line 4, Frequency: no frequency, row left out", "Line 5, Channel 2: 446.10000"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ChannelImport result = ImportChannelsCsv(all, c.text);
    ASSERT_TRUE(result.ok()) << result.refusal.key;
    EXPECT_EQ(result.channels, c.channels);
    EXPECT_EQ(Texts(result), c.notes);
    // Channels no row names stay as they were.
    for (int n = 1; n <= 16; ++n) {
      if (std::find(c.channels.begin(), c.channels.end(), n) != c.channels.end()) continue;
      const int at = kRadioBase + ChannelAddress(n);
      EXPECT_TRUE(std::equal(all.Image.begin() + at, all.Image.begin() + at + 16, result.image.begin() + at)) << n;
    }
  }
  EXPECT_EQ(all.Radio(ChannelAddress(3)), 0x00);  // the code plug itself is not touched (450.00000)
}

TEST_F(CsvImport, MoreRowsThanChannels) {
  std::vector<std::string> rows;
  for (int i = 0; i < 18; ++i) rows.push_back(std::to_string(i) + ",446.1");
  const ChannelImport result = ImportChannelsCsv(all, File("Location,Frequency", rows));
  ASSERT_TRUE(result.ok());
  EXPECT_EQ(result.channels.size(), 16u);
  const std::vector<std::string> texts = Texts(result);
  EXPECT_EQ(texts[texts.size() - 2], "Line 18: more rows than channels, row left out");
  EXPECT_EQ(texts.back(), "Line 19: more rows than channels, row left out");
}

TEST_F(CsvImport, TheReportNotesEveryChangedOrDroppedValue) {
  struct Case {
    const char* name;
    std::string row;  // Location 1 of kHeader
    std::vector<std::string> notes;  // after the row's own line
    const char* rx;
    const char* tx;
    const char* decode;
    const char* encode;
  } cases[] = {
      {"clamped", "1,530,,0,,88.5,88.5,023,NN,023,Tone->Tone,FM,,High,",
       {"Line 2, Channel 1, Frequency: clamped to the band (530 -> 520.00000)"}, "520.00000", "520.00000", "", ""},
      {"snapped", "1,446.0031,,0,,88.5,88.5,023,NN,023,Tone->Tone,FM,,High,",
       {"Line 2, Channel 1, Frequency: moved onto the channel raster (446.0031 -> 446.00000)"}, "446.00000",
       "446.00000", "", ""},
      {"TX past the band edge", "1,518,+,5,,88.5,88.5,023,NN,023,Tone->Tone,FM,,High,",
       {"Line 2, Channel 1, Offset: clamped to the band (523.000000 -> 520.00000)"}, "518.00000", "520.00000", "",
       ""},
      {"DCS code that is no octal code", "1,446.1,,0,DTCS,88.5,88.5,89,NR,023,Tone->Tone,FM,,High,",
       {"Line 2, Channel 1, DtcsCode: tone replaced (D089N -> D777N)",
        "Line 2, Channel 1, DtcsCode: tone replaced (D089I -> D777N)"}, "446.10000", "446.10000", "D777N", "D777N"},
      {"CTCSS tone not in the list", "1,446.1,,0,Tone,69.4,88.5,023,NN,023,Tone->Tone,FM,,High,",
       {"Line 2, Channel 1, rToneFreq: not supported by the radio, left out (69.4)"}, "446.10000", "446.10000", "", ""},
      {"reverse tone squelch", "1,446.1,,0,TSQL-R,88.5,100,023,NN,023,Tone->Tone,FM,,High,",
       {"Line 2, Channel 1, Tone: not supported by the radio, left out (TSQL-R)"}, "446.10000", "446.10000", "", ""},
      {"AM", "1,446.1,,0,,88.5,88.5,023,NN,023,Tone->Tone,AM,,High,",
       {"Line 2, Channel 1, Mode: not supported by the radio, left out (AM)"}, "446.10000", "446.10000", "", ""},
      {"encode tone without TX", "1,446.1,off,0,TSQL,88.5,100,023,NN,023,Tone->Tone,FM,,High,",
       {"Line 2, Channel 1, cToneFreq: no TX frequency, encode tone left out (100.0)"}, "446.10000", "", "100.0", ""},
      {"Tone-> reads as Tone; names in any case",
       "1,446.1,,0,cross,67,88.5,023,nn,023,tone->,nfm,,high,", {}, "446.10000", "446.10000", "", "67.0"},
      {"a switch the comment cannot set", "1,446.1,,0,,88.5,88.5,023,NN,023,Tone->Tone,FM,,High,compander=maybe",
       {"Line 2, Channel 1, Comment: not supported by the radio, left out (compander=maybe)"}, "446.10000",
       "446.10000", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ChannelImport result = ImportChannelsCsv(all, File(kHeader, {c.row}));
    ASSERT_TRUE(result.ok()) << result.refusal.key << " " << result.refusal.column;
    std::vector<std::string> texts = Texts(result);
    ASSERT_FALSE(texts.empty());
    texts.erase(texts.begin());  // the row's own line
    EXPECT_EQ(texts, c.notes);
    const TChannel ch = ChannelOf(result, 1);
    EXPECT_EQ(FormatFrequency(ch.RxFreq), c.rx);
    EXPECT_EQ(ch.TxFreq < 0 ? "" : FormatFrequency(ch.TxFreq), c.tx);
    EXPECT_EQ(ch.RxTone, c.decode);
    EXPECT_EQ(ch.TxTone, c.encode);
  }
}

TEST_F(CsvImport, SwitchesComeFromTheFileElseTheChannelElseTheDefaults) {
  Program(all, 2, {{"rx", "450"}, {"compander", "Yes"}, {"power", "Low"}, {"wide_narrow", "Narrow"}});
  const ChannelImport result = ImportChannelsCsv(
      all, File("Location,Frequency,Comment", {"1,446.1,busy_lock=yes epilogue=off note", "2,446.1,", "3,446.1,"}));
  ASSERT_TRUE(result.ok());
  const TChannel one = ChannelOf(result, 1), two = ChannelOf(result, 2), three = ChannelOf(result, 3);
  // From the comment; the rest of a new channel's switches are the defaults.
  EXPECT_EQ(one.BusyLock, 0);
  EXPECT_EQ(one.Epilogue, 0);
  EXPECT_EQ(one.Compander, 1);
  // A programmed channel keeps what the file does not give.
  EXPECT_EQ(two.Compander, 0);
  EXPECT_EQ(two.Power, 0);
  EXPECT_EQ(two.WideNarrow, 1);
  // A new channel: High, Wide, not in scan (no Skip column), Compander No, ...
  EXPECT_EQ(three.Power, 1);
  EXPECT_EQ(three.WideNarrow, 0);
  EXPECT_EQ(three.ScanAdd, 1);
  EXPECT_EQ(three.Compander, 1);
  EXPECT_EQ(three.PttId, 1);
}

TEST_F(CsvImport, ColumnsByNameWithQuotesBomAndCrlf) {
  const std::string text =
      "\xEF\xBB\xBF" "Comment,Extra,\"Frequency\",Tone,rToneFreq,Location\r\n"
      "\"a, b\",x,\"446.10000\",Tone,67.0,4\r\n";
  const ChannelImport result = ImportChannelsCsv(all, text);
  ASSERT_TRUE(result.ok()) << result.refusal.key;
  EXPECT_EQ(result.channels, std::vector<int>{4});
  EXPECT_EQ(ChannelOf(result, 4).TxTone, "67.0");
}

TEST_F(CsvImport, BadFilesAreRefusedWithLineAndColumn) {
  struct Case {
    const char* name;
    std::string text;
    const char* key;
    int line;
    const char* column;
    const char* value;
    const char* message;
  } cases[] = {
      {"unclosed quote", File("Location,Name,Frequency", {"1,,446.1", "2,\"Club,446.2"}), "CsvOpenQuote", 3, "Name",
       "", "A quoted field is not closed. (Line 3, Column Name)"},
      {"no Frequency column", File("Location,Freq", {"1,446.1"}), "CsvNoFrequencyColumn", 1, "Frequency", "",
       "The file has no Frequency column. (Line 1, Column Frequency)"},
      {"frequency no number", File("Location,Frequency", {"1,446.1", "2,446.1.5"}), "CsvNotNumber", 3, "Frequency",
       "446.1.5", nullptr},
      {"frequency text", File("Location,Frequency", {"1,abc"}), "CsvNotNumber", 2, "Frequency", "abc",
       "The value is not a number. (Line 2, Column Frequency: \"abc\")"},
      {"offset", File("Frequency,Duplex,Offset", {"446.1,+,five"}), "CsvNotNumber", 2, "Offset", "five", nullptr},
      {"tone", File("Frequency,Tone,rToneFreq", {"446.1,Tone,x"}), "CsvNotNumber", 2, "rToneFreq", "x", nullptr},
      {"DCS code", File("Frequency,Tone,DtcsCode", {"446.1,DTCS,D23"}), "CsvNotNumber", 2, "DtcsCode", "D23", nullptr},
      {"Tone value", File("Frequency,Tone", {"446.1,Tone2"}), "CsvUnknownValue", 2, "Tone", "Tone2", nullptr},
      {"CrossMode value", File("Frequency,Tone,CrossMode", {"446.1,Cross,Tone->X"}), "CsvUnknownValue", 2,
       "CrossMode", "Tone->X", nullptr},
      {"Duplex value", File("Frequency,Duplex", {"446.1,minus"}), "CsvUnknownValue", 2, "Duplex", "minus", nullptr},
      {"polarity", File("Frequency,Tone,DtcsPolarity", {"446.1,DTCS,NI"}), "CsvUnknownValue", 2, "DtcsPolarity",
       "NI", nullptr},
      {"header only", File("Location,Frequency", {}), "CsvNoRows", 1, "", "", nullptr},
      {"empty", "", "CsvNoFrequencyColumn", 1, "Frequency", "", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ChannelImport result = ImportChannelsCsv(all, c.text);
    EXPECT_EQ(result.refusal.key, c.key);
    EXPECT_EQ(result.refusal.line, c.line);
    EXPECT_EQ(result.refusal.column, c.column);
    EXPECT_EQ(result.refusal.value, c.value);
    if (c.message) {
      EXPECT_EQ(RefusalText(result.refusal, [](std::string_view key) { return MessageText(key); }), c.message);
    }
  }
}

}  // namespace
}  // namespace kx7q

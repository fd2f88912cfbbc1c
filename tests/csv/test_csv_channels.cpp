// Channel lists: how each kind of channel is written (every Duplex value,
// every tone mode and CrossMode) and that reading the row gives the channel
// back; the other columns; and the round trip over random channels.

#include <random>

#include "channels/ToneTables.h"
#include "core/DecimalText.h"
#include "csv/CsvReport.h"
#include "i18n/Language.h"
#include "support/CsvFixture.h"

namespace kx7q {
namespace {

// Uses the CsvFixture members all and plug, and its helpers Program, Row, File and FullHeader.
class CsvChannels : public test::CsvFixture {};

TEST_F(CsvChannels, WritesTheHeaderAndANewChannelInFull) {
  Program(all, 2, {{"rx", "446.00625"}});
  const std::string text = ExportChannelsCsv(all);
  // A channel given only an RX frequency exports with an empty Duplex and offset 0. The tone
  // columns hold the fillers 88.5 and 023 with NN and Tone->Tone. It also gets FM, a 6.25 step,
  // Skip S and 5.0W, and the switches that have no CSV column go into the Comment. Every line ends
  // in CRLF.
  EXPECT_EQ(text, FullHeader() + "\r\n" +
                      "2,,446.006250,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,6.25,S,5.0W,"
                      "compander=No scrambler=No busy_lock=No ptt_id=Off epilogue=ON,,,,\r\n");
}

TEST_F(CsvChannels, DuplexAndToneModesBothWays) {
  struct Case {
    const char* name;
    const char* rx;
    const char* tx;  // "" for none
    const char* decode;
    const char* encode;
    // Duplex, Offset, Tone, rToneFreq, cToneFreq, DtcsCode, DtcsPolarity, RxDtcsCode, CrossMode
    std::vector<std::string> columns;
  } cases[] = {
      {"simplex", "446.1", "446.1", "", "", {"", "0.000000", "", "88.5", "88.5", "023", "NN", "023", "Tone->Tone"}},
      {"plus", "446.1", "451.1", "", "", {"+", "5.000000", "", "88.5", "88.5", "023", "NN", "023", "Tone->Tone"}},
      {"minus", "446.1", "445.5", "", "", {"-", "0.600000", "", "88.5", "88.5", "023", "NN", "023", "Tone->Tone"}},
      {"split", "410", "480.0125", "", "", {"split", "480.012500", "", "88.5", "88.5", "023", "NN", "023", "Tone->Tone"}},
      {"no TX", "446.1", "", "", "", {"off", "0.000000", "", "88.5", "88.5", "023", "NN", "023", "Tone->Tone"}},
      {"Tone", "446.1", "446.1", "", "67.0", {"", "0.000000", "Tone", "67.0", "88.5", "023", "NN", "023", "Tone->Tone"}},
      {"TSQL", "446.1", "446.1", "100.0", "100.0", {"", "0.000000", "TSQL", "88.5", "100.0", "023", "NN", "023", "Tone->Tone"}},
      {"DTCS", "446.1", "446.1", "D023I", "D023N", {"", "0.000000", "DTCS", "88.5", "88.5", "023", "NR", "023", "Tone->Tone"}},
      {"Tone->Tone", "446.1", "446.1", "71.9", "67.0", {"", "0.000000", "Cross", "67.0", "71.9", "023", "NN", "023", "Tone->Tone"}},
      {"Tone->DTCS", "446.1", "446.1", "D754I", "67.0", {"", "0.000000", "Cross", "67.0", "88.5", "023", "NR", "754", "Tone->DTCS"}},
      {"DTCS->Tone", "446.1", "446.1", "71.9", "D754I", {"", "0.000000", "Cross", "88.5", "71.9", "754", "RN", "023", "DTCS->Tone"}},
      {"->Tone", "446.1", "446.1", "71.9", "", {"", "0.000000", "Cross", "88.5", "71.9", "023", "NN", "023", "->Tone"}},
      {"->DTCS", "446.1", "446.1", "D131N", "", {"", "0.000000", "Cross", "88.5", "88.5", "023", "NN", "131", "->DTCS"}},
      {"DTCS->", "446.1", "446.1", "", "D131I", {"", "0.000000", "Cross", "88.5", "88.5", "131", "RN", "023", "DTCS->"}},
      {"DTCS->DTCS", "446.1", "446.1", "D754N", "D023I", {"", "0.000000", "Cross", "88.5", "88.5", "023", "RN", "754", "DTCS->DTCS"}},
      {"decode only, no TX", "446.1", "", "D023N", "", {"off", "0.000000", "Cross", "88.5", "88.5", "023", "NN", "023", "->DTCS"}},
  };
  const char* names[] = {"Duplex", "Offset", "Tone", "rToneFreq", "cToneFreq", "DtcsCode", "DtcsPolarity", "RxDtcsCode",
                         "CrossMode"};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case works on its own copy of the empty plug, so channel 1 starts blank every time.
    TALL source = all;
    Program(source, 1, {{"rx", c.rx}, {"tx", c.tx}, {"decode", c.decode}});
    // Encode is set only when the case names one; the receive-only cases leave it out.
    if (*c.encode) Program(source, 1, {{"encode", c.encode}});
    const std::string text = ExportChannelsCsv(source);
    std::map<std::string, std::string> row = Row(text, 0);
    for (std::size_t i = 0; i < c.columns.size(); ++i) EXPECT_EQ(row[names[i]], c.columns[i]) << names[i];

    // Read back into a new code plug: the same record, nothing noted.
    const ChannelImport back = ImportChannelsCsv(all, text);
    ASSERT_TRUE(back.ok()) << back.refusal.key;
    EXPECT_TRUE(back.notes.empty());
    const int at = kRadioBase + ChannelAddress(1);
    EXPECT_TRUE(std::equal(source.Image.begin() + at, source.Image.begin() + at + kChannelRecordSize,
                           back.image.begin() + at));
  }
}

TEST_F(CsvChannels, ModeStepScanPowerAndTheSwitchesInTheComment) {
  Program(all, 1, {{"rx", "462.5625"}, {"wide_narrow", "Narrow"}, {"scan_add", "Yes"}, {"power", "Low"},
                   {"compander", "Yes"}, {"ptt_id", "On"}, {"epilogue", "OFF"}});
  Program(all, 16, {{"rx", "446.005"}, {"tx", "446.0125"}});
  const std::string text = ExportChannelsCsv(all);
  std::map<std::string, std::string> row = Row(text, 0);
  // A narrow channel exports as NFM. Skip is empty when scan_add is Yes and S otherwise, and Low
  // power reads 1.0W against High's 5.0W.
  EXPECT_EQ(row["Mode"], "NFM");
  EXPECT_EQ(row["TStep"], "12.50");
  EXPECT_EQ(row["Skip"], "");
  EXPECT_EQ(row["Power"], "1.0W");
  EXPECT_EQ(row["Comment"], "compander=Yes scrambler=No busy_lock=No ptt_id=On epilogue=OFF");
  row = Row(text, 1);
  EXPECT_EQ(row["Location"], "16");
  EXPECT_EQ(row["TStep"], "5.00");  // 446.005 needs 5 kHz, 446.0125 fits it too
  EXPECT_EQ(row["Mode"], "FM");
  EXPECT_EQ(row["Skip"], "S");
  EXPECT_EQ(row["Power"], "5.0W");
}

TEST_F(CsvChannels, ExportNamesTheTonesOtherProgramsMayRefuse) {
  // Only CTCSS values outside the standard 50 are named, once per column written. Channel 1's
  // encode 67.0 is standard. Channel 2's shared TSQL tone lands in cToneFreq alone, so it gives
  // one note. Channel 3 has a DCS encode and the standard 100.0, so it gives none.
  Program(all, 1, {{"rx", "446.1"}, {"encode", "67.0"}, {"decode", "88.8"}});  // decode not standard
  Program(all, 2, {{"rx", "446.2"}, {"encode", "67.1"}, {"decode", "67.1"}});  // TSQL: one column
  Program(all, 3, {{"rx", "446.3"}, {"encode", "D023N"}, {"decode", "100.0"}});
  const TLanguage english;
  std::vector<std::string> texts;
  for (const CsvNote& note : ExportNotes(all))
    texts.push_back(NoteText(note, [&](std::string_view key) { return english.Text(key); }));
  EXPECT_EQ(texts, (std::vector<std::string>{
                       "Channel 1, cToneFreq: 88.8 is not one of the 50 standard CTCSS tones; other programs may "
                       "refuse it",
                       "Channel 2, cToneFreq: 67.1 is not one of the 50 standard CTCSS tones; other programs may "
                       "refuse it"}));
}

// Random channels as the windows make them, on either raster, with any tones
// of the tone boxes or any CTCSS tone typed into them, and any switches, in
// both bands of a variant.
void RandomChannels(TALL& all, std::mt19937& random) {
  // pick(n) gives 0..n-1, taken from the generator by remainder.
  auto pick = [&random](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  // The band edges in 10 Hz units, so 400 MHz becomes 40000000.
  const long long low = std::llround(all.FreqMin * 100000), high = std::llround(all.FreqMax * 100000);
  auto frequency = [&] {
    // Picks a 5 kHz (500) or 6.25 kHz (625) raster and floors the random offset to a multiple of
    // it. For example, 1234 with step 625 becomes 625, giving 400.00625 above a 400 MHz edge.
    // Since the offset stays below high - low, the result never reaches the upper edge.
    const long long step = pick(2) ? 500 : 625;
    return FormatFrequency(static_cast<double>(low + (pick(static_cast<int>(high - low)) / step) * step) / 100000);
  };
  for (int n = 1; n <= 16; ++n) {
    if (pick(4) == 0) continue;  // left empty
    ASSERT_TRUE(SetChannelValue(all, n, "rx", frequency(), nullptr).ok());
    // tx 0 keeps TX as setting RX left it, 1 clears it (receive only), and 2 or 3 draw a separate
    // frequency in the band.
    const int tx = pick(4);
    if (tx == 1) SetChannelValue(all, n, "tx", "", nullptr);
    if (tx >= 2) SetChannelValue(all, n, "tx", frequency(), nullptr);
    auto tone = [&] {
      // One tone in four is a number from 300 to 2900 formatted by FormatScaled with one decimal.
      // The rest are any entry of the tone box list.
      return pick(4) == 0 ? FormatScaled(300 + pick(2601), 1) : ToneBoxList().TextOf(pick(ToneBoxList().Count()));
    };
    SetChannelValue(all, n, "decode", tone(), nullptr);
    // A receive-only channel gets no encode tone.
    if (tx != 1) SetChannelValue(all, n, "encode", tone(), nullptr);
    // Each of these fields is set to a random 0 or 1, including the switches that CSV carries only
    // in the Comment.
    for (ChannelField f : {ChannelField::Power, ChannelField::Epilogue, ChannelField::BusyLock, ChannelField::WideNarrow,
                           ChannelField::ScanAdd, ChannelField::Compander, ChannelField::Scrambler, ChannelField::PttId})
      EncodeChannelField(all, n, f, pick(2) ? "1" : "0");
  }
}

TEST_F(CsvChannels, RoundTripOverRandomChannelsGivesTheSameRecords) {
  // A fixed seed makes a failing round repeat the same way.
  std::mt19937 random(20261212);
  for (std::uint8_t band : {243, 242, 240, 241}) {
    // Each band code selects a variant and its edges, and a new code plug is made for it, so every
    // drawn frequency lies inside that band.
    ApplyModelInfo(all, plug.registry, plug.bands, "QMV4", band, true);
    plug.NewCodePlug();
    const TALL empty = all;
    for (int round = 0; round < 50; ++round) {
      TALL source = empty;
      RandomChannels(source, random);
      const ChannelImport back = ImportChannelsCsv(empty, ExportChannelsCsv(source));
      ASSERT_TRUE(back.ok()) << back.refusal.key;
      // Covers from the start of channel 1's record to the end of channel 16's.
      const int first = kRadioBase + ChannelAddress(1), end = kRadioBase + ChannelAddress(16) + kChannelRecordSize;
      for (int at = first; at < end; ++at)
        ASSERT_EQ(back.image[static_cast<std::size_t>(at)], source.Image[static_cast<std::size_t>(at)])
            << all.BandText << ", round " << round << ", channel " << (at - kRadioBase) / 16 << "\n"
            << ExportChannelsCsv(source);
      // Channels made as the windows make them need no adjustment on the way back, so the import
      // adds no note.
      EXPECT_TRUE(back.notes.empty());
    }
  }
}

}  // namespace
}  // namespace kx7q

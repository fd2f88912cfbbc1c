// Six channel lists people keep (tests/csv/fixtures, sources in SOURCES.tsv):
// every row, imported on its own into a radio whose band holds it, becomes
// the channel CHIRP's column rules describe, or stays out when no band or
// mode of this radio fits; whole lists give the counts a user would expect.

#include <fstream>
#include <sstream>

#include "core/DecimalText.h"
#include "core/Registry.h"
#include "support/CsvFixture.h"

namespace kx7q {
namespace {

// Reads in binary mode so the fixture's own line ends reach the CSV reader unchanged; a file that
// cannot be opened gives an empty string, which the first test stops on.
std::string Fixture(const std::string& name) {
  std::ifstream in(std::string(KX7Q_SOURCE_DIR) + "/tests/csv/fixtures/" + name, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

const char* const kLists[] = {"07446ham.csv",    "GMRS_and_FRS.csv", "HAM_Repeaters_CHIRP-chirp.csv",
                              "LPD_and_PMR.csv", "chan_packet.csv",  "hub_GMRS.csv"};

struct Band {
  std::uint8_t code;
  double low, high;
};
// Limits are in the units of CHIRP's Frequency column and are inclusive at both ends, so 400 lies
// in both code 242 and code 243.
constexpr Band kBands[] = {{240, 134, 174}, {241, 200, 260}, {242, 320, 400}, {243, 400, 520}};

// A row as CHIRP's columns describe it, worked out from the cells alone.
struct Meaning {
  bool usableMode = true;
  double rx = 0;
  std::optional<double> tx;
  std::string encode, decode;
  int narrow = 0, notScanned = 0, power = 1;
};

// A column the row lacks reads as an empty cell. Duplex decides the transmit frequency: empty
// keeps rx, "+" and "-" add or subtract Offset (146.94 with "-" and 0.6 gives 146.34), and "split"
// takes Offset as the transmit frequency itself. Any other Duplex value leaves tx unset, which the
// checks treat as receive only.
Meaning ChirpMeaning(const std::map<std::string, std::string>& cell) {
  Meaning m;
  auto get = [&](const char* column) {
    const auto it = cell.find(column);
    return it == cell.end() ? std::string() : it->second;
  };
  m.rx = std::stod(get("Frequency"));
  const std::string duplex = get("Duplex");
  const double offset = get("Offset").empty() ? 0 : std::stod(get("Offset"));
  if (duplex.empty()) m.tx = m.rx;
  if (duplex == "+") m.tx = m.rx + offset;
  if (duplex == "-") m.tx = m.rx - offset;
  if (duplex == "split") m.tx = offset;
  const std::string tone = get("Tone");
  // Tones are rounded to one decimal as text, so they compare directly with the channel's tone
  // strings, for example "88.5".
  if (tone == "Tone") m.encode = FormatRounded(std::stod(get("rToneFreq")), 1);
  if (tone == "TSQL") m.encode = m.decode = FormatRounded(std::stod(get("cToneFreq")), 1);
  EXPECT_TRUE(tone.empty() || tone == "Tone" || tone == "TSQL") << "a tone mode the fixtures did not have: " << tone;
  const std::string mode = get("Mode");
  // Only FM, NFM and Auto map onto this radio; every other mode must be refused.
  m.usableMode = mode == "FM" || mode == "NFM" || mode == "Auto";
  m.narrow = mode == "NFM";
  m.notScanned = get("Skip") == "S";
  const std::string power = get("Power");
  EXPECT_TRUE(power.empty() || power == "0.5W" || power == "5.0W") << power;
  // Any power other than "0.5W", an empty cell included, counts as high (1).
  m.power = power != "0.5W";
  return m;
}

class CsvRealLists : public test::CsvFixture {
 protected:
  void UseBand(std::uint8_t code) {
    // Switches the model to the given band code and then calls NewCodePlug, so each import runs
    // against that band.
    ApplyModelInfo(all, plug.registry, plug.bands, "QMV4", code, true);
    plug.NewCodePlug();
  }
};

TEST_F(CsvRealLists, EveryRowMeansWhatItsColumnsSay) {
  for (const char* list : kLists) {
    const std::string text = Fixture(list);
    ASSERT_FALSE(text.empty()) << list;
    std::optional<CsvSyntaxError> error;
    const std::vector<CsvRow> rows = ReadCsv(text, error);
    ASSERT_FALSE(error) << list;
    // The header is written back out with CsvLine so that each data row can be imported on its
    // own, beneath the same header.
    const std::string header = CsvLine(rows[0].fields);
    for (std::size_t r = 1; r < rows.size(); ++r) {
      SCOPED_TRACE(std::string(list) + " line " + std::to_string(rows[r].line));
      std::map<std::string, std::string> cell;
      // Cells are keyed by header name; a row shorter than the header leaves its trailing columns
      // absent rather than misaligned.
      for (std::size_t i = 0; i < rows[0].fields.size() && i < rows[r].fields.size(); ++i)
        cell[rows[0].fields[i]] = rows[r].fields[i];
      const Meaning m = ChirpMeaning(cell);
      const Band* band = nullptr;
      for (const Band& b : kBands)
        if (m.rx >= b.low && m.rx <= b.high) band = &b;
      // A row that fits no band is still imported, into band 243, to confirm that it is refused.
      UseBand(band ? band->code : 243);

      const ChannelImport result = ImportChannelsCsv(all, header + CsvLine(rows[r].fields));
      if (!band || !m.usableMode) {
        EXPECT_FALSE(result.ok());
        ASSERT_FALSE(result.notes.empty());
        // When a row is both out of band and in an unusable mode, OutOfBand is the note expected.
        EXPECT_EQ(result.notes.back().kind, band ? CsvNoteKind::BadMode : CsvNoteKind::OutOfBand);
        continue;
      }
      ASSERT_TRUE(result.ok()) << result.refusal.key;
      ASSERT_EQ(result.channels.size(), 1u);
      const TChannel ch = ChannelOf(result, result.channels[0]);
      // A transmit frequency outside the receive band, or none at all, must give a receive-only
      // channel: TxFreq is negative and it has no encode tone.
      const bool txInBand = m.tx && *m.tx >= band->low && *m.tx <= band->high;
      EXPECT_EQ(FormatFrequency(ch.RxFreq), FormatFrequency(m.rx));
      EXPECT_EQ(ch.TxFreq < 0 ? "none" : FormatFrequency(ch.TxFreq), txInBand ? FormatFrequency(*m.tx) : "none");
      EXPECT_EQ(ch.TxTone, txInBand ? m.encode : "");
      EXPECT_EQ(ch.RxTone, m.decode);
      EXPECT_EQ(ch.WideNarrow, m.narrow);
      // A Skip cell of "S" is expected to set ScanAdd to 1.
      EXPECT_EQ(ch.ScanAdd, m.notScanned);
      EXPECT_EQ(ch.Power, m.power);
    }
  }
}

TEST_F(CsvRealLists, WholeListsFillTheChannelsWithWhatFits) {
  struct Case {
    const char* list;
    std::uint8_t band;
    // exact counts channels imported unchanged, changed counts those altered to fit (0.5 W
    // becoming Low, for example), and leftOut counts rows that were dropped.
    int rows, exact, changed, leftOut;  // all 0: refused, no row fits
  } cases[] = {
      {"07446ham.csv", 240, 25, 15, 1, 9},  // 2 m repeaters; DV and DIG left out, Auto as FM
      {"07446ham.csv", 243, 0, 0, 0, 0},
      {"GMRS_and_FRS.csv", 243, 29, 16, 0, 13},
      {"GMRS_and_FRS.csv", 240, 0, 0, 0, 0},
      {"HAM_Repeaters_CHIRP-chirp.csv", 240, 163, 16, 0, 147},
      {"HAM_Repeaters_CHIRP-chirp.csv", 243, 163, 16, 0, 147},
      {"LPD_and_PMR.csv", 243, 77, 16, 0, 61},
      {"chan_packet.csv", 240, 6, 4, 1, 1},  // the satellite uplink receive-only, its downlink left out
      {"chan_packet.csv", 243, 6, 0, 1, 5},
      {"hub_GMRS.csv", 243, 67, 0, 16, 51},  // 0.5 W as Low
      {"hub_GMRS.csv", 240, 67, 11, 0, 56},  // the 2 m and weather channels, receive only as listed
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.list) + " band " + std::to_string(c.band));
    UseBand(c.band);
    const ChannelImport result = ImportChannelsCsv(all, Fixture(c.list));
    if (c.rows == 0) {
      EXPECT_EQ(result.refusal.key, "CsvNoRows");
      continue;
    }
    ASSERT_TRUE(result.ok()) << result.refusal.key;
    EXPECT_EQ(result.rows, c.rows);
    // Channels imported unchanged are all channels minus those changed: for 07446ham.csv on band
    // 240 that is 16 − 1 = 15.
    EXPECT_EQ(static_cast<int>(result.channels.size()) - result.changed, c.exact);
    EXPECT_EQ(result.changed, c.changed);
    EXPECT_EQ(result.leftOut(), c.leftOut);
    // What was imported goes back out and in again unchanged.
    TALL imported = all;
    imported.Image = result.image;
    const ChannelImport again = ImportChannelsCsv(all, ExportChannelsCsv(imported));
    EXPECT_TRUE(again.exact());
    EXPECT_EQ(again.image, result.image);
  }
}

}  // namespace
}  // namespace kx7q

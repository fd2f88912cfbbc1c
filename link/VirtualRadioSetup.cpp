/*
 * Decides what memory the virtual radio starts with. A port name "virtual" or "virtual:X" is split
 * at the colon. A suffix ending in .dat is read as a data file, and its radio memory is copied
 * out. Any other suffix is taken as a band: a new code plug is built in a TALL image from the
 * model, its defaults and the example channels, and kRadioSize bytes of the image's radio memory
 * are copied out.
 */
#include "link/VirtualRadioSetup.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "channels/ChannelCodec.h"
#include "core/DataFile.h"
#include "core/FileRead.h"
#include "core/ImageDefaults.h"

namespace kx7q {
namespace {

// The example channels, placed from the lower edge of the band so that every
// band gets them: channel, RX offset from the edge and TX offset from RX in
// MHz, decode and encode tone, narrow, high power.
struct ExampleChannel {
  int channel;
  double rxAboveEdge;
  double txAboveRx;
  const char* rxTone;
  const char* txTone;
  bool narrow;
  bool highPower;
};

// Offsets are from all.FreqMin. With a lower edge of 400 MHz, channel 3 receives on 407.0125 and
// transmits on 412.0125; the others transmit on their receive frequency.
constexpr ExampleChannel kExamples[] = {
    {1, 6.0, 0.0, "", "", false, true},
    {2, 6.5, 0.0, "67.0", "67.0", false, true},
    {3, 7.0125, 5.0, "D023N", "D023N", false, true},
    {4, 8.25, 0.0, "", "88.5", true, false},
};

void PutExamples(TALL& all) {
  for (const ExampleChannel& e : kExamples) {
    const double rx = all.FreqMin + e.rxAboveEdge;
    EncodeChannelField(all, e.channel, ChannelField::RxFreq, FormatFrequency(rx));
    EncodeChannelField(all, e.channel, ChannelField::TxFreq, FormatFrequency(rx + e.txAboveRx));
    EncodeChannelField(all, e.channel, ChannelField::RxTone, e.rxTone);
    EncodeChannelField(all, e.channel, ChannelField::TxTone, e.txTone);
    EncodeChannelField(all, e.channel, ChannelField::WideNarrow, e.narrow ? "1" : "0");
    EncodeChannelField(all, e.channel, ChannelField::Power, e.highPower ? "1" : "0");
    EncodeChannelField(all, e.channel, ChannelField::ScanAdd, "0");  // scanned
  }
}

}  // namespace

Status LoadRadioMemory(const std::string& path, RadioMemory& memory) {
  const FileBytes file = ReadRegularFile(path, kDataFileSize);
  if (!file.status) return file.status;
  const std::string& bytes = file.bytes;
  // Every file the program opens will do: the extra block after the radio
  // memory may be missing.
  if (bytes.size() < static_cast<std::size_t>(kDataFileMinimumSize))
    return Status::Because("FileTooShort", "WhyFileSize",
                           {path, std::to_string(bytes.size()), std::to_string(kDataFileMinimumSize)});
  // Only the kRadioSize bytes from kRadioBase on are taken; the rest of the file is ignored.
  std::transform(bytes.begin() + kRadioBase, bytes.begin() + kRadioBase + kRadioSize, memory.begin(),
                 [](char c) { return static_cast<std::uint8_t>(c); });
  return Status::Ok();
}

RadioMemory NewRadioMemory(const TMacList& registry, const TFrqList& bands, const TMacType& model,
                           const std::string& band, bool examples) {
  TALL all;
  ApplyModelInfo(all, registry, bands, model.Code, bands.CodeOf(band), true);
  SetImageDefaults(all, bands);
  // PutExamples reads all.FreqMin, so it runs only after the model and band have been applied.
  if (examples) PutExamples(all);
  RadioMemory memory;
  std::copy_n(all.RadioPtr(0), kRadioSize, memory.begin());
  return memory;
}

}  // namespace kx7q

namespace kx7q {
namespace {

std::string LowerCase(std::string text) {
  // The cast to unsigned char keeps bytes above 127 from reaching std::tolower as negative values,
  // which it does not accept.
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

constexpr char kVirtualPort[] = "virtual";
// Seven, because sizeof counts the terminating null.
constexpr std::size_t kVirtualPortSize = sizeof kVirtualPort - 1;
}  // namespace

bool IsVirtualPort(const std::string& port) {
  // A prefix alone is not enough: "virtualX" is not a virtual port, while "virtual", and
  // "virtual:" with anything after the colon, are. The comparison is case-sensitive.
  return port.compare(0, kVirtualPortSize, kVirtualPort) == 0 &&
         (port.size() == kVirtualPortSize || port[kVirtualPortSize] == ':');
}

Status VirtualPortMemory(const std::string& port, const TMacList& registry, const TFrqList& bands,
                         const std::string& currentBand, RadioMemory& memory) {
  // For "virtual:" the suffix is empty, the same as for plain "virtual".
  const std::string what = port.size() > kVirtualPortSize ? port.substr(kVirtualPortSize + 1) : std::string();
  // More than four characters are needed, so ".dat" alone is looked up as a band.
  const bool isFile = what.size() > 4 && LowerCase(what.substr(what.size() - 4)) == ".dat";
  if (isFile) return LoadRadioMemory(what, memory);
  std::optional<std::string> band = FindBand(bands, what.empty() ? currentBand : what);
  // Only with no suffix does it fall back to the first model's default band; an unknown band named
  // in the port fails.
  if (!band && what.empty() && registry.Count() > 0) band = registry.Get(0)->DefaultBand;
  const TMacType* model = band ? ModelOfBand(registry, *band) : nullptr;
  if (model == nullptr) return Status::Fail("BandUnknown", what);
  memory = NewRadioMemory(registry, bands, *model, *band, true);
  return Status::Ok();
}

}  // namespace kx7q

/*
 * Converts between the code plug and the data file: a 16-byte header, then the image from offset
 * 16 on. The header holds the model text (P plus the model code) at bytes 0-4, three band bytes
 * whose hex digits read as the band limits in MHz, and the save time as a little-endian year,
 * month, day, hour and minute. WriteDataFile builds the bytes with DataFileBytes and saves them
 * atomically. ReadDataFile reads at most one byte past the size, and LoadDataFileBytes checks
 * length, model and band before it changes the plug.
 */
#include "core/DataFile.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "core/AtomicFile.h"
#include "core/FileRead.h"
#include "core/ImageDefaults.h"
#include "core/Numbers.h"

namespace kx7q {
namespace {

int Digits(const std::string& text, std::size_t pos, std::size_t len, int base) {
  // A text too short for the field gives 0, and a character that is no digit of the base counts as
  // 0, so "1x" in base 10 reads as 10.
  if (text.size() < pos + len) return 0;
  int value = 0;
  for (std::size_t i = pos; i < pos + len; ++i) {
    const char c = text[i];
    int d = 0;
    if (c >= '0' && c <= '9') d = c - '0';
    else if (base == 16 && c >= 'A' && c <= 'F') d = c - 'A' + 10;
    else if (base == 16 && c >= 'a' && c <= 'f') d = c - 'a' + 10;
    value = value * base + d;
  }
  return value;
}

std::string TwoDigits(int value) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%02d", value);
  return buffer;
}

// A band edge in MHz as the three digits of the band limits.
std::string ThreeDigits(double mhz) {
  char buffer[16];
  // Rounded to whole MHz and zero-padded: 136.0 gives "136".
  std::snprintf(buffer, sizeof buffer, "%03lld", std::llround(mhz));
  return buffer;
}

bool AllDecimal(const std::string& text) {
  for (char c : text)
    if (c < '0' || c > '9') return false;
  // An empty text is not decimal.
  return !text.empty();
}

// The header's model code as it can be shown: a file that is no data file
// has any bytes there.
std::string Printable(std::string text) {
  for (char& c : text)
    if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) > 0x7E) c = '?';
  return text;
}

}  // namespace

FileHeader EncodeFileHeader(const std::string& modelText, const std::string& saveTime,
                            const std::string& bandDigits) {
  FileHeader header;
  header.fill(0xFF);
  // Padded with spaces and cut, so the model text is always five bytes.
  const std::string model = (modelText + "        ").substr(0, 5);
  for (int i = 0; i < 5; ++i) header[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(model[static_cast<std::size_t>(i)]);
  for (int i = 0; i < 3; ++i)
    header[static_cast<std::size_t>(5 + i)] = static_cast<std::uint8_t>(Digits(bandDigits, static_cast<std::size_t>(2 * i), 2, 16));
  // The time is "yyyy-MM-dd HH:mm", with year at 0, month at 5, day at 8, hour at 11 and minute at
  // 14; the year is stored low byte first.
  const int year = Digits(saveTime, 0, 4, 10);
  header[8] = static_cast<std::uint8_t>(year & 0xFF);
  header[9] = static_cast<std::uint8_t>((year >> 8) & 0xFF);
  header[10] = static_cast<std::uint8_t>(Digits(saveTime, 5, 2, 10));
  header[11] = static_cast<std::uint8_t>(Digits(saveTime, 8, 2, 10));
  header[12] = static_cast<std::uint8_t>(Digits(saveTime, 11, 2, 10));
  header[13] = static_cast<std::uint8_t>(Digits(saveTime, 14, 2, 10));
  return header;
}

DecodedHeader DecodeFileHeader(const FileHeader& header) {
  DecodedHeader decoded;
  decoded.modelText.assign(reinterpret_cast<const char*>(header.data()), 5);
  char hex[8];
  // Two uppercase hex digits per band byte; a byte with a letter digit fails AllDecimal when
  // loading.
  std::snprintf(hex, sizeof hex, "%02X%02X%02X", header[5], header[6], header[7]);
  decoded.bandDigits = hex;
  decoded.saveTime = std::to_string(header[8] | (header[9] << 8)) + "-" + TwoDigits(header[10]) + "-" +
                     TwoDigits(header[11]) + " " + TwoDigits(header[12]) + ":" + TwoDigits(header[13]);
  return decoded;
}

std::array<std::uint8_t, kDataFileSize> DataFileBytes(const TALL& all, const NowFn& now) {
  std::array<std::uint8_t, kDataFileSize> bytes{};
  const std::string bandDigits = ThreeDigits(all.FreqMin) + ThreeDigits(all.FreqMax);
  // A shorter string leaves the missing time fields 0 through Digits.
  const std::string saveTime = now().substr(0, 16);  // "yyyy-MM-dd HH:mm"
  const FileHeader header = EncodeFileHeader("P" + all.ModelCode, saveTime, bandDigits);
  std::copy(header.begin(), header.end(), bytes.begin());
  // Image offsets 0-15 are not saved; the header takes their place.
  std::copy(all.Image.begin() + 16, all.Image.end(), bytes.begin() + 16);
  return bytes;
}

Status WriteDataFile(TALL& all, const std::string& path, const NowFn& now) {
  const auto bytes = DataFileBytes(all, now);
  Status status = WriteFileAtomically(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
  // Only a successful save clears Modified; a failure leaves the plug marked as changed.
  if (status.ok()) all.Modified = false;
  return status;
}

Status ReadDataFile(TALL& all, const TMacList& registry, const TFrqList& bands, const std::string& path) {
  // One byte more than a data file: enough to know the file is whole.
  const FileBytes file = ReadRegularFile(path, kDataFileSize + 1);
  if (!file.status) return file.status;
  return LoadDataFileBytes(all, registry, bands, file.bytes, path);
}

Status LoadDataFileBytes(TALL& all, const TMacList& registry, const TFrqList& bands, std::string_view file,
                         const std::string& path) {
  // Bytes past kDataFileSize are ignored.
  const std::size_t length = std::min(file.size(), static_cast<std::size_t>(kDataFileSize));
  // A file without the whole radio memory is not a data file, whatever its
  // first bytes say. The extra block after it may be missing: the image keeps
  // the extra bytes it has.
  if (length < static_cast<std::size_t>(kDataFileMinimumSize))
    return Status::Because("FileTooShort", "WhyFileSize",
                           {path, std::to_string(file.size()), std::to_string(kDataFileMinimumSize)});
  std::vector<std::uint8_t> bytes(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(length));

  FileHeader header;
  std::copy(bytes.begin(), bytes.begin() + 16, header.begin());
  const DecodedHeader decoded = DecodeFileHeader(header);
  // The model code is the text after the first character, the "P" that DataFileBytes writes,
  // trimmed.
  const std::string modelCode = Trim(decoded.modelText.substr(1));
  // A code for which the registry knows no channel count is refused; Printable turns bytes outside
  // printable ASCII into "?" for the message.
  if (registry.ChannelCountOfCode(modelCode) == 0) return Status::Fail("ModError", Printable(modelCode));
  if (!AllDecimal(decoded.bandDigits))
    return Status::Because("BandDigits", "WhyBandDigits", {path, decoded.bandDigits});

  // Everything checked: replace the code plug.
  all.FreqMin = Digits(decoded.bandDigits, 0, 3, 10);
  // With the band bytes checked, "136174" gives FreqMin 136 and FreqMax 174.
  all.FreqMax = Digits(decoded.bandDigits, 3, 3, 10);
  std::copy(bytes.begin() + 16, bytes.begin() + static_cast<std::ptrdiff_t>(length), all.Image.begin() + 16);
  // Only header bytes 0-7 (model text and band) go into the image; offsets 8-15 keep what the plug
  // had.
  std::copy(header.begin(), header.begin() + 8, all.Image.begin());
  // Model info and clamping run after the copy, so they work on the file's bytes, including the
  // band code just loaded.
  ApplyModelInfo(all, registry, bands, modelCode, all.Radio(kBandCodeAddress), true);
  ClampImage(all, bands);
  all.Modified = false;
  return Status::Ok();
}

}  // namespace kx7q

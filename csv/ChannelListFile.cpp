#include "csv/ChannelListFile.h"

#include "core/AtomicFile.h"
#include "core/FileRead.h"
#include "csv/ChannelCsv.h"

namespace kx7q {

Status ReadChannelListFile(const std::string& path, std::string& text) {
  FileBytes file = ReadRegularFile(path, kMaxChannelListBytes + 1);
  if (!file.status) return file.status;
  if (file.bytes.size() > kMaxChannelListBytes)
    return Status::Because("CsvTooLarge", "WhyCsvSize", {path, std::to_string(kMaxChannelListBytes)});
  text = std::move(file.bytes);
  return Status::Ok();
}

Status WriteChannelListFile(const TALL& all, const std::string& path) {
  return WriteFileAtomically(path, ExportChannelsCsv(all));
}

}  // namespace kx7q

/*
 * Reads a channel-list file whole under a size cap, and writes the code plug's channels as CSV
 * through an atomic file replacement.
 */
#include "csv/ChannelListFile.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>

#include "core/AtomicFile.h"
#include "csv/ChannelCsv.h"

namespace kx7q {

Status ReadChannelListFile(const std::string& path, std::string& text) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return Status::Fail("FileError", path + ": " + std::strerror(errno));
  std::string bytes;
  // One byte past the limit is read so that a file larger than the limit can be told apart from
  // one of exactly that size.
  bytes.resize(kMaxChannelListBytes + 1);
  in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (in.bad()) return Status::Fail("FileError", path + ": " + std::strerror(errno));
  // A short file sets eof and fail but not bad, and gcount gives the bytes actually read.
  bytes.resize(static_cast<std::size_t>(in.gcount()));
  if (bytes.size() > kMaxChannelListBytes)
    return Status::Because("CsvTooLarge", "WhyCsvSize", {path, std::to_string(kMaxChannelListBytes)});
  text = std::move(bytes);
  return Status::Ok();
}

Status WriteChannelListFile(const TALL& all, const std::string& path) {
  return WriteFileAtomically(path, ExportChannelsCsv(all));
}

}  // namespace kx7q

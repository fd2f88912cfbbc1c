// Every file the program takes in is read by the one reader that refuses a
// named pipe or a device at once: no file name can make the program wait for
// ever (a pipe nobody writes) or read without end (/dev/zero).
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <functional>

#include "core/DataFile.h"
#include "csv/ChannelListFile.h"
#include "i18n/IniFile.h"
#include "link/VirtualRadioSetup.h"
#include "support/CodePlugFixture.h"
#include "support/TempDir.h"

namespace kx7q {
namespace {

TEST(FileReaders, APipeOrADeviceIsRefusedAtOnceByEveryReader) {
  test::TempDir dir;
  const std::string pipe = dir.File("radio.dat");
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  test::CodePlugFixture f;
  const struct {
    const char* what;
    std::function<Status(const std::string&)> read;
  } readers[] = {
      {"data file", [&](const std::string& p) { return ReadDataFile(f.all, f.registry, f.bands, p); }},
      {"channel list", [](const std::string& p) {
         std::string text;
         return ReadChannelListFile(p, text);
       }},
      {"virtual radio file", [](const std::string& p) {
         RadioMemory memory{};
         return LoadRadioMemory(p, memory);
       }},
      {"settings or language file", [](const std::string& p) { return IniFile().Load(p); }},
  };
  for (const auto& reader : readers) {
    for (const std::string& path : {pipe, std::string("/dev/zero")}) {
      const Status status = reader.read(path);
      EXPECT_EQ(status.key, "FileError") << reader.what << " " << path;
      EXPECT_EQ(status.reason, "WhyNotRegular") << reader.what << " " << path;
      EXPECT_EQ(status.args, std::vector<std::string>{path}) << reader.what;
    }
  }
}

}  // namespace
}  // namespace kx7q

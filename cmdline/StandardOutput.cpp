#include "cmdline/StandardOutput.h"

#include <cerrno>
#include <cstdio>
#include <iostream>

namespace kx7q {

int FlushStandardOutput() {
  errno = 0;
  std::cout.flush();
  const bool streamFailed = !std::cout;
  const bool flushed = std::fflush(stdout) == 0;
  if (flushed && !streamFailed && !std::ferror(stdout)) return 0;
  return errno != 0 ? errno : EIO;
}

}  // namespace kx7q

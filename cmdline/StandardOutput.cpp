/*
 * Flushes both the C++ and the C standard output and reports whether all output arrived. errno is
 * cleared first so a stale value is not reported, and a failure gives a message and a status of at
 * least 1.
 */
#include "cmdline/StandardOutput.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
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

int ExitAfterOutput(const char* program, int status) {
  const int error = FlushStandardOutput();
  if (error == 0) return status;
  std::cerr << program << ": standard output: " << std::strerror(error) << "\n";
  return status > 1 ? status : 1;
}

}  // namespace kx7q

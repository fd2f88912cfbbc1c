#pragma once
// Whether everything a program printed reached its standard output: a full
// disk or a closed pipe behind "> file" shows only when the buffer is
// flushed, so a program checks before it ends and fails if not.

namespace kx7q {

// Flushes standard output (C and C++ streams). 0 when all was written, else
// the system's error number (EIO when the system left none).
int FlushStandardOutput();

// The exit status of a program that ends with status: flushes standard
// output and, when that fails, says so on standard error ("PROGRAM: standard
// output: No space left on device") and gives at least 1.
int ExitAfterOutput(const char* program, int status);

}  // namespace kx7q

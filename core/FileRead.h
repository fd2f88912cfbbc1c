#pragma once
// Reading the files the program takes from outside (data files, SysInfo.Ini,
// the language files). Only a regular file is read: a named pipe, a device
// or a folder is refused at once, before it is opened, so that no file name
// can make the program wait for ever.

#include <cstddef>
#include <string>

#include "core/Status.h"

namespace kx7q {

struct FileBytes {
  Status status;         // "FileError" with the reason (path first) when not read
  bool missing = false;  // the path names nothing at all (status fails too)
  std::string bytes;
};

// Up to maxBytes bytes from the start of the file at path.
FileBytes ReadRegularFile(const std::string& path, std::size_t maxBytes);

}  // namespace kx7q

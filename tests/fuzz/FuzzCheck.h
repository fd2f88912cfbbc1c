#pragma once
// The properties the fuzz targets assert. A broken property is a finding like
// a crash: libFuzzer stops and writes the input out.

#include <cstdio>
#include <cstdlib>

#define FUZZ_REQUIRE(condition, what)                                                        \
  do {                                                                                       \
    if (!(condition)) {                                                                      \
      std::fprintf(stderr, "property broken: %s\n  (%s, %s:%d)\n", what, #condition, __FILE__, \
                   __LINE__);                                                                \
      std::abort();                                                                          \
    }                                                                                        \
  } while (0)

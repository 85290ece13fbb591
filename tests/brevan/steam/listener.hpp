// What the formulation writes, caught in memory: fast enough to wrap each of many calls.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>

#include "orvalis/brevan.h"

namespace steam_test {

/// The lines that an action writes to either standard stream, in their order.
template <class Action>
std::string lines_of(Action action) {
  char* text = nullptr;
  std::size_t size = 0;
  std::FILE* const memory = ::open_memstream(&text, &size);
  std::FILE* const out = std::exchange(stdout, memory);
  std::FILE* const err = std::exchange(stderr, memory);
  action();
  stdout = out;
  stderr = err;
  std::fclose(memory);
  const std::string lines(text, size);
  std::free(text);
  return lines;
}

/// As a host sets them: reports are only counted.
inline void silence_reports() {
  pwserr_.maxprt = 0;
  pwserr_.maxerr = INT32_MAX;
}

}  // namespace steam_test

// The configuration file reader: any file, into a field of any length.
#include <vector>

#include "common/target.hpp"
#include "orvalis/ovunix.h"

void fuzz::run(Input input) {
  std::vector<char> value(input.take<std::uint8_t>());
  folder().write(".orvalisrc", input.rest());
  ::setenv("HOME", folder().path().c_str(), 1);
  ::unsetenv("ORVALIS_DATA");

  const int32_t ignored = 0;
  ifwin_mp_getmodulefilename_(&ignored, value.data(), &ignored, value.size());
  require(std::none_of(value.begin(), value.end(), [](char c) { return c == '\0' || c == '\n'; }),
          "the value is one line, filled up with blanks");
}

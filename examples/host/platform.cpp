// libovunix: where the system's data are.
#include <cstdio>
#include <stdexcept>

#include "example.hpp"
#include "orvalis/ovunix.h"

// Asks the library for a module file name, derives the data folder from it and prints that with
// the platform identifier.
void example::show_platform() {
  const int32_t ignored = 0;
  std::string name = field("", 1024);
  ifwin_mp_getmodulefilename_(&ignored, name.data(), &ignored, name.size());
  // Cutting at the last slash turns "/data/x" into "/data" and drops the trailing blanks with the
  // file name.
  const std::string data_folder = name.substr(0, name.rfind('/'));
  if (data_folder.empty()) throw std::runtime_error("ORVALIS_DATA is not set");

  std::printf("Platform services (libovunix)\n");
  std::printf("  platform identifier  %d\n", getplatformid_());
  std::printf("  data folder          %s\n", data_folder.c_str());
}

/*
 * Reports a fixed platform number and finds the library's own file by asking the dynamic linker
 * which loaded object holds that number's address.
 */
#include "ovunix/platform.hpp"

#include <dlfcn.h>

#include "ovunix/c_text.hpp"

namespace ovunix {
namespace {

constexpr std::int32_t platform_identifier = 4;

}  // namespace

std::int32_t getplatformid() { return platform_identifier; }

void dladdr_c(char* path, std::size_t length) {
  Dl_info library{};
  const bool found = ::dladdr(&platform_identifier, &library) != 0 && library.dli_fname;
  assign_nul_padded({path, length}, found ? library.dli_fname : "");
}

}  // namespace ovunix

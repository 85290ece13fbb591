// Where the library is, and on what it runs.
#pragma once

#include <cstddef>
#include <cstdint>

#include "support/abi.hpp"

namespace ovunix {

std::int32_t getplatformid() EXPORT_AS(getplatformid_);

/// The path of this library's file, padded with NULs.
void dladdr_c(char* path, std::size_t length) EXPORT_AS(dladdr_c_);

}  // namespace ovunix

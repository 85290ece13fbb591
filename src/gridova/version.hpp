// The version of the library, which also heads its table files.
#pragma once

#include <array>
#include <cstdint>

#include "orvalis/ovunix.h"

namespace gridova {

using VersionRecord = std::array<std::int32_t, 4>;

inline VersionRecord version_record() { return {2, 3, getplatformid_(), 10}; }

}  // namespace gridova

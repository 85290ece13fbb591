// Module thermo: replaces the current table by that of the file which the settings name.
//
// The unit, `ptc` and `msh` are not read. The error text is written only after a failure, and the
// current table then stays as it is.
#pragma once

#include <cstddef>
#include <cstdint>

#include "support/abi.hpp"

namespace gridova::thermo {

/// Reads the formatted file and builds the trees.
void inittable(const std::int32_t& unit, char* errormsg, std::size_t errormsg_length)
    EXPORT_AS(thermo_mp_inittable_);

// These two only read: what they leave can be stored again, but answers no requests.

void readformattedtable(const std::int32_t& unit, void* ptc, void* msh, char* errormsg,
                        std::size_t errormsg_length) EXPORT_AS(thermo_mp_readformattedtable_);

/// The binary file has no saturation line, so the current one stays.
void readtable(const std::int32_t& unit, void* ptc, void* msh, char* errormsg,
               std::size_t errormsg_length) EXPORT_AS(thermo_mp_readtable_);

}  // namespace gridova::thermo

// The greeting, the version, and lower case.
#pragma once

#include <cstddef>

#include "gridova/version.hpp"
#include "support/abi.hpp"

namespace gridova {

void gridova_sub() EXPORT_AS(gridova_mp_gridova_sub_);
void gdv_getversion(VersionRecord& version) EXPORT_AS(gridova_mp_gdv_getversion_);
void gdvversion(VersionRecord& version) EXPORT_AS(gdvversion_);

/// The first 32 characters of a text with "A" to "Z" in lower case, whatever the locale.
void lower_case(char* result, std::size_t result_length, const char* text, std::size_t text_length)
    EXPORT_AS(tolower_);

}  // namespace gridova

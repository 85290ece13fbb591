// Configuration values: from the environment, else the user's file, else the system's.
#pragma once

#include <cstddef>
#include <string_view>

#include "support/abi.hpp"
#include "support/text.hpp"

namespace ovunix {

/// Puts the value of `name` into the field, padded with NULs; a NUL and blanks when it has none.
void look_up(std::string_view name, support::TextField value,
             const char* system_file = "/etc/orvalis.conf");

void getenv_c(const char* name, char* value, std::size_t name_length, std::size_t value_length)
    EXPORT_AS(getenv_c_);

}  // namespace ovunix

// The one walk through a folder that is open at a time, and the parts of a path.
#pragma once

#include <cstddef>
#include <cstdint>

#include "support/abi.hpp"

namespace ovunix {

/// Ends the current walk and opens a folder: 1 if it opened, else 0.
std::int32_t opendir_c(const char* folder, std::size_t length) EXPORT_AS(opendir_c_);

void closedir_c() EXPORT_AS(closedir_c_);

/// The next entry's name, padded with NULs, and its type (8: regular file): 1, or 0 at the end.
std::int32_t get_fname_c(char* name, std::int32_t& type, std::size_t length)
    EXPORT_AS(get_fname_c_);

/// What stands before the path's last backslash or, if it has none, its last slash.
void get_dirname_c(const char* path, char* folder, std::size_t path_length,
                   std::size_t folder_length) EXPORT_AS(get_dirname_c_);

/// The path from its last "." on.
void get_ext_c(const char* path, char* extension, std::size_t path_length,
               std::size_t extension_length) EXPORT_AS(get_ext_c_);

/// 1 if the name has an extension and that is a leading part of `extension`, else 0.
std::int32_t check_ext_c(const char* name, const char* extension, std::size_t name_length,
                         std::size_t extension_length) EXPORT_AS(check_ext_c_);

}  // namespace ovunix

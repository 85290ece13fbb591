// The binary form of a table's zones. It lacks the saturation line and the mesh plane, so a table
// that is read from it answers no requests.
#pragma once

#include <string_view>

#include "gridova/table.hpp"

namespace gridova {

/// Writes the file `name` + "_unfmt". Throws `TableError`, leaving an old file whole.
void write_binary_table(std::string_view name, const Table& table, std::string_view code,
                        const Ranges& mfac);

/// Reads the file `settings.tabfile` + ".Gdv"; otherwise like `read_formatted_table`.
Table read_binary_table(const Settings& settings);

}  // namespace gridova

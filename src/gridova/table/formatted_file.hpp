// The text file in which a table is stored. docs/gridova.md lists its records.
#pragma once

#include <string>

#include "gridova/table.hpp"

namespace gridova {

/// Writes so many coefficients of each polynomial. Throws `TableError`, leaving an old file whole.
void write_formatted_table(const std::string& path, const Table& table, std::size_t coefficients,
                           const Ranges& mfac);

/// Rounds every number that the file of a table holds as it holds it. Then the table answers as it
/// will once saved and loaded.
void hold_as_stored(Table& table);

/// The table of the file that the settings name, without its trees. Its settings are these, with
/// what the file says in their place. Throws `TableError`.
Table read_formatted_table(const Settings& settings);

}  // namespace gridova

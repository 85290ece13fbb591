// The two ways to a complete table. Neither touches the current one; both throw `TableError`.
#pragma once

#include "gridova/table.hpp"

namespace gridova {

/// Samples the host's model of the fluid on the mesh. Writes two plots of the mesh into the working
/// folder and, if its name has more than one character, the table file.
Table generate_table(const Settings& settings);

/// Reads the table file that the settings name. What the file says replaces the settings.
Table load_table(const Settings& settings);

/// Makes a table the current one, and its settings the current ones.
void take_over(Table table);

}  // namespace gridova

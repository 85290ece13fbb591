// The host's settings, and when they make a table: a fluid and table settings may come in either
// order, and the second of them starts the generation.
//
// A function that returns a `bool` says whether it made a table. All throw `TableError`; the
// current table then stays as it is.
#pragma once

#include <string_view>
#include <vector>

namespace gridova {

struct FluidSpecification {
  std::string_view model;
  std::vector<std::string_view> names;  ///< at most `max_components`
  std::vector<double> concentrations;   ///< as many
};

/// The model "Gridova" loads the table file that the first name gives.
bool set_fluid(const FluidSpecification& fluid);

/// The older form: every model is the host's, and an unchanged fluid drops waiting table settings.
bool set_fluid_old(const FluidSpecification& fluid);

/// To be called when new table settings stand in `current_settings`.
bool table_settings_stored();

/// Makes the current table from the current settings, whatever waits.
void generate_current_table();
void load_current_table();

/// Returns to the state at load: no settings, nothing waits, no table, no diagnostic lines.
void forget_all();

}  // namespace gridova

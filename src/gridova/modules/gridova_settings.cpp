// Module gridova: the host's settings, described in orvalis/gridova.h.
#include <algorithm>
#include <array>
#include <string>

#include "gridova/modules/delivery.hpp"
#include "gridova/modules/edge.hpp"
#include "gridova/table.hpp"
#include "gridova/table/setup.hpp"
#include "orvalis/gridova.h"

namespace gridova {

using std::int32_t;
using std::size_t;
using std::string_view;

decltype(gridova_mp_gdv_setfluid_) gdv_setfluid EXPORT_AS(gridova_mp_gdv_setfluid_);
decltype(gridova_mp_gdv_setfluid_old_) gdv_setfluid_old EXPORT_AS(gridova_mp_gdv_setfluid_old_);
decltype(gridova_mp_gdv_settable_) gdv_settable EXPORT_AS(gridova_mp_gdv_settable_);
decltype(gridova_mp_gdv_settable_new_) gdv_settable_new EXPORT_AS(gridova_mp_gdv_settable_new_);
decltype(gridova_mp_gdv_usetable_) gdv_usetable EXPORT_AS(gridova_mp_gdv_usetable_);
decltype(gridova_mp_gdv_tableinfo_) gdv_tableinfo EXPORT_AS(gridova_mp_gdv_tableinfo_);
decltype(gridova_mp_gdv_fluidinfo_) gdv_fluidinfo EXPORT_AS(gridova_mp_gdv_fluidinfo_);

namespace {

// A text that the host leaves out (a null pointer) is empty, whatever its length says, so that
// nothing is read from it or written into it.
string_view text(const char* characters, size_t length) {
  return characters ? string_view(characters, length) : string_view();
}
support::TextField field(char* characters, size_t length) {
  return characters ? support::TextField(characters, length) : support::TextField();
}

/// Writes a value unless the host left its place out.
template <class T>
void put(T* place, T value) {
  if (place) *place = value;
}

/// The caller's error text changes only if the setting made a table, or failed.
template <class Setting>
void apply(support::TextField errormsg, Setting setting) {
  or_report(errormsg, [&] {
    if (setting()) support::assign(errormsg, support::no_errors);
  });
}

// Checks the count before it reads through names or concentrations, since the count decides how
// far both are read. Failures are thrown, so the callers run this inside the callable that they
// give to apply.
FluidSpecification unpack(string_view model, const int32_t* count_given, const char* names,
                          size_t name_length, const double* concentrations) {
  // A missing count is an error even for a fluid without components; that case needs an explicit
  // 0.
  if (!count_given) throw TableError(std::string(missing_argument));
  const int32_t count = *count_given;
  if (count < 0 || count > GRIDOVA_MAX_COMPONENTS) {
    throw TableError("Gridova: the number of components must be from 0 to 20");
  }
  // With a count of 0 both arrays may be left out: a null pointer plus 0 is valid and gives an
  // empty range of concentrations.
  if (count > 0 && (!names || !concentrations)) throw TableError(std::string(missing_argument));
  FluidSpecification fluid{model, {}, {concentrations, concentrations + count}};
  // The names lie side by side in one block, each name_length characters wide, and are picked by
  // an index from 0. With a width of 8, the third name starts 16 characters in.
  for (int32_t i = 0; i < count; ++i) {
    fluid.names.push_back(support::trimmed_at(names, name_length, i));
  }
  return fluid;
}

// Stores the five texts and then lets table_settings_stored decide whether a table is made now;
// its answer tells apply whether to reset the error text. The texts must be stored first, because
// that call may already use them. They stay stored if it throws.
bool set_table(string_view file, string_view type, string_view method, string_view mesh,
               string_view search) {
  Settings& settings = current_settings();
  settings.tabfile = file;
  settings.table_type = type;
  settings.intpol_method = method;
  settings.meshname = mesh;
  settings.search_alg = search;
  return table_settings_stored();
}

}  // namespace

void gdv_setfluid(const char* model, const int32_t* count, const char* names,
                  const double* concentrations, char* errormsg, size_t model_length,
                  size_t name_length, size_t errormsg_length) {
  // Unpacking happens inside the callable, so that a bad count or a missing array is reported in
  // the same way as a failure of set_fluid itself.
  apply(field(errormsg, errormsg_length), [&] {
    return set_fluid(unpack(text(model, model_length), count, names, name_length, concentrations));
  });
}

void gdv_setfluid_old(const char* model, const int32_t* count, const char* names,
                      const double* concentrations, char* errormsg, size_t model_length,
                      size_t name_length, size_t errormsg_length) {
  // Takes the same arguments, checks and reporting as gdv_setfluid; the difference lies in
  // set_fluid_old alone.
  apply(field(errormsg, errormsg_length), [&] {
    return set_fluid_old(
        unpack(text(model, model_length), count, names, name_length, concentrations));
  });
}

// The unnamed pointer is accepted and ignored. It has to keep its position, or the arguments after
// it would shift for the host.
void gdv_settable(const char* file, const char* type, const char* method, const char* mesh,
                  const char* search, const void*, char* errormsg, size_t file_length,
                  size_t type_length, size_t method_length, size_t mesh_length,
                  size_t search_length, size_t errormsg_length) {
  apply(field(errormsg, errormsg_length), [&] {
    return set_table(text(file, file_length), text(type, type_length), text(method, method_length),
                     text(mesh, mesh_length), text(search, search_length));
  });
}

void gdv_settable_new(const char* file, const char* properties, const double* x_min,
                      const double* x_max, const double* y_min, const double* y_max,
                      const double* spacing, const char* type, const char* method,
                      const char* search, char* errormsg, size_t file_length,
                      size_t properties_length, size_t type_length, size_t method_length,
                      size_t search_length, size_t errormsg_length) {
  // Refused before the first assignment, so a missing number leaves the earlier settings whole.
  // The texts are not checked here, because a missing one counts as empty.
  if (!x_min || !x_max || !y_min || !y_max || !spacing) {
    return hand_over(field(errormsg, errormsg_length), missing_argument);
  }
  Settings& settings = current_settings();
  // The properties, ranges and spacing go in before set_table, whose last step may make the table
  // at once and would otherwise work with the earlier values.
  settings.table_props = text(properties, properties_length);
  settings.x_min = *x_min;
  settings.x_max = *x_max;
  settings.y_min = *y_min;
  settings.y_max = *y_max;
  settings.mesh_spacing = *spacing;
  // The host gives no mesh name here, so the default one replaces whatever an earlier gdv_settable
  // stored.
  apply(field(errormsg, errormsg_length), [&] {
    return set_table(text(file, file_length), text(type, type_length), text(method, method_length),
                     GRIDOVA_DEFAULT_MESH, text(search, search_length));
  });
}

void gdv_usetable(const char* file, char* errormsg, size_t file_length, size_t errormsg_length) {
  // Replaces the file name alone; type, method, mesh and search keep their values from earlier
  // calls. The name stays changed even if loading fails.
  current_settings().tabfile = text(file, file_length);
  // The text is reset before loading, so that a message from or_report stands. In the other order,
  // success would be written over a failure.
  support::assign(field(errormsg, errormsg_length), support::no_errors);
  or_report(field(errormsg, errormsg_length), load_current_table);
}

void gdv_tableinfo(char* model, char* fluid, char* type, char* method, char* search,
                   char* properties, double* x_min, double* x_max, double* y_min, double* y_max,
                   double* spacing, int32_t* zones, size_t model_length, size_t fluid_length,
                   size_t type_length, size_t method_length, size_t search_length,
                   size_t properties_length) {
  // The texts, ranges and spacing come from the settings, but the number of zones comes from the
  // current table. After a setting that has not made a table yet, the two can therefore differ.
  const Settings& settings = current_settings();
  hand_over(field(model, model_length), settings.sublibrary.padded());
  // Gives the first component alone, also when the fluid was set with several.
  hand_over(field(fluid, fluid_length), settings.comp[0].padded());
  hand_over(field(type, type_length), settings.table_type.padded());
  hand_over(field(method, method_length), settings.intpol_method.padded());
  hand_over(field(search, search_length), settings.search_alg.padded());
  hand_over(field(properties, properties_length), settings.table_props.padded());
  put(x_min, settings.x_min);
  put(x_max, settings.x_max);
  put(y_min, settings.y_min);
  put(y_max, settings.y_max);
  put(spacing, settings.mesh_spacing);
  put(zones, static_cast<int32_t>(current_table().msh.size()));
}

void gdv_fluidinfo(double* molar_mass, double* t_critical, double* p_critical, double* t_lowest,
                   double* t_highest) {
  // Reads the constants held by the current table and not the stored settings. As in
  // gdv_tableinfo, a null place is skipped, so the host can ask for a single value.
  const FluidConstants& fluid = current_table().constants;
  put(molar_mass, fluid.mw);
  put(t_critical, fluid.tcr);
  put(p_critical, fluid.pcr);
  put(t_lowest, fluid.tlowfluid);
  put(t_highest, fluid.thighfluid);
}

}  // namespace gridova

// Module gridova: the host's settings, described in orvalis/gridova.h.
#include <algorithm>
#include <array>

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

/// The caller's error text changes only if the setting made a table, or failed.
template <class Setting>
void apply(support::TextField errormsg, Setting setting) {
  or_report(errormsg, [&] {
    if (setting()) support::assign(errormsg, support::no_errors);
  });
}

FluidSpecification unpack(string_view model, int32_t count, const char* names, size_t name_length,
                          const double* concentrations) {
  if (count < 0 || count > GRIDOVA_MAX_COMPONENTS) {
    throw TableError("Gridova: the number of components must be from 0 to 20");
  }
  FluidSpecification fluid{model, {}, {concentrations, concentrations + count}};
  for (int32_t i = 0; i < count; ++i) {
    fluid.names.push_back(support::trimmed_at(names, name_length, i));
  }
  return fluid;
}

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
  apply({errormsg, errormsg_length}, [&] {
    return set_fluid(unpack({model, model_length}, *count, names, name_length, concentrations));
  });
}

void gdv_setfluid_old(const char* model, const int32_t* count, const char* names,
                      const double* concentrations, char* errormsg, size_t model_length,
                      size_t name_length, size_t errormsg_length) {
  apply({errormsg, errormsg_length}, [&] {
    return set_fluid_old(unpack({model, model_length}, *count, names, name_length, concentrations));
  });
}

void gdv_settable(const char* file, const char* type, const char* method, const char* mesh,
                  const char* search, const void*, char* errormsg, size_t file_length,
                  size_t type_length, size_t method_length, size_t mesh_length,
                  size_t search_length, size_t errormsg_length) {
  apply({errormsg, errormsg_length}, [&] {
    return set_table({file, file_length}, {type, type_length}, {method, method_length},
                     {mesh, mesh_length}, {search, search_length});
  });
}

void gdv_settable_new(const char* file, const char* properties, const double* x_min,
                      const double* x_max, const double* y_min, const double* y_max,
                      const double* spacing, const char* type, const char* method,
                      const char* search, char* errormsg, size_t file_length,
                      size_t properties_length, size_t type_length, size_t method_length,
                      size_t search_length, size_t errormsg_length) {
  Settings& settings = current_settings();
  settings.table_props = string_view(properties, properties_length);
  settings.x_min = *x_min;
  settings.x_max = *x_max;
  settings.y_min = *y_min;
  settings.y_max = *y_max;
  settings.mesh_spacing = *spacing;
  apply({errormsg, errormsg_length}, [&] {
    return set_table({file, file_length}, {type, type_length}, {method, method_length},
                     GRIDOVA_DEFAULT_MESH, {search, search_length});
  });
}

void gdv_usetable(const char* file, char* errormsg, size_t file_length, size_t errormsg_length) {
  current_settings().tabfile = string_view(file, file_length);
  support::assign({errormsg, errormsg_length}, support::no_errors);
  or_report({errormsg, errormsg_length}, load_current_table);
}

void gdv_tableinfo(char* model, char* fluid, char* type, char* method, char* search,
                   char* properties, double* x_min, double* x_max, double* y_min, double* y_max,
                   double* spacing, int32_t* zones, size_t model_length, size_t fluid_length,
                   size_t type_length, size_t method_length, size_t search_length,
                   size_t properties_length) {
  const Settings& settings = current_settings();
  hand_over({model, model_length}, settings.sublibrary.padded());
  hand_over({fluid, fluid_length}, settings.comp[0].padded());
  hand_over({type, type_length}, settings.table_type.padded());
  hand_over({method, method_length}, settings.intpol_method.padded());
  hand_over({search, search_length}, settings.search_alg.padded());
  hand_over({properties, properties_length}, settings.table_props.padded());
  *x_min = settings.x_min;
  *x_max = settings.x_max;
  *y_min = settings.y_min;
  *y_max = settings.y_max;
  *spacing = settings.mesh_spacing;
  *zones = static_cast<int32_t>(current_table().msh.size());
}

void gdv_fluidinfo(double* molar_mass, double* t_critical, double* p_critical, double* t_lowest,
                   double* t_highest) {
  const FluidConstants& fluid = current_table().constants;
  *molar_mass = fluid.mw;
  *t_critical = fluid.tcr;
  *p_critical = fluid.pcr;
  *t_lowest = fluid.tlowfluid;
  *t_highest = fluid.thighfluid;
}

}  // namespace gridova

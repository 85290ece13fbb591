// libgridova: a table of carbon dioxide is generated, stored, loaded and compared with its model.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "example.hpp"
#include "mesh_maker/mesh_maker.hpp"
#include "mesh_maker/model.hpp"
#include "orvalis/gridova.h"

namespace {

using mesh_maker::Properties;

// Generates a table of carbon dioxide, stores and loads it, and compares it with the model in
// accuracy and speed. show_table runs these steps in order, since look_up needs a loaded table and
// loading needs the stored file. The states computed by the model are kept, so the table is asked
// for exactly the same points. Every gridova call goes through check, which turns an error text
// into an exception.
constexpr std::string_view model = "Velquor-smooth", fluid = "carbon_dioxide", file = "co2.gdv";

/// Runs an operation that takes an error text, and throws what it reports.
template <class Operation>
void check(Operation operation) {
  // The text starts out as the message for no errors, so an operation that leaves it untouched
  // counts as a success.
  std::string error = example::field(ORVALIS_NO_ERRORS, 160);
  operation(error.data(), error.size());
  // Only the start is compared, because the text is filled up with blanks to 160 characters.
  if (!error.starts_with(ORVALIS_NO_ERRORS)) throw std::runtime_error(example::trimmed(error));
}

void generate_and_store() {
  const mesh_maker::Rectangle region{
      .v_min = 0.003, .v_max = 0.5, .t_min = 320, .t_max = 500, .columns = 100, .rows = 100};
  constexpr std::string_view mesh = "co2.mesh", type = "consistent", method = "bicubic1";
  constexpr std::string_view search = "kdtree";
  // The mesh has to be on disk before the table settings below refer to it by its file name.
  mesh_maker::write(mesh_maker::one_zone(region), std::string(mesh));

  const int32_t count = 1;
  const double concentration = 1;
  check([&](char* error, size_t length) {
    // The lengths of the texts come last, in the order of the texts themselves, as is usual for
    // Fortran routines.
    gridova_mp_gdv_setfluid_(model.data(), &count, fluid.data(), &concentration, error,
                             model.size(), fluid.size(), length);
  });
  // With the fluid set, the table settings start the generation.
  check([&](char* error, size_t length) {
    gridova_mp_gdv_settable_(file.data(), type.data(), method.data(), mesh.data(), search.data(),
                             nullptr, error, file.size(), type.size(), method.size(), mesh.size(),
                             search.size(), length);
  });
}

/// One property at a pressure [Pa] and a temperature [K].
double look_up(std::string_view property, double P, double T) {
  double value = 0;
  check([&](char* error, size_t length) {
    // The literal 2 is the length of "pt".
    gridova_mp_gdv_prop_("pt", property.data(), &P, &T, &value, error, 2, property.size(), length);
  });
  return value;
}

template <class Action>
double seconds_for(Action action) {
  const auto start = std::chrono::steady_clock::now();
  action();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

void example::show_table() {
  std::printf("Look-up table of carbon dioxide (libgridova)\n");
  const double generation = seconds_for(generate_and_store);
  const double loading = seconds_for([] {
    check([](char* error, size_t length) {
      gridova_mp_gdv_usetable_(file.data(), error, file.size(), length);
    });
  });
  std::printf("  100 x 100 nodes   generated and stored in %.2f s, loaded in %.2f s\n", generation,
              loading);

  // mesh_maker::state takes no fluid, so the model has to be selected before the loop below.
  mesh_maker::select_fluid(model, fluid);
  std::vector<Properties> states;
  const double by_model = seconds_for([&] {
    // This gives 102 pressures and about 100 temperatures, inside the 320 to 500 K of the mesh.
    // Growing the vector is part of the time measured for the model.
    for (double P = 2e5; P < 80e5; P += 0.77e5) {
      for (double T = 325; T < 495; T += 1.7) states.push_back(mesh_maker::state("PT", P, T));
    }
  });
  double error_of_v = 0, error_of_c = 0;
  const double by_table = seconds_for([&] {
    for (const Properties& x : states) {
      // A relative deviation: 0.00101 by the table against 0.001 by the model counts as 0.01. Only
      // v is looked up here, so the time covers one request per state; c follows outside the
      // timing.
      error_of_v = std::max(error_of_v, std::abs(look_up("v", x.P, x.T) / x.v - 1));
    }
  });
  for (const Properties& x : states) {
    error_of_c = std::max(error_of_c, std::abs(look_up("c", x.P, x.T) / x.c - 1));
  }

  // With 10,000 states the factor is 100, so 0.5 s in total becomes 50 µs for each.
  const double microseconds_each = 1e6 / static_cast<double>(states.size());
  std::printf("  at 50 bar, 400 K  density %.3f kg/m3, speed of sound %.2f m/s\n",
              look_up("d", 50e5, 400), look_up("c", 50e5, 400));
  std::printf("  largest error     %.1e of v and %.1e of c, over %zu states\n", error_of_v,
              error_of_c, states.size());
  std::printf("  time per state    %.2f µs by the table, %.2f µs by the model\n",
              by_table * microseconds_each, by_model * microseconds_each);
}

// libbrevan: humid air is cooled below its dew point. The host links fluidpath and an IF97 module.
#include <cstdio>
#include <stdexcept>

#include "example.hpp"
#include "orvalis/brevan.h"

namespace {

constexpr size_t name_length = 8;
constexpr double water_fraction = 0.03;

/// One property of the air; "H2O(IF)" is water that may condense.
double property(std::string_view inputspec, double first, double second,
                std::string_view outputspec) {
  const int32_t count = 4;
  const char* const names = "N2      O2      AR      H2O(IF) ";
  const double mole_fractions[] = {0.7578, 0.2032, 0.0090, water_fraction};
  int32_t error = BREVAN_OK;
  const double value = brevan_mp_bv_prop_(inputspec.data(), &first, &second, &count, names,
                                          mole_fractions, outputspec.data(), &error,
                                          inputspec.size(), name_length, outputspec.size());
  if (error != BREVAN_OK) throw std::runtime_error("bv_prop: error " + std::to_string(error));
  return value;
}

/// The temperature at which water boils at a pressure, through the IF97 adapter.
double boiling_point(double pressure) {
  const double quality = 1;
  std::string message = example::field("", 80);
  const double T =
      if97_ov_mp_if97_prop_("pq", &pressure, &quality, "t", message.data(), 2, 1, message.size());
  if (example::trimmed(message) != ORVALIS_NO_ERRORS) throw std::runtime_error(message);
  return T;
}

}  // namespace

void example::show_humid_air() {
  const double P = 1.01325;  // bar
  const double warm = 40;    // degrees Celsius
  const double h_warm = property("PT", P, warm, "h");

  std::printf("Air with 3 mol %% of water, cooled from %.0f °C at 1 atm (libbrevan)\n", warm);
  std::printf("  density              %.4f kg/m3\n", property("PT", P, warm, "d"));
  std::printf("  viscosity            %.3e Pa s\n", property("PT", P, warm, "eta"));
  std::printf("  dew point            %.2f °C\n", boiling_point(water_fraction * P));
  // Below the dew point most of the heat comes from the water that condenses.
  for (const double heat : {15.0, 30.0, 45.0}) {
    std::printf("  after -%.0f kJ/kg      %.2f °C\n", heat, property("Ph", P, h_warm - heat, "T"));
  }
}

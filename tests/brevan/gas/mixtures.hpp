// Mixtures, and requests through the public header, for tests, fuzz targets and measurements.
#pragma once

#include <array>
#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "orvalis/brevan.h"

namespace test::gas {

#ifdef ORVALIS_PROJECT_DATA
// The last argument makes setenv replace a value that the environment already has.
inline void use_project_data() { ::setenv("ORVALIS_DATA", ORVALIS_PROJECT_DATA, 1); }
#endif

// The input pairs, one letter for each value, in the order in which the values are passed.
// Swapping the letters is no general right: PT and TP are both here, but Pv has no counterpart vP.
inline constexpr std::string_view inputspecs[] = {"PT", "TP", "Pv", "Pd", "Ph", "Ps", "Pu",
                                                  "Tv", "Td", "Th", "Ts", "Tu", "vh", "vs",
                                                  "vu", "dh", "ds", "du", "hs", "su"};
// The order is that of Answers::values and of the output pointers in allprops, so an index into
// one serves for the others.
inline constexpr std::string_view outputspecs[] = {
    "P",     "T",     "v",       "d",       "h",        "s",      "u",   "cv",
    "dP_dT", "dP_dv", "d2P_dT2", "d2P_dv2", "d2P_dTdv", "dCv_dT", "eta", "lambda"};

struct Answer {
  double value;
  int32_t error;
};

struct Answers {
  std::array<double, std::size(outputspecs)> values;
  int32_t error;
};

// A composition in the layout that the library's interface takes: a count, names in fields of
// fixed width without separators, and one fraction per name. add keeps the three in step.
struct Mixture {
  static constexpr size_t name_length = 10;

  int32_t n = 0;
  std::string names;
  std::vector<double> x;

  // Not explicit, so that a braced list can stand wherever a Mixture is expected. Without
  // components it gives a mixture with n = 0.
  Mixture(std::initializer_list<std::pair<std::string_view, double>> components = {}) {
    for (const auto& [name, fraction] : components) add(name, fraction);
  }

  void add(std::string_view name, double fraction) {
    // The count goes up first, so the resize pads up to the end of the new field. Adding "O2" to
    // one name makes 12 characters and then 20; a name longer than 10 is cut.
    names.append(name).resize(++n * name_length, ' ');
    x.push_back(fraction);
  }

  bool has_water() const { return names.find("H2O(IF)") != names.npos; }

  Answer prop(std::string_view inputspec, double first, double second,
              std::string_view outputspec) const {
    // Starts at -1 so that a call that leaves the code alone is not mistaken for a success.
    int32_t error = -1;
    // The lengths of the strings follow by value at the end, so the views need no terminating
    // zero.
    const double value = brevan_mp_bv_prop_(inputspec.data(), &first, &second, &n, names.data(),
                                            x.data(), outputspec.data(), &error, inputspec.size(),
                                            name_length, outputspec.size());
    return {value, error};
  }

  Answers allprops(std::string_view inputspec, double first, double second) const {
    Answers all{{}, -1};
    // Output i goes to o + i, in the order of outputspecs.
    double* const o = all.values.data();
    brevan_mp_bv_allprops_(inputspec.data(), &first, &second, &n, names.data(), x.data(), o, o + 1,
                           o + 2, o + 3, o + 4, o + 5, o + 6, o + 7, o + 8, o + 9, o + 10, o + 11,
                           o + 12, o + 13, o + 14, o + 15, &all.error, inputspec.size(),
                           name_length);
    return all;
  }

  Answer info(std::string_view name) const {
    int32_t error = -1;
    const double value = brevan_mp_bv_info_(&n, names.data(), x.data(), name.data(), &error,
                                            name_length, name.size());
    return {value, error};
  }

  /// A property at P [bar] and T [degrees Celsius]; NaN after an error.
  double at(double P, double T, std::string_view outputspec) const {
    // The error code is folded into NaN, which fails any later comparison for closeness.
    const Answer answer = prop("PT", P, T, outputspec);
    return answer.error == BREVAN_OK ? answer.value : NAN;
  }
};

inline const Mixture dry_air{
    {"N2", 0.78084}, {"O2", 0.20946}, {"AR", 0.00934}, {"CO2", 0.000355}, {"HE", 0.000005}};
// Its water is the ideal gas H2O, so has_water() is false and it counts as a dry mixture.
inline const Mixture flue_gas{{"N2", 0.72}, {"CO2", 0.11}, {"H2O", 0.12},
                              {"O2", 0.04}, {"CO", 0.008}, {"SO2", 0.002}};
// The solid takes part in the mass, the energy and a little of the volume, but not in the gas
// phase.
inline const Mixture sooty_gas{{"N2", 0.8}, {"C(S)", 0.2}};
inline const Mixture humid_air{{"N2", 0.765}, {"O2", 0.206}, {"AR", 0.009}, {"H2O(IF)", 0.02}};
inline const Mixture steam_rich{{"N2", 0.2}, {"H2O(IF)", 0.8}};
inline const Mixture water{{"H2O(IF)", 1}};

}  // namespace test::gas

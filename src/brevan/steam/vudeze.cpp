// The property function: an input pair finds the state, and a list names what is wanted of it.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <optional>
#include <string_view>

#include "brevan/steam/input_pairs.hpp"
#include "brevan/steam/saturation.hpp"
#include "brevan/steam/transport.hpp"
#include "brevan/steam/wet.hpp"
#include "support/record_writer.hpp"

namespace brevan::steam {

void vudeze(InputPairRoutine func, const double& x1, const double& x2, const char* DEP, double* Y,
            std::size_t DEP_length) EXPORT_AS(vudeze_);

namespace {

constexpr double tolerance = 1e-8;

// A wet state this near to an end is that saturated phase, unless the phase lacks a given value
// by more than the last of these.
constexpr double liquid_quality = 1e-6;
constexpr double vapour_quality = 0.999999;
constexpr double end_shift = 1e-6;  // in the units of the value

constexpr double kilowatt_per_watt = 0.001;
constexpr std::size_t name_length = 4;

/// The function's own lines: they are not counted, and do not follow the message unit.
template <class... Items>
[[gnu::cold]] void complain(const Items&... items) {
  support::write_record(stderr, "*** VUDEZE-ERROR: ", items..., " ***");
}

/// The two values of a request, and what they are as far as the library's own input pairs say. A
/// pressure, a temperature and a quality are the same at the end of a wet state. The input pair of
/// a host is not known, so for it an end is taken by the quality alone.
struct Given {
  const Property* first = nullptr;
  const Property* second = nullptr;
  double x1, x2;
};

struct PairQuantities {
  InputPairRoutine routine;
  const Property* first;
  const Property* second;
};

constexpr PairQuantities pair_quantities[] = {
    {pwsrph, nullptr, &enthalpy},         {pwsrps, nullptr, &entropy},
    {pwsrpu, nullptr, &internal_energy},  {pwsrpv, nullptr, &volume},
    {pwsrth, nullptr, &enthalpy},         {pwsrts, nullptr, &entropy},
    {pwsrtu, nullptr, &internal_energy},  {pwsrtv, nullptr, &volume},
    {pwsrsx, &entropy, nullptr},          {pwsrhs, &enthalpy, &entropy},
    {pwsrus, &internal_energy, &entropy}, {pwsrvh, &volume, &enthalpy},
    {pwsrvs, &volume, &entropy},          {pwsrvu, &volume, &internal_energy}};

Given given_to(InputPairRoutine func, double x1, double x2) {
  for (const PairQuantities& pair : pair_quantities) {
    if (pair.routine == func) return {pair.first, pair.second, x1, x2};
  }
  return {.x1 = x1, .x2 = x2};
}

bool has_given(const StatePair& phase, const Property* quantity, double value) {
  return !quantity || std::abs(single_phase_value(*quantity, phase) - value) <= end_shift;
}

StatePair find_state(InputPairRoutine func, double first, double second) {
  if (!std::isfinite(first) || !std::isfinite(second)) return no_state;
  const Region region = func(first, second, double{tolerance});
  return {region, first, second};
}

State settled(const StatePair& pair, const Given& given) {
  if (!is_wet(pair.region)) return {pair};
  const State state =
      wet_state(pair, pws_pt(pair.T), tolerance, region3_highest_volume, SearchOrder::vapour_first);
  const auto at = [&](const StatePair& end) {
    const bool has_both =
        has_given(end, given.first, given.x1) && has_given(end, given.second, given.x2);
    return has_both ? State{end} : state;
  };
  if (pair.first <= liquid_quality) return at(state.liquid);
  if (pair.first >= vapour_quality) return at(state.vapour);
  return state;
}

/// The state of one call.
struct Call {
  State state;
  std::optional<double> volume = {};  ///< once viscosity or conductivity has needed it
};

template <const Property& y>
double thermodynamic(Call& call) {
  return value_of(y, call.state);
}

double temperature(Call& call) { return call.state.pair.T; }

double vapour_share(Call& call) {
  const StatePair& pair = call.state.pair;
  if (is_wet(pair.region)) return pair.first;
  return pair.region == Region::liquid || pair.region == Region::dense_liquid ? 0 : 1;
}

double transport(RegionFunction function, Call& call) {
  if (!call.volume) call.volume = value_of(volume, call.state);
  return function(*call.volume, call.state.pair.T);
}

double viscosity(Call& call) { return transport(pws_ci, call); }
double conductivity(Call& call) { return kilowatt_per_watt * transport(pws_cj, call); }

struct Dependent {
  std::string_view name;
  double (*value)(Call&);
  bool needs_single_phase = false;
};

constexpr Dependent dependents[] = {{"P", thermodynamic<pressure>},
                                    {"T", temperature},
                                    {"V", thermodynamic<volume>},
                                    {"H", thermodynamic<enthalpy>},
                                    {"S", thermodynamic<entropy>},
                                    {"X", vapour_share},
                                    {"CP", thermodynamic<heat_capacity>, true},
                                    {"DV", viscosity, true},
                                    {"TC", conductivity, true}};

const Dependent* find_dependent(std::string_view name) {
  for (const Dependent& dependent : dependents) {
    if (dependent.name == name) return &dependent;
  }
  return nullptr;
}

/// Takes a name off the front of the list, up to its separator or its fourth character.
std::string_view take_name(std::string_view& list) {
  const auto is_separator = [](char c) { return c == ',' || c == '.' || c == ' '; };
  const std::string_view front = list.substr(0, name_length);
  const std::size_t length = std::find_if(front.begin(), front.end(), is_separator) - front.begin();
  list.remove_prefix(length);
  return front.substr(0, length);
}

/// Only a comma continues the list.
bool take_comma(std::string_view& list) {
  if (!list.starts_with(',')) return false;
  list.remove_prefix(1);
  return true;
}

void evaluate(Call call, std::string_view list, double* Y) {
  bool wanted_single_phase = false;
  do {
    const std::string_view DEPEND = take_name(list);
    const Dependent* const dependent = find_dependent(DEPEND);
    if (!dependent) {
      complain("illegal dependend property: ", support::FixedText<name_length>(DEPEND).padded());
    } else if (dependent->needs_single_phase && is_wet(call.state.pair.region)) {
      *Y = 0;
      wanted_single_phase = true;
    } else {
      *Y = dependent->value(call);
    }
    ++Y;
  } while (take_comma(list));
  if (wanted_single_phase) complain("CP, DV, TC cannot be calculated in wet region");
}

}  // namespace

void vudeze(InputPairRoutine func, const double& x1, const double& x2, const char* DEP, double* Y,
            std::size_t DEP_length) {
  // A routine, a list or an array that the host leaves out would be called, read or written.
  if (!func || ((!DEP || !Y) && DEP_length > 0)) return complain("an argument is missing");
  const StatePair pair = find_state(func, x1, x2);
  if (pair.region < Region::liquid || pair.region > Region::wet) {
    return complain("illegal region calculated: IREG = ", static_cast<std::int32_t>(pair.region));
  }
  evaluate({settled(pair, given_to(func, x1, x2))}, {DEP, DEP_length}, Y);
}

}  // namespace brevan::steam

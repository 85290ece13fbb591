#include "brevan/gas/solver.hpp"

#include <algorithm>
#include <cmath>

#include "brevan/gas/brent.hpp"
#include "brevan/gas/ideal_gas.hpp"
#include "brevan/gas/thermodynamics.hpp"

namespace brevan::gas {
namespace {

constexpr double tolerance = 1e-6;            // of every search: Pa or K, and of its residual
constexpr double lowest_temperature = 1;      // K
constexpr double lowest_pressure = 1;         // Pa
constexpr double highest_pressure = 1e8;      // Pa, where IF97 ends
constexpr double hottest_on_isochore = 5000;  // K: its pressure ends a search at a given volume
constexpr double narrowest_retry = 1e5;       // Pa
constexpr Interval retry_factors{10, 0.95};
// The ends of a search at a given volume meet within this many retries; more means there is no
// state between them.
constexpr int most_retries = 40;
// A search's pressure is fixed only if the residual changes within this factor of it.
constexpr double open_span = 2;

// How closely a state must have its given values.
constexpr double volume_tolerance = 1e-5;   // relative
constexpr double energy_tolerance = 10;     // J/kg
constexpr double entropy_tolerance = 0.01;  // J/(kg K)

// ---- Input pairs ----

/// A search follows the line on which one given value is held until the other is met.
struct Pair {
  std::string_view inputspec;
  char held_for_pressure;
  char held_for_temperature;
};

constexpr Pair pairs[] = {
    {"Pv", 'P', 'P'}, {"Pd", 'P', 'P'}, {"Ph", 'P', 'P'}, {"Ps", 'P', 'P'}, {"Pu", 'P', 'P'},
    {"Tv", 'T', 'T'}, {"Td", 'T', 'T'}, {"Th", 'T', 'T'}, {"Ts", 'T', 'T'}, {"Tu", 'T', 'T'},
    {"vh", 'v', 'v'}, {"vs", 's', 'v'}, {"vu", 'v', 'v'}, {"dh", 'd', 'd'}, {"ds", 's', 'd'},
    {"du", 'd', 'd'}, {"hs", 's', 's'}, {"su", 's', 's'},
};

const Pair* find_pair(const Inputs& inputs) {
  const std::string_view inputspec = support::trimmed(inputs.inputspec);
  for (const Pair& pair : pairs) {
    if (pair.inputspec == inputspec) return &pair;
  }
  return nullptr;
}

Given in_si_units(char letter, double value) {
  switch (letter) {
    case 'P': return {Quantity::P, value * bar};
    case 'T': return {Quantity::T, value + zero_celsius};
    case 'v': return {Quantity::v, value};
    case 'd': return {Quantity::v, 1 / value};
    case 'h': return {Quantity::h, value * kilojoule};
    case 's': return {Quantity::s, value * kilojoule};
    default: return {Quantity::u, value * kilojoule};
  }
}

Given first_of(const Inputs& inputs) { return in_si_units(inputs.letter(0), inputs.first); }
Given second_of(const Inputs& inputs) { return in_si_units(inputs.letter(1), inputs.second); }

std::optional<double> given_outright(char letter, const Inputs& inputs) {
  if (inputs.letter(0) == letter) return first_of(inputs).value;
  if (inputs.letter(1) == letter) return second_of(inputs).value;
  return std::nullopt;
}

struct Line {
  Given held;
  Given target;
};

Line line_of(const Inputs& inputs, char held) {
  const Given first = first_of(inputs), second = second_of(inputs);
  return inputs.letter(0) == held ? Line{first, second} : Line{second, first};
}

double value_at(Quantity quantity, double P, double T, const Mixture& mixture) {
  switch (quantity) {
    case Quantity::P: return P;
    case Quantity::T: return T;
    case Quantity::v: return v_pt(P, T, mixture);
    case Quantity::h: return h_pt(P, T, mixture);
    case Quantity::s: return s_pt(P, T, mixture);
    case Quantity::u: return u_pt(P, T, mixture);
  }
  return undefined;
}

double residual(Given target, double P, double T, const Mixture& mixture) {
  return value_at(target.quantity, P, T, mixture) - target.value;
}

// ---- Closed forms without water: P (v M - Vc) = xg R T ----

/// P/T on an isochore, Pa/K.
double isochore_slope(double v, const Mixture& mixture) {
  return mixture.dry.gas * R / (v * mixture.mmol - mixture.dry.condensed_volume);
}

bool has_closed_form(const Line& line, Quantity held, const Mixture& mixture) {
  return line.held.quantity == held && line.target.quantity == Quantity::v && !mixture.with_water;
}

// ---- Searches ----

Root find_pressure(const Line& line, Interval& interval, const Mixture& mixture) {
  if (has_closed_form(line, Quantity::T, mixture)) {
    return {{line.held.value * isochore_slope(line.target.value, mixture)}};
  }
  const auto along_line = [&](double P) {
    return residual(line.target, P, temperature_at(P, line.held, mixture), mixture);
  };
  return brent(along_line, interval, tolerance);
}

Root find_temperature(const Line& line, const Mixture& mixture) {
  if (has_closed_form(line, Quantity::P, mixture)) {
    return {{line.held.value / isochore_slope(line.target.value, mixture)}};
  }
  const auto along_line = [&](double T) {
    return residual(line.target, pressure_at(T, line.held, mixture), T, mixture);
  };
  Interval interval{lowest_temperature, tmax(mixture.species)};
  return brent(along_line, interval, tolerance);
}

Interval pressure_interval(Given first, const Mixture& mixture) {
  if (first.quantity != Quantity::v) return {lowest_pressure, highest_pressure};
  if (mixture.with_water) {
    const double all_gas = p_tv(hottest_on_isochore, first.value, mixture);
    return {lowest_pressure, std::min(all_gas, highest_pressure)};
  }
  return {lowest_pressure, hottest_on_isochore * isochore_slope(first.value, mixture)};
}

/// Condensing water can bend the line back at either end, so the ends move in until they bracket.
/// Ends that are no pressures, as those of a volume that is not positive, never meet.
Result find_pressure_retrying(const Line& line, Interval interval, const Mixture& mixture) {
  for (int retry = 0;; ++retry) {
    const Result P = find_pressure(line, interval, mixture).result;
    if (P.failure == Failure::none || !(interval.b - interval.a > narrowest_retry)) return P;
    if (!(interval.a > 0) || retry == most_retries) return P;
    interval = {interval.a * retry_factors.a, interval.b * retry_factors.b};
  }
}

/// h and u of an ideal gas do not depend on the pressure, and neither do those of the water where
/// its vapour stays below the lowest pressure that IF97 is asked at, or where it is a trace.
bool may_leave_pressure_open(const Line& line) {
  return line.held.quantity == Quantity::T &&
         (line.target.quantity == Quantity::h || line.target.quantity == Quantity::u);
}

/// Whether the residual changes along the isotherm: across the interval where the search found no
/// root, and within a factor `open_span` of the pressure where it found one.
bool fixes_pressure(const Line& line, const Result& P, Interval interval, const Mixture& mixture) {
  const auto r = [&](double p) { return residual(line.target, p, line.held.value, mixture); };
  const auto differ = [](double r1, double r2) { return !(std::abs(r1 - r2) <= tolerance); };
  if (P.failure == Failure::no_state) return differ(r(interval.a), r(interval.b));
  if (P.failure != Failure::none) return true;
  const double at_root = r(P.value);
  return differ(r(std::max(P.value / open_span, interval.a)), at_root) ||
         differ(r(std::min(P.value * open_span, interval.b)), at_root);
}

bool has_value(double P, double T, Given given, const Mixture& mixture) {
  const double miss = std::abs(residual(given, P, T, mixture));
  if (given.quantity == Quantity::v)
    return miss / given.value <= volume_tolerance && given.value > 0;
  return miss <= (given.quantity == Quantity::s ? entropy_tolerance : energy_tolerance);
}

}  // namespace

double temperature_at(double P, Given given, const Mixture& mixture) {
  if (given.quantity == Quantity::T) return given.value;
  return find_temperature({{Quantity::P, P}, given}, mixture).nearest;
}

double pressure_at(double T, Given given, const Mixture& mixture) {
  if (given.quantity == Quantity::P) return given.value;
  Interval interval{lowest_pressure, highest_pressure};
  return find_pressure({{Quantity::T, T}, given}, interval, mixture).nearest;
}

Result get_p(const Inputs& inputs, const Mixture& mixture) {
  if (const auto P = given_outright('P', inputs)) return {*P};
  const Pair* const pair = find_pair(inputs);
  if (!pair) return {0, Failure::unknown_inputspec};
  if (!mixture.with_water && (pair->inputspec == "Th" || pair->inputspec == "Tu")) {
    return {0, Failure::pressure_not_fixed};
  }
  if (!(mixture.mmol > 0)) return {undefined, Failure::no_state};

  const Line line = line_of(inputs, pair->held_for_pressure);
  const Interval interval = pressure_interval(first_of(inputs), mixture);
  if (mixture.with_water && pair->inputspec == "vu") {
    return find_pressure_retrying(line, interval, mixture);
  }
  Interval search = interval;
  const Result P = find_pressure(line, search, mixture).result;
  if (may_leave_pressure_open(line) && !fixes_pressure(line, P, interval, mixture)) {
    return {0, Failure::pressure_not_fixed};
  }
  return P;
}

Result get_t(const Inputs& inputs, const Mixture& mixture) {
  if (const auto T = given_outright('T', inputs)) return {*T};
  const Pair* const pair = find_pair(inputs);
  if (!pair) return {0, Failure::unknown_inputspec};
  if (!(mixture.mmol > 0)) return {undefined, Failure::no_state};
  return find_temperature(line_of(inputs, pair->held_for_temperature), mixture).result;
}

bool has_inputs(double P, double T, const Inputs& inputs, const Mixture& mixture) {
  return has_value(P, T, first_of(inputs), mixture) && has_value(P, T, second_of(inputs), mixture);
}

}  // namespace brevan::gas

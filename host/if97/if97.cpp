// Stands in for the host's IF97 module: names and units at its edge, described in orvalis/brevan.h.
#include <algorithm>
#include <cstdint>
#include <utility>

#include "if97/input_pairs.hpp"
#include "if97/transport.hpp"
#include "orvalis/brevan.h"
#include "support/record_writer.hpp"
#include "support/text.hpp"

namespace if97 {

using std::size_t;

// Each name takes its type from the host's header; a definition below with other parameters would
// be a separate overload rather than the function declared here.
decltype(if97_mp_if97_main_) if97_main EXPORT_AS(if97_mp_if97_main_);
decltype(if97_mp_if97_sub_) if97_sub EXPORT_AS(if97_mp_if97_sub_);
decltype(if97_mp_getversion_) getversion EXPORT_AS(if97_mp_getversion_);

namespace {

using support::undefined;

constexpr double bar_per_megapascal = 10;
constexpr double zero_celsius = 273.15;  // K
constexpr std::array<std::int32_t, 4> version_record = {1, 0, 0, 0};

struct Input {
  std::string_view name;
  double value;
};

struct Pair {
  std::string_view first;
  std::string_view second;
  std::optional<State> (*solve)(double, double);
};

constexpr Pair pairs[] = {{"p", "t", at_pt}, {"p", "x", at_px}, {"t", "x", at_tx},
                          {"p", "h", at_ph}, {"p", "s", at_ps}, {"p", "v", at_pv},
                          {"t", "v", at_tv}};

template <double (*property)(double T, double rho)>
double transport(const State& state) {
  // Wet steam gets no value, but saturated liquid and vapour, with x exactly 0 or 1, still count
  // as a single phase.
  const bool wet = state.x > 0 && state.x < 1;
  return wet || state.T > highest_transport_temperature ? undefined
                                                        : property(state.T, 1 / state.v);
}

double tension(const State& state) {
  return state.T > critical_temperature ? undefined : surface_tension(state.T);
}

struct Output {
  std::string_view name;
  double (*of)(const State&);
};

// Names have to be lower-case, since is_named folds only the caller's text. Pressure and
// temperature go back to bar and degrees Celsius, the reverse of in_own_units.
constexpr Output outputs[] = {
    {"p", [](const State& state) { return state.p * bar_per_megapascal; }},
    {"t", [](const State& state) { return state.T - zero_celsius; }},
    {"v", [](const State& state) { return state.v; }},
    {"h", [](const State& state) { return state.h; }},
    {"s", [](const State& state) { return state.s; }},
    {"u", [](const State& state) { return state.u; }},
    {"x", [](const State& state) { return state.x; }},
    {"cv", [](const State& state) { return state.cv; }},
    {"cp", [](const State& state) { return state.cp; }},
    {"w", [](const State& state) { return state.w; }},
    {"dv", transport<viscosity>},
    {"tc", transport<conductivity>},
    {"st", tension},
};

/// Whether the text is that name, in either case and between any blanks.
bool is_named(std::string_view text, std::string_view name) {
  text = support::trimmed(text);
  while (text.starts_with(' ')) text.remove_prefix(1);
  // This form of std::equal compares the lengths too, so "pt" does not match "p".
  return std::equal(text.begin(), text.end(), name.begin(), name.end(),
                    [](char c, char lower) { return c == lower || c == lower - 'a' + 'A'; });
}

double in_own_units(const Input& input) {
  // 50 bar becomes 5 MPa and 20 degrees Celsius becomes 293.15 K; the other inputs, such as h or
  // x, pass unchanged.
  if (is_named(input.name, "p")) return input.value / bar_per_megapascal;
  return is_named(input.name, "t") ? input.value + zero_celsius : input.value;
}

const Pair* find_pair(const Input& first, const Input& second) {
  for (const Pair& pair : pairs) {
    if (is_named(first.name, pair.first) && is_named(second.name, pair.second)) return &pair;
  }
  return nullptr;
}

const Output* find_output(std::string_view name) {
  for (const Output& output : outputs) {
    if (is_named(name, output.name)) return &output;
  }
  return nullptr;
}

/// Visits the outputs of a comma-separated list; false at a name that is none.
template <class Visit>
bool for_each_output(std::string_view list, Visit visit) {
  // "h,s" visits h and then s. An empty list, or the empty name after a last comma, is no output
  // and gives false, though the names before it have been visited by then.
  for (;;) {
    const size_t comma = list.find(',');
    const Output* const output = find_output(list.substr(0, comma));
    if (!output) return false;
    visit(*output);
    if (comma == list.npos) return true;
    list.remove_prefix(comma + 1);
  }
}

/// Fills the results and returns the message.
std::string_view answer(Input first, Input second, std::string_view list, double* results) {
  // Tries the other order, for inputs such as t and p; if that is unknown as well, the lookup
  // below finds nothing.
  if (!find_pair(first, second)) std::swap(first, second);
  const Pair* const pair = find_pair(first, second);
  if (!pair) return "Error in IF97: unknown input pair.";
  // A trial pass that writes nothing, so an unknown name late in the list leaves all the results
  // untouched.
  if (!for_each_output(list, [](const Output&) {})) return "Error in IF97: unknown output name.";

  const auto state = pair->solve(in_own_units(first), in_own_units(second));
  if (!state) return "Error in IF97: the state is outside the range of the formulation.";
  // Results follow the order of the list, and a repeated name gets a repeated result, so the
  // caller's array needs one element for each name listed.
  for_each_output(list, [&](const Output& output) { *results++ = output.of(*state); });
  return support::no_errors;
}

}  // namespace

void if97_main(const char* name1, const double* value1, const char* name2, const double* value2,
               const char* dependents, double* output, char* errormsg, size_t name1_length,
               size_t name2_length, size_t dependents_length, size_t errormsg_length) {
  const std::string_view list(dependents, dependents_length);
  // The list ends at its first full stop: "h,s." is read as "h,s". Without one the whole text
  // counts, and is_named drops the blanks around each name.
  support::assign({errormsg, errormsg_length},
                  answer({{name1, name1_length}, *value1}, {{name2, name2_length}, *value2},
                         list.substr(0, list.find('.')), output));
}

void if97_sub() { support::write_greeting("IF97"); }

// Writes four integers, so the caller has to provide room for all of them.
void getversion(std::int32_t* version) {
  std::copy(version_record.begin(), version_record.end(), version);
}

}  // namespace if97

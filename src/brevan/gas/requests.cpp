#include "brevan/gas/requests.hpp"

#include <algorithm>
#include <cmath>
#include <optional>

#include "brevan/gas/ideal_gas.hpp"
#include "brevan/gas/solver.hpp"
#include "brevan/gas/species_table.hpp"
#include "brevan/gas/thermodynamics.hpp"
#include "brevan/gas/transport.hpp"
#include "brevan/gas/water.hpp"

namespace brevan::gas {
namespace {

struct State {
  double p;  // Pa
  double t;  // K
  Failure failure;
};

/// A state of the current mixture that was solved without failure.
struct RecordedState {
  support::FixedText<2> bv_inputspec;
  double bv_input1;
  double bv_input2;
  State state;
};

struct Current {
  std::uint64_t revision = 0;  // of the component list that `species` was taken from
  SpeciesBuffer species{};
  std::array<double, max_species> cnc{};
  Mixture mixture;
  std::optional<RecordedState> recorded;
};
constinit Current current;

// ---- The mixture ----

bool all_in_table(const Names& names) {
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (!iscomp(names[i])) return false;
  }
  return true;
}

void set_mixture(SpeciesList species, const double* x) {
  std::copy_n(x, species.size(), current.cnc.begin());
  current.mixture = mix(species, current.cnc.data());
  current.recorded.reset();
}

/// Makes the composition the current mixture; false, with nothing changed, if it cannot be one.
bool select_mixture(const Composition& composition) {
  const auto& [names, x] = composition;
  readgas();
  if (current.revision == component_revision() && is_stored(names)) {
    const bool unchanged = std::equal(x, x + names.size(), current.cnc.begin());
    if (!unchanged) set_mixture(current.mixture.species, x);
    return true;
  }
  if (names.size() > max_species || !all_in_table(names)) return false;
  storeidx(names);
  current.revision = component_revision();
  set_mixture(*resolve(names, current.species), x);
  return true;
}

// ---- The state ----

bool is_positive(double value) { return value > 0 && std::isfinite(value); }

/// A composition is a mixture when it has components, no fraction is negative or not a number, and
/// the whole has a mass: a mixture of nothing, or with less than nothing of a component, has no
/// properties.
bool is_mixture(const Mixture& mixture) {
  const auto is_fraction = [](double x) { return x >= 0 && std::isfinite(x); };
  return !mixture.x.empty() && std::all_of(mixture.x.begin(), mixture.x.end(), is_fraction) &&
         is_positive(mixture.mmol);
}

/// The failure of a request for a composition, before its state is solved.
std::optional<Failure> refusal_of(const Composition& composition) {
  if (!select_mixture(composition)) return Failure::unknown_component;
  if (!is_mixture(current.mixture)) return Failure::no_state;
  return std::nullopt;
}

/// A search also ends at a step, such as boiling, or where its residual is not a number.
bool is_answer(double P, double T, const Inputs& inputs, const Mixture& mixture) {
  if (!is_positive(P) || !is_positive(T)) return false;
  const RefusalWatch watch;
  if (mixture.with_water) v_pt(P, T, mixture);  // asks IF97 even if P and T were given
  return has_inputs(P, T, inputs, mixture) && !watch.saw_refusal();
}

State solve(const Inputs& inputs, const Mixture& mixture) {
  const Result P = get_p(inputs, mixture);
  const Result T = get_t(inputs, mixture);
  Failure failure = T.failure != Failure::none ? T.failure : P.failure;
  if (failure == Failure::none && !is_answer(P.value, T.value, inputs, mixture)) {
    failure = Failure::no_state;
  }
  return {P.value, T.value, failure};
}

State state_at(const Inputs& inputs) {
  const auto& [inputspec, first, second] = inputs;
  std::optional<RecordedState>& recorded = current.recorded;
  if (recorded && recorded->bv_input1 == first && recorded->bv_input2 == second &&
      recorded->bv_inputspec == inputspec) {
    return recorded->state;
  }
  const State state = solve(inputs, current.mixture);
  if (state.failure == Failure::none) {
    recorded = RecordedState{support::FixedText<2>(inputspec), first, second, state};
  }
  return state;
}

// ---- The outputs ----

using Property = double(double P, double T, const Mixture& mixture);

template <Property* property>
double in_kilojoules(double P, double T, const Mixture& mixture) {
  return property(P, T, mixture) / kilojoule;
}

struct Output {
  std::string_view name;
  Property* at;
};

constexpr std::array<Output, output_count> outputs = {{
    {"P", [](double P, double, const Mixture&) { return P / bar; }},
    {"T", [](double, double T, const Mixture&) { return T - zero_celsius; }},
    {"v", v_pt},
    {"d", [](double P, double T, const Mixture& mixture) { return 1 / v_pt(P, T, mixture); }},
    {"h", in_kilojoules<h_pt>},
    {"s", in_kilojoules<s_pt>},
    {"u", in_kilojoules<u_pt>},
    {"cv", in_kilojoules<cv_pt>},
    {"dP_dT", [](double P, double T, const Mixture&) { return dp_dt(P, T); }},
    {"dP_dv", dp_dv},
    {"d2P_dT2", [](double, double, const Mixture&) { return d2p_dt2(); }},
    {"d2P_dv2", d2p_dv2},
    {"d2P_dTdv", d2p_dtdv},
    {"dCv_dT", [](double, double T, const Mixture& mixture) { return dcv_dt(T, mixture); }},
    {"eta", [](double, double T, const Mixture& mixture) { return eta_t(T, mixture); }},
    {"lambda", lambda_pt},
}};

/// An output can fail where its state did not: the conductivity asks IF97 at the full pressure.
Result evaluate(const Output& output, const State& state) {
  const RefusalWatch watch;
  const double value = output.at(state.p, state.t, current.mixture);
  if (state.failure != Failure::none) return {value, state.failure};
  return {value, std::isfinite(value) && !watch.saw_refusal() ? Failure::none : Failure::no_state};
}

}  // namespace

Result bv_prop(const Inputs& inputs, const Composition& composition, std::string_view outputspec) {
  if (const auto failure = refusal_of(composition)) return {undefined, *failure};
  const State state = state_at(inputs);
  outputspec = support::trimmed(outputspec);
  for (const Output& output : outputs) {
    if (output.name == outputspec) return evaluate(output, state);
  }
  return {undefined, Failure::unknown_outputspec};
}

AllProperties bv_allprops(const Inputs& inputs, const Composition& composition) {
  AllProperties all{{}, Failure::none};
  if (const auto failure = refusal_of(composition)) {
    all.values.fill(undefined);
    all.failure = *failure;
    return all;
  }
  const State state = state_at(inputs);
  for (std::size_t i = 0; i < output_count; ++i) {
    const auto [value, failure] = evaluate(outputs[i], state);
    all.values[i] = value;
    if (failure != Failure::none) all.failure = failure;
  }
  return all;
}

Result bv_info(const Composition& composition, std::string_view information) {
  if (const auto failure = refusal_of(composition)) return {undefined, *failure};
  information = support::trimmed(information);
  if (information == "M_mol") return {current.mixture.mmol};
  if (information == "T_min") return {tmin(current.mixture.species) - zero_celsius};
  if (information == "T_max") return {tmax(current.mixture.species) - zero_celsius};
  return {undefined, Failure::unknown_information};
}

void start_afresh() {
  forget_species_table();
  forget_components();
  forget_joining_scales();
  current.mixture = {};
  current.recorded.reset();
}

}  // namespace brevan::gas

#include "velquor/setup/set_fluid.hpp"

#include <algorithm>
#include <cmath>

#include "velquor/eos/cubic.hpp"
#include "velquor/eos/mixing.hpp"
#include "velquor/equilibrium/saturation_pressure.hpp"
#include "velquor/setup/kij_fit.hpp"
#include "velquor/solvers/quality.hpp"

namespace velquor {

constinit std::array<double, 11> block::refstate{};

namespace {

constexpr double volume_at_pmax = 0.5;  // of the largest critical volume

/// The block holds new components, but not yet the limits that belong to them.
constinit bool incomplete = false;

bool lacks_first_kij() { return !is_pure() && (fluid.KIJ(1, 2) == 0 || fluid.KIJ(2, 1) == 0); }

Error find_critical_volume() {
  const auto [a, b] = mixture_parameters(fluid.X, fluid.TCMIX);
  Error error;
  calc_v(a, b, fluid.TCMIX, fluid.PCMIX, Phase::vapour, fluid.VCMIX, error);
  return error;
}

/// The range that all components share.
void find_temperature_limits() {
  fluid.TMIN_MIX = fluid.TMIN[first_component];
  fluid.TMAX_MIX = fluid.TMAX[first_component];
  for (const Component i : components()) {
    fluid.TMIN_MIX = std::max(fluid.TMIN_MIX, fluid.TMIN[i]);
    fluid.TMAX_MIX = std::min(fluid.TMAX_MIX, fluid.TMAX[i]);
  }
}

/// The components' critical volumes and, with the last component's a and b, PMAX.
void find_highest_pressure() {
  Parameters critical;
  double largest = 0;
  for (const Component i : components()) {
    Error ignored;
    critical = component_parameters(i, fluid.TC[i]);
    calc_v(critical.a, critical.b, fluid.TC[i], fluid.PC[i], Phase::vapour, fluid.VC[i], ignored);
    largest = std::max(largest, fluid.VC[i]);
  }
  fluid.PMAX = calc_p(fluid.TMAX_MIX, volume_at_pmax * largest, critical.a, critical.b);
}

/// The saturation pressure of each component at its own TMIN. A mixture needs each of them, as
/// the saturation searches of its components start from there: a component whose TMIN has none, or
/// is no temperature at all, makes no mixture. The code is that of the first such component.
Error find_component_lowest_pressures() {
  Error first = Error::none;
  for (const Component i : components()) {
    Error error;
    calc_psat(i, fluid.TMIN[i], fluid.PSATTMIN[i], error);
    if (!(fluid.TMIN[i] > 0) && !failed(error)) error = Error::t_or_p_not_positive;
    if (!is_pure() && failed(error) && !failed(first)) first = error;
  }
  return first;
}

/// PMIN, the bubble pressure at the lowest temperature.
Error find_lowest_pressure() {
  State coldest{.T = fluid.TMIN_MIX, .q = 0};
  const Error error = tvfrac(coldest);
  fluid.PMIN = coldest.P;
  return error;
}

struct Limits {
  Error error;
  bool refused_by_component;  ///< whatever PMIN gave, a component's own TMIN refused the fluid
};

/// A mixture is refused as a pure fluid is, through PMIN, and also where only a component's own
/// TMIN shows that it is no fluid.
Limits find_limits() {
  find_temperature_limits();
  find_highest_pressure();
  const Error component = find_component_lowest_pressures();
  const Error error = find_lowest_pressure();
  if (!failed(component)) return {error, false};
  return {failed(error) ? error : component, true};
}

/// Everything that follows the components.
Limits complete_fluid(const PairRecords& pairs, double tcmix, double pcmix) {
  if (!mole_fractions_sum_to_one()) return {Error::mole_fraction_sum, false};
  store_pairs(pairs);
  Error error = Error::none;
  if (lacks_first_kij()) calc_kij(error);
  if (failed(error)) return {error, false};

  fluid.TCMIX = kelvin_from_celsius(tcmix);
  fluid.PCMIX = pascal_from_bar(pcmix);
  error = find_critical_volume();
  if (failed(error)) return {error, false};
  const Limits limits = find_limits();
  incomplete = failed(limits.error);
  return limits;
}

}  // namespace

bool has_fluid() { return !incomplete && fluid.NCOMP >= 1 && fluid.NCOMP <= max_components; }

void set_fluid(const ActivityModel& model, const ComponentRecords& comp, const PairRecords& pair,
               const double& tcmix, const double& pcmix, const std::int16_t& ncomp, Error& ierr) {
  if (!are_valid(model, comp, pair, ncomp) || !std::isfinite(tcmix) || !std::isfinite(pcmix)) {
    ierr = Error::bad_fluid;
    return;
  }
  // Fractions that sum to 1 can still make no composition.
  if (!are_fractions(comp, ncomp)) {
    ierr = Error::mole_fraction_sum;
    return;
  }
  // A mixture refused for a component's own TMIN leaves the previous fluid as it was, and the
  // phases of the last state solved, which the search for PMIN writes.
  const Fluid previous = fluid;
  const PhaseCompositions previous_compositions = compositions;
  const bool previous_incomplete = incomplete;
  incomplete = true;
  store_components(model, comp, ncomp);
  const Limits limits = complete_fluid(pair, tcmix, pcmix);
  ierr = limits.error;
  if (limits.refused_by_component) {
    fluid = previous;
    compositions = previous_compositions;
    incomplete = previous_incomplete;
  }
}

void calc_ptminmax_velquor(Error& ierr) {
  ierr = find_limits().error;
  incomplete = failed(ierr);
}

void calc_critpoint(double& tc, double& pc, Error& ierr) {
  if (!is_pure()) {
    fluid.TCMIX = mole_average(fluid.X, fluid.TC);
    fluid.PCMIX = mole_average(fluid.X, fluid.PC);
    return;
  }
  tc = fluid.TCMIX = fluid.TC[first_component];
  pc = fluid.PCMIX = fluid.PC[first_component];
  ierr = find_critical_volume();
}

// With a1 as a specific volume [m3/kg] and a2 as a pressure [bar], these are the scales of an ideal
// gas in that state.
void set_refstate(const double& a1, const double& a2) {
  const double Rs = is_pure() ? fluid.RS[first_component] : fluid.RSMIX;  // J/(kg K)
  const double Pv = pascal_from_bar(a2) * a1;                             // J/kg
  const double kilo = 1000;
  block::refstate = {a2, Pv / Rs, a1,      Pv / kilo, Pv / kilo, Rs / kilo, std::sqrt(Pv),
                     Pv, 1 / a1,  Rs * a1, Rs / Pv};
}

}  // namespace velquor

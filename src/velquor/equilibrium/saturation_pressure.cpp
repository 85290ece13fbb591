#include "velquor/equilibrium/saturation_pressure.hpp"

#include <array>
#include <cmath>
#include <limits>

#include "velquor/eos/fugacity.hpp"
#include "velquor/equilibrium/fluid_memo.hpp"
#include "velquor/equilibrium/memo.hpp"
#include "velquor/equilibrium/spinodal.hpp"
#include "velquor/numerics/brent.hpp"

namespace velquor {

constinit block::SaturationSearch block::lnfivars{};

namespace {

using block::lnfivars;

// How far the search keeps inside the range of two roots, as shares of the critical pressure.
constexpr double upper_margin = 5e-8;
constexpr double lower_margin = 1e-13;

constexpr double merged_roots_residual = 1e6;

// Where the saturation pressure may be a substitute, or P is close to it, no phase is evident.
constexpr double evident_below = 0.99;       // T/TC
constexpr double evident_difference = 1e-3;  // of ln phi

constinit ComponentArray<Memo<Result>> memos{};

/// What finding a saturation pressure of component i may write into the shared blocks.
constexpr std::size_t search_field_count = 16;
std::array<Field, search_field_count> search_fields(Component i) {
  using namespace block;
  return {
      field(a.TR[i]),       field(a.KAPPA[i]),      field(a.AC[i]),         field(aabb.AA),
      field(aabb.BB),       field(detjvars.T),      field(detjvars.a),      field(detjvars.b),
      field(p_coeff.c0),    field(p_coeff.c1),      field(p_coeff.c2),      field(p_coeff.c3),
      field(lnfivars.TSAT), field(lnfivars.PUPPER), field(lnfivars.PLOWER), field(lnfivars.ICOMP)};
}

/// The saturation pressures at the ends of every search for a saturation temperature, the TC and
/// the TMIN of each component.
enum class Limit { critical, lowest };
constinit FluidMemo<Result, 2 * max_components, search_field_count> limit_pressures{};

/// The liquid and the vapour root at one T and P.
struct Roots {
  double vL = 0, vV = 0;
  double difference = 0;  ///< ln phi of the liquid less that of the vapour
  Error liquid_error, vapour_error;
};

/// The roots at the j-th pressure.
template <std::size_t N>
Roots roots_of(const PhaseFugacities<N>& found, std::size_t j) {
  const PhaseVolumes& volumes = found.volumes[j];
  return {volumes.v[0], volumes.v[1], found.ln_phi[j][0] - found.ln_phi[j][1], volumes.ierr[0],
          volumes.ierr[1]};
}

Roots compare_roots(Parameters parameters, double T, double P) {
  const PhaseFugacities<1> found =
      ln_fugacity_coefficients<1>(FugacityIsotherm(parameters, T), {P});
  note_cubic(found.volumes[0]);
  return roots_of(found, 0);
}

/// The residual of the search for equal fugacities from the roots at its pressure.
double fugacity_difference(const Roots& roots, Error& ierr) {
  ierr = roots.vapour_error;
  if (failed(ierr)) return 0;
  const bool merged = roots.vL == roots.vV && roots.vL != fluid.VC[lnfivars.ICOMP];
  return merged ? merged_roots_residual : roots.difference;
}

double fugacity_difference(Parameters parameters, double P, Error& ierr) {
  return fugacity_difference(compare_roots(parameters, lnfivars.TSAT, P), ierr);
}

/// `fugacity_difference` on the isotherm `lnfivars`, for `brent`. The roots at both ends of the
/// search are sought side by side. Only the cubic of the last pressure asked for shows in the
/// block `aabb`, as if each had been noted there in turn: `note_last_cubic` writes it when the
/// search is over.
class FugacityResidual {
 public:
  FugacityResidual(Parameters parameters, double T) : isotherm_(parameters, T) {}

  void prepare_ends(double P1, double P2) {
    ends_ = {P1, P2};
    at_ends_ = ln_fugacity_coefficients(isotherm_, ends_);
    next_end_ = 0;
  }

  double operator()(double P, Error& ierr) {
    if (next_end_ < ends_.size() && P == ends_[next_end_]) {
      const std::size_t end = next_end_++;
      remember_cubic(at_ends_.volumes[end]);
      return fugacity_difference(roots_of(at_ends_, end), ierr);
    }
    next_end_ = ends_.size();
    const PhaseFugacities<1> found = ln_fugacity_coefficients<1>(isotherm_, {P});
    remember_cubic(found.volumes[0]);
    return fugacity_difference(roots_of(found, 0), ierr);
  }

  void note_last_cubic() const {
    if (noted_) block::aabb = last_cubic_;
  }

 private:
  /// What `note_cubic` would leave in the block.
  void remember_cubic(const PhaseVolumes& found) {
    if (!reaches_block(found)) return;
    last_cubic_ = found.reduced;
    noted_ = true;
  }

  FugacityIsotherm isotherm_;
  std::array<double, 2> ends_{};
  PhaseFugacities<2> at_ends_{};
  std::size_t next_end_ = ends_.size();
  ReducedParameters last_cubic_{};
  bool noted_ = false;
};

/// What stands for the saturation pressure when the search finds no sign change.
Result substitute(Component i, double T, const PressureRange& range) {
  const Result none{0, Error::not_bracketed};
  if (T >= fluid.TC[i]) return none;
  if (range.lower_is_spinodal) return {(lnfivars.PUPPER + lnfivars.PLOWER) / 2};
  // At TMIN the pressure is out of the search's reach, for a component of a mixture too.
  if (T == fluid.TMIN[i]) return none;
  if (!is_pure()) return {(lnfivars.PUPPER + lnfivars.PLOWER) / 2};
  // Just above TMIN the pressure hides in the lower margin.
  return {fluid.PSATTMIN[i]};
}

enum class Unbracketed { substitute, report };

// Every saturation temperature is a search over many of these, and each of them a search over the
// roots of the cubic: compiled in one piece, their steps overlap.
[[gnu::flatten]] Result solve(Component i, double T, Unbracketed unbracketed) {
  const double Pc = fluid.PC[i];
  const Parameters parameters = component_parameters(i, T);
  const PressureRange range = two_root_range(
      {Pc, fluid.TC[i], fluid.PSATTMIN[i], fluid.TMIN[i], fluid.W1[i], fluid.W2[i]}, parameters, T);
  if (range.error == Error::too_few_sign_changes) return {Pc};
  if (failed(range.error)) return {0, range.error};

  lnfivars = {T, range.upper - upper_margin * Pc, range.lower + lower_margin * Pc, i};
  Result P;
  FugacityResidual residual(parameters, T);
  P.value = brent(residual, lnfivars.PUPPER, lnfivars.PLOWER, 0, EndTest::below_tolerance, P.error);
  residual.note_last_cubic();
  if (P.error == Error::not_bracketed && unbracketed == Unbracketed::substitute) {
    return substitute(i, T, range);
  }
  return P;
}

Error find(Component i, double T, Unbracketed unbracketed, double& Psat) {
  if (!has_place(i)) return Error::bad_input;
  if (T > fluid.TC[i]) return Error::psat_supercritical;
  if (T < fluid.TMIN[i] && is_pure()) return Error::psat_t_too_low;
  const Result P = solve(i, T, unbracketed);
  Psat = P.value;
  return P.error;
}

}  // namespace

void calc_psat(const Component& i, const double& T, double& Psat, Error& ierr) {
  ierr = find(i, T, Unbracketed::substitute, Psat);
}

Result saturation_pressure(Component i, double T) {
  const auto compute = [&] {
    Result P{std::numeric_limits<double>::quiet_NaN()};
    calc_psat(i, T, P.value, P.error);
    return P;
  };
  return memos[i].recall(T, [&] {
    if (!has_place(i) || (T != fluid.TC[i] && T != fluid.TMIN[i])) return compute();
    const Limit limit = T == fluid.TC[i] ? Limit::critical : Limit::lowest;
    const std::size_t place = 2 * static_cast<std::size_t>(i - 1) + static_cast<std::size_t>(limit);
    return limit_pressures.recall(place, search_fields(i), compute);
  });
}

std::optional<Phase> evident_phase(Component i, double T, double P) {
  if (T < fluid.TMIN[i] || T > evident_below * fluid.TC[i]) return std::nullopt;
  const Roots roots = compare_roots(component_parameters(i, T), T, P);
  if (failed(roots.liquid_error) || failed(roots.vapour_error)) return std::nullopt;
  if (roots.vL == roots.vV) return roots.vL < fluid.VC[i] ? Phase::liquid : Phase::vapour;
  if (!(std::abs(roots.difference) > evident_difference)) return std::nullopt;
  return roots.difference < 0 ? Phase::liquid : Phase::vapour;
}

void calc_psat_noavg(const Component& i, const double& T, double& Psat, Error& ierr) {
  ierr = find(i, T, Unbracketed::report, Psat);
}

void calc_psat2(const double& k1, const double& T, double& Psat, Error& ierr) {
  fluid.K1[first_component] = k1;
  calc_psat(first_component, T, Psat, ierr);
}

double deltalnfi(const double& P, Error& ierr) {
  if (!has_place(lnfivars.ICOMP)) {
    ierr = Error::bad_input;
    return 0;
  }
  if (ierr = number_error(lnfivars.TSAT); failed(ierr)) return 0;
  return fugacity_difference(component_parameters(lnfivars.ICOMP, lnfivars.TSAT), P, ierr);
}

}  // namespace velquor

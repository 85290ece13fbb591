#include "velquor/equilibrium/spinodal.hpp"

#include <cmath>

#include "velquor/eos/cubic.hpp"
#include "velquor/numerics/lanes.hpp"
#include "velquor/numerics/roots.hpp"

namespace velquor {

constinit block::Isotherm block::detjvars{};
constinit block::Quartic block::p_coeff{};

namespace {

constexpr int scan_steps = 200;
constexpr double scan_tolerance = 1e-6;     // of P in Pa, and of the discriminant at an end
constexpr double quartic_tolerance = 1;     // Pa
constexpr double nearly_critical = 0.9999;  // T/Tc
constexpr double lowest_pressure = 1e-8;    // P/Pc

/// The discriminant of the isotherm in `detjvars`, which the scan has just set, at one pressure
/// or, in `Lanes`, at two.
template <class Pressure>
Pressure discriminant(Pressure P) {
  const auto [T, a, b] = block::detjvars;
  return compressibility_cubic(reduced_parameters(a, b, T, P)).discriminant();
}

/// `discriminant` for a scan in steps of one length. Asked at a pressure, it finds the value at
/// the next step too, in the other lane of the same arithmetic, and has it ready when the scan
/// gets there: the scan waits for half as many divisions.
class ScannedDiscriminant {
 public:
  explicit ScannedDiscriminant(double step) : step_(step) {}

  double operator()(double P) {
    if (has_next_ && P == next_P_) {
      has_next_ = false;
      return next_value_;
    }
    next_P_ = P + step_;  // the scan's own next pressure, to the last bit
    const Lanes both = discriminant(Lanes{P, next_P_});
    next_value_ = both[1];
    has_next_ = true;
    return both[0];
  }

 private:
  double step_;
  double next_P_ = 0, next_value_ = 0;
  bool has_next_ = false;
};

double scanned_detj(const double& P, Error& ierr) {
  ierr = Error::none;
  return discriminant(P);
}

/// Near the critical point both spinodals lie between two straight lines through it. The
/// discriminant is so small there that they are mostly found only to within a step of the scan.
PressureRange scan_between_lines(const SpinodalConstants& c, Parameters parameters, double T) {
  const auto line = [&](double slope) { return c.Pc * (1 - slope + slope * (T / c.Tc)); };
  block::detjvars = {T, parameters.a, parameters.b};
  Error ignored;
  const double from = line(c.w1), to = line(c.w2);
  double lo[2], hi[2];
  const ScannedDiscriminant scanned((to - from) / scan_steps);
  if (!find_sign_changes(scanned, from, to, scan_steps, lo, hi, 2)) {
    return {.error = Error::too_few_sign_changes};
  }
  const double lower = bracket2(scanned_detj, lo[0], hi[0], scan_tolerance, ignored);
  const double upper = bracket2(scanned_detj, lo[1], hi[1], scan_tolerance, ignored);
  return {.upper = upper, .lower = lower, .lower_is_spinodal = true};
}

/// Further down the liquid's spinodal pressure is negative, and only the vapour's is needed.
PressureRange solve_quartic(const SpinodalConstants& c, Parameters parameters, double T) {
  calc_q(parameters.a, parameters.b, T);
  PressureRange range;
  const double root = newton(p_eqn, c.Pc, quartic_tolerance, range.error);
  range.upper = std::abs(c.Pc - root) <= quartic_tolerance ? c.Pc : root;
  range.lower = T == c.Tmin ? lowest_pressure * c.Pc : c.Psattmin;
  return range;
}

}  // namespace

PressureRange two_root_range(const SpinodalConstants& constants, Parameters parameters, double T) {
  const double Tr = T / constants.Tc;
  if (Tr > -(1 - constants.w1) / constants.w1) {
    // The lines are a correlation in the acentric factor, and can miss a spinodal.
    const PressureRange range = scan_between_lines(constants, parameters, T);
    if (!failed(range.error) || Tr >= nearly_critical) return range;
  }
  return solve_quartic(constants, parameters, T);
}

void calc_prange(const double& Pc, const double& Tc, const double& Psattmin, const double& Tmin,
                 const double& a, const double& b, const double& w1, const double& w2,
                 const double& T, double& Pupper, double& Plower, Error& ierr) {
  if (const Error error = number_error(T); failed(error)) {
    ierr = error;
    return;
  }
  for (const double x : {Pc, Tc, Psattmin, Tmin, a, b, w1, w2}) {
    if (!std::isfinite(x)) {
      ierr = Error::bad_input;
      return;
    }
  }
  const PressureRange range = two_root_range({Pc, Tc, Psattmin, Tmin, w1, w2}, {a, b}, T);
  ierr = range.error;
  if (ierr == Error::too_few_sign_changes) return;
  Pupper = range.upper;
  Plower = range.lower;
}

double detj(const double& P, Error& ierr) {
  const auto [T, a, b] = block::detjvars;
  ierr = number_error(P, T);
  if (!failed(ierr) && !(std::isfinite(a) && std::isfinite(b))) ierr = Error::bad_input;
  return failed(ierr) ? 0 : discriminant(P);
}

void calc_q(const double& a, const double& b, const double& T) {
  const double p = a / square(b);  // both are pressures
  const double t = R * T / b;
  block::p_coeff = {p / 2 + 4 * t,  //
                    -square(p) / 4 - 7 * p * t / 2 + 5 * square(t),
                    5 * square(p) * t / 4 - cube(p) / 8 - 11 * p * square(t) / 4 + 2 * cube(t),
                    square(t) * (square(p) / 32 - p * t / 4 + square(t) / 4)};
}

void p_eqn(const double& P, double& f, double& df) {
  const auto [c0, c1, c2, c3] = block::p_coeff;
  f = (((P + c0) * P + c1) * P + c2) * P + c3;
  df = ((4 * P + 3 * c0) * P + 2 * c1) * P + c2;
}

}  // namespace velquor

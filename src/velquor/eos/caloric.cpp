// Every departure follows from the residual Helmholtz energy at constant v:
//
//   F = -RT ln(1 - b/v) - a g,   g = ln[(v + (1 + sqrt 2) b)/(v + (1 - sqrt 2) b)]/(2 sqrt 2 b)
//
//   h = h0 + RT (Z - 1) + F - T F'      cv      = cp0 - R - T F''
//   s = s0 + R ln(Z P0/P) - F'          dcv/dT  = cp0' - F'' - T F'''
//
// For a component b is constant, and only a depends on T.
#include "velquor/eos/caloric.hpp"

#include <cmath>
#include <limits>

#include "velquor/eos/cubic.hpp"
#include "velquor/eos/ideal_gas.hpp"
#include "velquor/eos/mixing.hpp"
#include "velquor/eos/mixing_derivatives.hpp"

namespace velquor {

// These blocks carry results from one call to the next, so the calls for one state must be
// finished before those for another begin.
constinit block::Hsu block::hsu{};
constinit block::HsuMix block::hsumix{};
constinit block::Cv block::cv{};
constinit block::CvMix block::cvmix{};

namespace {

// The three constants belong together: the first two differ by 2 and add up to the third,
// 2.414213562373 + 0.414213562373 = 2.828427124746. The derivative v/w used below rests on that
// sum, so change none of them alone.
constexpr double root2_plus_1 = 2.414213562373;
constexpr double root2_minus_1 = 0.4142135623730001;
constexpr double twice_root2 = 2.828427124746;

Departure departure_at(double T, double P, double v, double b) {
  const double RT = R * T;
  const double Z = P * v / RT;
  const double B = P * b / RT;
  // P/RT cancels in the ratio, which therefore depends on v and b alone: v = b gives 3.414/0.586 =
  // 5.83. For positive P and b it stops being positive once v falls to 0.414 b, and its logarithm
  // is then lost.
  return {RT, Z, B, (Z + root2_plus_1 * B) / (Z - root2_minus_1 * B)};
}

/// g [mol/m3]
double attraction_weight(const Departure& departure, double b) {
  return std::log(departure.ratio) / (twice_root2 * b);
}

/// g over b. Its derivatives follow from d(bg)/db = v/w.
Series attraction_weight_over_b(const Departure& departure, double v, double b) {
  // The series is v/w over b, with w = v^2 + 2bv - b^2. Differentiating b g repeatedly gives g + b
  // g' = v/w, then 2g' + b g'' and 3g'' + b g''' for its derivatives. Each line below solves one
  // of these for the highest derivative, so it needs the ones before it, and b must not be zero.
  const Series source = v * reciprocal({attraction_denominator(v, b), 2 * (v - b), -2});
  const double g = attraction_weight(departure, b);
  const double g1 = (source.value - g) / b;
  const double g2 = (source.d1 - 2 * g1) / b;
  return {g, g1, g2, (source.d2 - 3 * g2) / b};
}

/// ln(1 - b/v) over b.
Series free_volume_over_b(double v, double b) {
  const double r = 1 / (v - b);
  // As ln(v - b) - ln v, this needs v > b for a positive v.
  return {std::log(1 - b / v), -r, -square(r), -2 * cube(r)};
}

/// F over T [J/mol], as far as the orders of a and b go.
Series residual_helmholtz(double T, double v, const Departure& departure, const Series& a,
                          const Series& b) {
  return -R * variable(T) * chain(free_volume_over_b(v, b.value), b) -
         a * chain(attraction_weight_over_b(departure, v, b.value), b);
}

/// F of a mixture whose first and second derivatives stand in the blocks.
Series mixture_helmholtz(double T, double v, double a, double b, double d3a = 0, double d3b = 0) {
  // Only the values of a and b are passed in. The first derivatives must already stand in hsumix,
  // from mixture_hsu, and the second ones and the departure in cvmix, from vlqx_calc_cvmix.
  // Without d3a and d3b the result is good up to d2 only.
  return residual_helmholtz(T, v, block::cvmix.departure,
                            {a, block::hsumix.dadt, block::cvmix.d2adt2, d3a},
                            {b, block::hsumix.dbdt, block::cvmix.d2bdt2, d3b});
}

void add_departure(IdealChange ideal, double T, double P, double v, const Departure& departure,
                   const Series& F, double& h, double& s, double& u) {
  h = ideal.h + fluid.H0 + departure.RT * (departure.Z - 1) + F.value - T * F.d1;
  // Z P0/P equals v P0/(RT), so the logarithm takes the ideal gas from P0 to the volume v. F, a
  // residual at constant v, then needs no further correction.
  s = ideal.s + fluid.S0 + R * std::log(departure.Z * fluid.P0 / P) - F.d1;
  u = h - P * v;
}

}  // namespace

void calc_hsu(const Component& i, const double& T, const double& P, const double& v,
              const double& a, const double& b, double& h, double& s, double& u, Error& ierr) {
  if (!has_place(i)) {
    ierr = Error::bad_input;
    return;
  }
  // The entropy takes the logarithm of P0/P, so the quotient must be positive.
  if (P / fluid.P0 <= 0) {
    ierr = Error::p_not_positive;
    return;
  }
  calc_da_dt(i, T, block::hsu.dadt);
  const Departure departure = departure_at(T, P, v, b);
  if (departure.ratio <= 0) {
    ierr = Error::bad_departure_logarithm;
    return;
  }
  // Only F and F' are used, so a' is the highest derivative needed, and the constant b goes in as
  // a bare value.
  const Series F = residual_helmholtz(T, v, departure, {a, block::hsu.dadt}, {b});
  add_departure(ideal_change(i, T), T, P, v, departure, F, h, s, u);
}

void calc_hsumix(const double& T, const double& P, const double& v, const double& am,
                 const double& bm, const Composition& x, double& h, double& s, double& u,
                 Error& ierr) {
  if (const Error error = composition_error(x); failed(error)) {
    ierr = error;
    return;
  }
  mixture_hsu(T, P, v, am, bm, x, h, s, u, ierr);
}

void mixture_hsu(double T, double P, double v, double am, double bm, const Composition& x,
                 double& h, double& s, double& u, Error& ierr) {
  if (P / fluid.P0 <= 0) {
    ierr = Error::mix_p_not_positive;
    return;
  }
  // The mixing block must already hold the results for this T and x.
  const auto& [A, B, Q, D, GERT] = block::abmix;
  // A reference, so that calc_dabmix_dt writes straight into the block, where the cv functions
  // find the derivatives later.
  auto& [dadt, dbdt] = block::hsumix;
  calc_dabmix_dt(T, x, am, bm, A, B, Q, D, GERT, dadt, dbdt);
  const Departure departure = departure_at(T, P, v, bm);
  if (departure.ratio <= 0) {
    ierr = Error::mix_bad_departure_logarithm;
    return;
  }
  const Series F = residual_helmholtz(T, v, departure, {am, dadt}, {bm, dbdt});
  add_departure(ideal_change(x, T), T, P, v, departure, F, h, s, u);
}

// P comes before T here, unlike in the mixture's twin; both are doubles, so a swap would compile
// unnoticed.
double vlqx_calc_cv(const Component& i, const double& P, const double& T, const double& v,
                    const double& b, Error& ierr) {
  if (!has_place(i)) {
    ierr = Error::bad_input;
    return std::numeric_limits<double>::quiet_NaN();
  }
  ierr = Error::none;
  calc_d2a_dt2(i, block::cv.d2adt2);
  block::cv.departure = departure_at(T, P, v, b);
  // With b constant, RT ln(1 - b/v) is linear in T and drops out of F''. That leaves F'' = -a'' g,
  // hence the plus sign.
  return ideal_cp(i, T) - R + T * block::cv.d2adt2 * attraction_weight(block::cv.departure, b);
}

double vlqx_calc_cvmix(const double& T, const double& P, const double& v, const double& am,
                       const double& bm, const Composition& x, Error& ierr) {
  ierr = Error::none;
  calc_d2abmix_dt2(T, x, block::cvmix.d2adt2, block::cvmix.d2bdt2);
  // Both the second derivatives and the departure must be stored before mixture_helmholtz is
  // called, since it reads them from the block.
  block::cvmix.departure = departure_at(T, P, v, bm);
  const double cp0 = sum_over_components([&](Component i) { return x[i] * ideal_cp(i, T); });
  return cp0 - R - T * mixture_helmholtz(T, v, am, bm).d2;
}

double vlqx_calc_dcv_dt(const Component& i, const double& T, const double&, const double& b,
                        Error& ierr) {
  if (!has_place(i)) {
    ierr = Error::bad_input;
    return std::numeric_limits<double>::quiet_NaN();
  }
  ierr = Error::none;
  double d3a;
  calc_d3a_dt3(i, d3a);
  // This is the derivative of T a'' g. At constant v, g does not change with T, so the departure
  // and a'' that vlqx_calc_cv stored for the same component and state are used again, and v itself
  // is not needed.
  return ideal_dcp_dt(i, T) +
         (block::cv.d2adt2 + T * d3a) * attraction_weight(block::cv.departure, b);
}

double vlqx_calc_dcvmix_dt(const double& T, const double& v, const double& am, const double& bm,
                           const Composition& x, Error& ierr, const double&) {
  ierr = Error::none;
  double d3a, d3b;
  calc_d3abmix_dt3(T, x, d3a, d3b);
  // Only the third derivatives are new; the lower ones and the departure are still those of the
  // preceding vlqx_calc_cvmix.
  const Series F = mixture_helmholtz(T, v, am, bm, d3a, d3b);
  const double dcp0 = sum_over_components([&](Component i) { return x[i] * ideal_dcp_dt(i, T); });
  return dcp0 - F.d2 - T * F.d3;
}

double calc_cp(const double& T, const double& cv, const double& dPdT, const double& dPdv) {
  // In a stable phase dPdv is negative, so cp exceeds cv. For an ideal gas, dPdT = R/v and dPdv =
  // -RT/v^2 give cv + R. Where dPdv reaches zero, as at the critical point, the quotient has no
  // finite value.
  return cv - T * square(dPdT) / dPdv;
}

}  // namespace velquor

// The Peng-Robinson equation, P = RT/(v - b) - a/(v^2 + 2bv - b^2), and its roots in v.
// T in K, P in Pa, v and b in m3/mol, a in Pa m6/mol2.
#pragma once

#include <array>

#include "velquor/error.hpp"
#include "velquor/fluid/fluid.hpp"
#include "velquor/numerics/lanes.hpp"
#include "velquor/numerics/series.hpp"

namespace velquor {

/// A = aP/(RT)^2 and B = bP/RT, of one pressure or, in `Lanes`, of two.
template <class Number>
struct ReducedParametersOf {
  Number AA, BB;
};
using ReducedParameters = ReducedParametersOf<double>;

namespace block {

/// Of the last cubic that `calc_v` solved.
extern ReducedParameters aabb EXPORT_AS(aabb_);

}  // namespace block

template <class Number>
ReducedParametersOf<Number> reduced_parameters(double a, double b, double T, Number P) {
  const double RT = R * T;
  return {a * P / square(RT), b * P / RT};
}

/// Z^3 + c2 Z^2 + c1 Z + c0, with real coefficients or, in `Lanes`, those of two cubics.
template <class Number>
struct CubicOf {
  Number c2, c1, c0;

  Number value(Number Z) const { return ((Z + c2) * Z + c1) * Z + c0; }
  Number slope(Number Z) const { return (3 * Z + 2 * c2) * Z + c1; }

  Number cardano_q() const { return (square(c2) - 3 * c1) / 9; }
  Number cardano_r() const { return (2 * cube(c2) - 9 * c2 * c1 + 27 * c0) / 54; }

  /// Negative where there is only one real root.
  Number discriminant() const { return cube(cardano_q()) - square(cardano_r()); }
};
using Cubic = CubicOf<double>;

/// The equation of state in the compressibility factor Z = Pv/RT.
template <class Number>
CubicOf<Number> compressibility_cubic(ReducedParametersOf<Number> reduced) {
  const auto [A, B] = reduced;
  return {B - 1, A - 2 * B - 3 * square(B), B * (square(B) + B - A)};
}

/// The denominator of the attraction term, w = v^2 + 2bv - b^2.
inline double attraction_denominator(double v, double b) { return v * v + 2 * b * v - b * b; }

double calc_p(const double& T, const double& v, const double& a, const double& b)
    EXPORT_AS(calc_p_);

/// The molar volume of a phase. Where the cubic has one real root, both phases get it.
void calc_v(const double& a, const double& b, const double& T, const double& P, const Phase& phase,
            double& v, Error& ierr) EXPORT_AS(calc_v_);

/// A value for the liquid and one for the vapour, indexed by `Phase`.
template <class Value>
using PerPhase = std::array<Value, 2>;

/// The molar volume of each phase at one pressure, as `calc_v` finds it, and the cubic's
/// parameters.
struct PhaseVolumes {
  ReducedParameters reduced{};
  PerPhase<double> v{};  ///< [m3/mol], 0 with `t_or_p_not_positive`
  PerPhase<Error> ierr{};
};

/// `PhaseVolumes` at each of a few pressures [Pa] of one isotherm, all roots sought side by side.
/// The block `aabb` is left as it is. Made for one and two pressures.
template <std::size_t N>
std::array<PhaseVolumes, N> volumes_side_by_side(double a, double b, double T,
                                                 const std::array<double, N>& P);

/// Whether `calc_v` leaves the cubic of these volumes in the block `aabb`: unless T or P was not
/// positive.
inline bool reaches_block(const PhaseVolumes& found) {
  return found.ierr[0] != Error::t_or_p_not_positive;
}

/// Leaves the block `aabb` as `calc_v` leaves it after finding these volumes.
inline void note_cubic(const PhaseVolumes& found) {
  if (reaches_block(found)) block::aabb = found.reduced;
}

/// The same by a Newton iteration that keeps out of the unstable part of the isotherm.
void calc_v_nr(const double& a, const double& b, const double& T, const double& P,
               const Phase& phase, double& v, Error& ierr) EXPORT_AS(calc_v_nr_);

/// Value and slope of the cubic in Z: of the last `calc_v`, or with the given A and B.
void funczz(const double& Z, double& f, double& dfdz) EXPORT_AS(funczz_);
double fz(const double& Z, const double& AA, const double& BB) EXPORT_AS(fz_);
double dfz(const double& Z, const double& AA, const double& BB) EXPORT_AS(dfz_);

/// The real roots of any cubic; a single one fills all three places.
void calc_cubicroots(const Cubic& cubic, std::array<double, 3>& roots, Error& ierr)
    EXPORT_AS(calc_cubicroots_);

/// 1 for x >= 0, else -1.
double sgn(const double& x) EXPORT_AS(sgn_);

}  // namespace velquor

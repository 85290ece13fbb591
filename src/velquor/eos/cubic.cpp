/*
 * Solves the equation of state for the molar volume by way of the compressibility factor Z, then
 * converts with v = RTZ/P. `calc_v` and `volumes_side_by_side` share their start values and
 * tolerances, while `calc_v_nr` runs its own guarded iteration. Of these three only `calc_v`
 * writes the block `aabb`, from which `funczz` later rebuilds the cubic. `calc_cubicroots` stands
 * apart and takes any real cubic, without iterating.
 */
#include "velquor/eos/cubic.hpp"

#include <algorithm>
#include <cmath>

#include "velquor/numerics/roots.hpp"

namespace velquor {

constinit ReducedParameters block::aabb{};

namespace {

constexpr double z_tolerance = 1e-8;
constexpr double small_z = 0.01;  // below this the tolerance shrinks with Z, as a thin liquid needs

constexpr double safeguarded_tolerance = 3e-8;
constexpr int safeguarded_max_steps = 1000;
constexpr double safeguarded_retreat = 0.3;

constexpr double one_third = 0.33333333333;
constexpr std::array<double, 3> full_turns{0, 6.28318530718, 12.56637061436};

/// Cardano's formula.
double single_root(const Cubic& cubic) {
  // Adding |r| to the square root avoids cancellation, and sgn(r) puts the sign back. For Z^3 - 8,
  // q = 0 and r = -4, so S = (4 + 4)^(1/3) = 2 and the root is 2.
  const double r = cubic.cardano_r();
  const double S = std::pow(std::abs(r) + std::sqrt(-cubic.discriminant()), one_third);
  return -sgn(r) * (S + cubic.cardano_q() / S) - cubic.c2 / 3;
}

/// Of three roots, Newton's method reaches the least from B and the greatest from B + 1.
double start_value(const Cubic& cubic, double B, Phase phase) {
  if (cubic.discriminant() < 0) return single_root(cubic);
  // At Z = B the cubic equals -2 B^2 and at Z = B + 1 it equals A, so with positive a and b the
  // two starts have a root between them.
  return phase == Phase::liquid ? B : B + 1;
}

/// Newton's method stops on a step smaller than this.
double step_tolerance(double start) {
  // A start of 0.001 gives 1e-9; from 0.01 upwards the tolerance stays at 1e-8.
  return z_tolerance * std::min(1.0, std::abs(start) / small_z);
}

/// The cubic and its slope, for Newton's method.
auto value_and_slope(const Cubic& cubic) {
  return [&cubic](double Z, double& f, double& dfdz) {
    f = cubic.value(Z);
    dfdz = cubic.slope(Z);
  };
}

double safeguarded_start(double b, Phase phase) {
  if (phase == Phase::liquid) return b;
  return phase == Phase::vapour ? std::max(b, 1.0) : 0;
}

/// Newton's method that never goes below B, and jumps away from where the cubic falls.
Error safeguarded_newton(const Cubic& cubic, double B, double& Z) {
  if (std::abs(cubic.value(Z) / cubic.slope(Z)) <= safeguarded_tolerance) return Error::none;
  bool jumped = false;
  for (int step = 0; step < safeguarded_max_steps; ++step) {
    if (!jumped && std::abs(cubic.value(Z)) <= safeguarded_tolerance) return Error::none;
    // After a jump the next pass skips the test on the cubic's value, so a point reached by
    // jumping is accepted only after a Newton step from it.
    jumped = cubic.slope(Z) < 0;
    if (jumped) {
      // From Z = 0.2 the jump goes to 0.4; if the cubic is negative there, it falls back to 0.3 *
      // 0.4 = 0.12, or to B if that is larger.
      Z *= 2;
      if (cubic.value(Z) < 0) Z = std::max(B, safeguarded_retreat * Z);
      continue;
    }
    const double dZ = cubic.value(Z) / cubic.slope(Z);
    Z = std::max(Z - dZ, B);
    if (std::abs(dZ) <= safeguarded_tolerance) return Error::none;
  }
  return Error::newton_not_converged;
}

}  // namespace

double calc_p(const double& T, const double& v, const double& a, const double& b) {
  return R * T / (v - b) - a / attraction_denominator(v, b);
}

void calc_v(const double& a, const double& b, const double& T, const double& P, const Phase& phase,
            double& v, Error& ierr) {
  if (P <= 0 || T <= 0) {
    ierr = Error::t_or_p_not_positive;
    return;
  }
  // Stored before the iteration, so the block describes this cubic even if Newton's method fails.
  block::aabb = reduced_parameters(a, b, T, P);
  const Cubic cubic = compressibility_cubic(block::aabb);
  const double start = start_value(cubic, block::aabb.BB, phase);
  v = R * T * newton(value_and_slope(cubic), start, step_tolerance(start), ierr) / P;
}

template <std::size_t N>
std::array<PhaseVolumes, N> volumes_side_by_side(double a, double b, double T,
                                                 const std::array<double, N>& P) {
  std::array<PhaseVolumes, N> found{};
  if (T <= 0 || std::any_of(P.begin(), P.end(), [](double p) { return p <= 0; })) {
    for (std::size_t j = 0; j < N; ++j) {
      if (P[j] <= 0 || T <= 0) {
        found[j].ierr.fill(Error::t_or_p_not_positive);
      } else {
        // One bad pressure does not spoil the other: with P = {1e5, 0} and T above zero, the first
        // is solved alone and the second gets the error code in both phases.
        found[j] = volumes_side_by_side<1>(a, b, T, {P[j]})[0];
      }
    }
    return found;
  }
  // Root k is that of phase k % 2 at pressure k / 2.
  std::array<Cubic, N> cubics;
  std::array<double, 2 * N> Z, tolerance;
  std::array<Error, 2 * N> ierr;
  for (std::size_t j = 0; j < N; ++j) {
    found[j].reduced = reduced_parameters(a, b, T, P[j]);
    cubics[j] = compressibility_cubic(found[j].reduced);
    for (const Phase phase : {Phase::liquid, Phase::vapour}) {
      const std::size_t k = 2 * j + static_cast<std::size_t>(phase);
      Z[k] = start_value(cubics[j], found[j].reduced.BB, phase);
      tolerance[k] = step_tolerance(Z[k]);
    }
  }
  newton_in_step([&](std::size_t k, double z, double& f,
                     double& dfdz) { value_and_slope(cubics[k / 2])(z, f, dfdz); },
                 Z, tolerance, ierr);
  for (std::size_t k = 0; k < Z.size(); ++k) {
    found[k / 2].v[k % 2] = R * T * Z[k] / P[k / 2];
    found[k / 2].ierr[k % 2] = ierr[k];
  }
  return found;
}

// The template's body is in this source file, so another N needs its own instantiation here to
// link elsewhere.
template std::array<PhaseVolumes, 1> volumes_side_by_side(double, double, double,
                                                          const std::array<double, 1>&);
template std::array<PhaseVolumes, 2> volumes_side_by_side(double, double, double,
                                                          const std::array<double, 2>&);

void calc_v_nr(const double& a, const double& b, const double& T, const double& P,
               const Phase& phase, double& v, Error& ierr) {
  if (P <= 0 || T <= 0) {
    ierr = Error::t_or_p_not_positive;
    return;
  }
  const ReducedParameters reduced = reduced_parameters(a, b, T, P);
  double Z = safeguarded_start(b, phase);
  // If the steps run out, v is still formed from the last Z, and ierr tells of it.
  ierr = safeguarded_newton(compressibility_cubic(reduced), reduced.BB, Z);
  v = R * T * Z / P;
}

void funczz(const double& Z, double& f, double& dfdz) {
  const Cubic cubic = compressibility_cubic(block::aabb);
  f = cubic.value(Z);
  dfdz = cubic.slope(Z);
}

double fz(const double& Z, const double& AA, const double& BB) {
  return compressibility_cubic(ReducedParameters{AA, BB}).value(Z);
}

double dfz(const double& Z, const double& AA, const double& BB) {
  return compressibility_cubic(ReducedParameters{AA, BB}).slope(Z);
}

void calc_cubicroots(const Cubic& cubic, std::array<double, 3>& roots, Error& ierr) {
  const double q = cubic.cardano_q();
  const double centre = -cubic.c2 / 3;
  ierr = Error::none;
  if (cubic.discriminant() < 0) return roots.fill(single_root(cubic));
  // This also keeps the division below from dividing by zero.
  if (cube(q) == 0) return roots.fill(centre);  // a triple root

  const double cosine = cubic.cardano_r() / std::sqrt(cube(q));
  if (cosine > 1 || cosine < -1) {
    ierr = Error::bad_cosine;
    return;
  }
  // The roots come out as least, greatest, middle, not sorted. For Z^3 - 6 Z^2 + 11 Z - 6, q = 1/3
  // and r = 0, the angles are 30, 150 and 270 degrees, and the roots 1, 3 and 2.
  std::transform(full_turns.begin(), full_turns.end(), roots.begin(), [&](double turns) {
    return centre - 2 * std::sqrt(q) * std::cos((std::acos(cosine) + turns) / 3);
  });
}

double sgn(const double& x) { return x >= 0 ? 1 : -1; }

}  // namespace velquor

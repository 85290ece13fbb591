// The one way in which the formulation looks for a root. Each pass takes the secant point of the
// bracket and then bisects the part that holds the root, so it at least halves the bracket.
#pragma once

#include <cmath>

namespace brevan::steam {

inline constexpr int max_passes = 40;

/// The two start values of a search. Their order decides which is tried first.
struct Interval {
  double a, b;
};

/// The ends of a search as it goes, with their residuals.
struct Bracket {
  double a, b;
  double fa = 0, fb = 0;

  double midpoint() const { return (a + b) / 2; }
  double secant_point() const { return a - (a - b) * fa / (fa - fb); }
  bool has_closed(double eps) const { return std::abs(a - b) < std::abs(a) * eps; }
  bool encloses_root() const { return fa * fb <= 0; }
};

/// A search ends when its residual is below |y eps|, or its bracket narrower than |a| eps.
struct Tolerance {
  Tolerance(double y, double eps) : residual(std::abs(y * eps)), eps(eps) {}

  bool accepts(double f) const { return std::abs(f) < residual; }

  double residual, eps;
};

/// Whether a residual of exactly 0 counts as a change of sign.
enum class Zero { changes_sign, keeps_sign };

/// The point half-way between a trial x and an end of the bracket.
constexpr double halfway(double x, double end) { return (x + end) / 2; }

/// Narrows the bracket to half of the part, on either side of x, that holds the root.
template <class Residual>
void bisect(Residual&& f, Bracket& bracket, double x, double fx, Zero zero) {
  const auto differ = [zero](double f1, double f2) {
    return zero == Zero::changes_sign ? f1 * f2 <= 0 : f1 * f2 < 0;
  };
  const auto [a, b, fa, fb] = bracket;
  if (differ(fa, fx)) {
    const double m = halfway(x, a), fm = f(m);
    bracket = differ(fa, fm) ? Bracket{a, m, fa, fm} : Bracket{m, x, fm, fx};
  } else {
    const double m = halfway(x, b), fm = f(m);
    bracket = differ(fb, fm) ? Bracket{m, b, fm, fb} : Bracket{x, m, fx, fm};
  }
}

/// A residual may work out the points of a pass side by side before it is asked for them one
/// after the other: the secant point, and the point half-way to either end that the bisection
/// will take. It must give each the same value, and with the same effects, as it would unasked.
template <class Residual>
void foresee(Residual& f, const Bracket& bracket, double x) {
  if constexpr (requires { f.foresee(x, x, x); })
    f.foresee(x, halfway(x, bracket.a), halfway(x, bracket.b));
}

/// Where a search ended; at its last secant point if it ran out of passes.
struct Root {
  double x;
  bool found;
  bool closed;  ///< found where the bracket had closed, not where the residual met the tolerance
};

/// The passes of a search whose two residuals are known. Without a change of sign they extrapolate.
template <class Residual>
Root narrow(Residual&& f, Bracket& bracket, Tolerance tolerance, Zero zero) {
  double x = bracket.a;
  for (int pass = 0; pass < max_passes; ++pass) {
    if (bracket.has_closed(tolerance.eps)) return {bracket.midpoint(), true, true};
    x = bracket.secant_point();
    foresee(f, bracket, x);
    const double fx = f(x);
    if (tolerance.accepts(fx)) return {x, true, false};
    bisect(f, bracket, x, fx, zero);
  }
  return {x, false, false};
}

/// Tries the two start values, and then narrows the bracket between them.
template <class Residual>
Root find_root(Residual&& f, Bracket& bracket, Tolerance tolerance,
               Zero zero = Zero::changes_sign) {
  bracket.fa = f(bracket.a);
  if (tolerance.accepts(bracket.fa)) return {bracket.a, true, false};
  bracket.fb = f(bracket.b);
  if (tolerance.accepts(bracket.fb)) return {bracket.b, true, false};
  return narrow(f, bracket, tolerance, zero);
}

/// Secant steps, each from the last two points.
template <class Residual>
double extrapolate(Residual&& f, Bracket& points, Tolerance tolerance) {
  for (int pass = 0; pass < max_passes; ++pass) {
    points.fa = f(points.a);
    const double x = points.secant_point();
    if (tolerance.accepts(f(x))) return x;
    points = {.a = x, .b = points.a, .fb = points.fa};
  }
  return points.a;
}

/// The search of `pws_i2` once the residual at a is known: the start values are taken if one of
/// them is near enough, and without a change of sign between them it extrapolates.
template <class Residual>
double narrow_or_extrapolate(Residual&& f, Bracket& bracket, Tolerance tolerance) {
  if (std::abs(bracket.fa) <= tolerance.residual) return bracket.a;
  bracket.fb = f(bracket.b);
  if (std::abs(bracket.fb) <= tolerance.residual) return bracket.b;
  if (!bracket.encloses_root()) return extrapolate(f, bracket, tolerance);
  const Root root = narrow(f, bracket, tolerance, Zero::changes_sign);
  return root.found ? root.x : bracket.midpoint();
}

}  // namespace brevan::steam

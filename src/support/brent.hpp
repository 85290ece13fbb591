// The van Wijngaarden-Dekker-Brent method: it narrows a bracket around a root, by interpolation
// where that is safe and else by bisection. The caller evaluates the residual and names the
// failures.
#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

namespace support {

/// What Brent's method knows between two evaluations.
class BrentBracket {
 public:
  struct Point {
    double x, f;
  };

  static constexpr int max_steps = 100;
  static constexpr double relative_tolerance = 2 * std::numeric_limits<double>::epsilon();

  static bool same_sign(Point p, Point q) { return (p.f > 0 && q.f > 0) || (p.f < 0 && q.f < 0); }

  BrentBracket(Point first, Point second, double tolerance)
      : a_(first), b_(second), c_(second), tolerance_(tolerance) {}

  double estimate() const { return b_.x; }
  double previous_estimate() const { return a_.x; }

  /// Puts the root between b and c, with the smaller residual at b.
  void arrange() {
    if (same_sign(b_, c_)) {
      c_ = a_;
      step_ = earlier_step_ = b_.x - a_.x;
    }
    if (std::abs(c_.f) < std::abs(b_.f)) {
      a_ = b_;
      b_ = c_;
      c_ = a_;
    }
  }

  bool is_closed() const { return std::abs(half_width()) <= least_step() || b_.f == 0; }

  /// Where to evaluate next.
  double propose() {
    if (!interpolate()) step_ = earlier_step_ = half_width();
    if (std::abs(step_) > least_step()) return b_.x + step_;
    return half_width() >= 0 ? b_.x + std::abs(least_step()) : b_.x - std::abs(least_step());
  }

  void accept(Point evaluated) {
    a_ = b_;
    b_ = evaluated;
  }

 private:
  struct Fraction {
    double p, q;
  };

  double half_width() const { return 0.5 * (c_.x - b_.x); }
  double least_step() const { return relative_tolerance * std::abs(b_.x) + 0.5 * tolerance_; }

  /// The step -p/q to the root of the secant or, with three points, of the inverse parabola.
  Fraction interpolation() const {
    const double s = b_.f / a_.f;
    if (a_.x == c_.x) return {2 * half_width() * s, 1 - s};
    const double q = a_.f / c_.f;
    const double r = b_.f / c_.f;
    return {s * (2 * half_width() * q * (q - r) - (b_.x - a_.x) * (r - 1)),
            (q - 1) * (r - 1) * (s - 1)};
  }

  /// Takes the interpolated step if it stays inside the bracket and the steps keep shrinking.
  bool interpolate() {
    if (!(std::abs(earlier_step_) >= least_step() && std::abs(a_.f) > std::abs(b_.f))) return false;
    auto [p, q] = interpolation();
    if (p > 0) q = -q;
    p = std::abs(p);
    const double inside = 3 * half_width() * q - std::abs(least_step() * q);
    if (!(2 * p < std::min(inside, std::abs(earlier_step_ * q)))) return false;
    earlier_step_ = step_;
    step_ = p / q;
    return true;
  }

  Point a_, b_, c_;  // the previous estimate, the best one, and the other side of the root
  double step_ = 0, earlier_step_ = 0;
  double tolerance_;
};

}  // namespace support

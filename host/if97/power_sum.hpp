// Sums of terms n x^I y^J, of which nearly all equations for water are made.
#pragma once

#include <algorithm>
#include <array>

namespace if97 {

struct Term {
  int I;
  int J;
  double n;
};

/// A function f(x, y) and its derivatives, each times the variables that it is taken by.
struct Derivatives {
  double f = 0;
  double x = 0;   ///< x df/dx
  double xx = 0;  ///< x^2 d2f/dx2
  double y = 0;   ///< y df/dy
  double yy = 0;  ///< y^2 d2f/dy2
  double xy = 0;  ///< x y d2f/dxdy

  Derivatives operator+(const Derivatives& b) const {
    return {f + b.f, x + b.x, xx + b.xx, y + b.y, yy + b.yy, xy + b.xy};
  }
};

/// The powers of a number, for the range of one exponent of a table.
template <const auto& terms, int Term::*exponent>
class Powers {
 public:
  explicit Powers(double base) {
    const double inverse = 1 / base;
    values_[-lowest] = 1;
    for (int k = 1; k <= highest; ++k) values_[k - lowest] = values_[k - 1 - lowest] * base;
    for (int k = -1; k >= lowest; --k) values_[k - lowest] = values_[k + 1 - lowest] * inverse;
  }

  double operator[](int k) const { return values_[k - lowest]; }

 private:
  static constexpr auto less = [](Term a, Term b) { return a.*exponent < b.*exponent; };
  static constexpr auto ends = std::minmax_element(terms.begin(), terms.end(), less);
  static constexpr int lowest = std::min(0, ends.first->*exponent);
  static constexpr int highest = std::max(0, ends.second->*exponent);

  std::array<double, highest - lowest + 1> values_;
};

template <const auto& terms>
Derivatives power_sum(double x, double y) {
  const Powers<terms, &Term::I> x_to(x);
  const Powers<terms, &Term::J> y_to(y);
  Derivatives sum;
  for (const auto& [I, J, n] : terms) {
    const double t = n * x_to[I] * y_to[J];
    sum = sum + Derivatives{t, I * t, I * (I - 1) * t, J * t, J * (J - 1) * t, I * J * t};
  }
  return sum;
}

}  // namespace if97

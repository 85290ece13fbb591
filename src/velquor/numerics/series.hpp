// A quantity with its first three derivatives, and the rules that carry them through a formula.
#pragma once

namespace velquor {

constexpr double square(double x) { return x * x; }
constexpr double cube(double x) { return x * x * x; }

struct Series {
  double value = 0, d1 = 0, d2 = 0, d3 = 0;
};

/// The independent variable at x.
constexpr Series variable(double x) { return {x, 1, 0, 0}; }

constexpr Series operator+(const Series& f, const Series& g) {
  return {f.value + g.value, f.d1 + g.d1, f.d2 + g.d2, f.d3 + g.d3};
}

constexpr Series operator*(double c, const Series& f) {
  return {c * f.value, c * f.d1, c * f.d2, c * f.d3};
}

constexpr Series operator-(const Series& f, const Series& g) { return f + -1 * g; }

/// The product rule.
constexpr Series operator*(const Series& f, const Series& g) {
  return {f.value * g.value,                //
          f.d1 * g.value + f.value * g.d1,  //
          f.d2 * g.value + 2 * f.d1 * g.d1 + f.value * g.d2,
          f.d3 * g.value + 3 * (f.d2 * g.d1 + f.d1 * g.d2) + f.value * g.d3};
}

/// The chain rule: f(g(x)), from the derivatives of f with respect to g.
constexpr Series chain(const Series& f, const Series& g) {
  return {f.value,      //
          f.d1 * g.d1,  //
          f.d2 * square(g.d1) + f.d1 * g.d2,
          f.d3 * cube(g.d1) + 3 * f.d2 * g.d1 * g.d2 + f.d1 * g.d3};
}

/// 1/g(x).
constexpr Series reciprocal(const Series& g) {
  const double r = 1 / g.value;
  return chain({r, -square(r), 2 * cube(r), -6 * square(square(r))}, g);
}

}  // namespace velquor

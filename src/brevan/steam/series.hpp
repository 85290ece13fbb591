// Power series and their derivatives. With constant coefficients, the whole-number factors that
// differentiation brings are folded in at compile time.
#pragma once

#include <array>
#include <cstddef>

namespace brevan::steam {

/// Real is a double, or a vector of doubles that are worked out side by side.
template <class Real>
constexpr Real square(Real x) {
  return x * x;
}

/// x^n for n >= 0.
template <int n, class Real>
constexpr Real power(Real x) {
  if constexpr (n == 0)
    return Real{} + 1;
  else if constexpr (n == 1)
    return x;
  else if constexpr (n % 2 == 1)
    return x * power<n - 1>(x);
  else
    return square(power<n / 2>(x));
}

/// k (k - 1) ... (k - n + 1): the factor of the n-th derivative of x^k.
constexpr int derivative_factor(int k, int n) {
  return n == 0 ? 1 : k * derivative_factor(k - 1, n - 1);
}

/// The sum of coefficient(k) x^(k - first) for k from `first` to `last`, by Horner's scheme.
template <int first, int last, class Real, class Coefficient>
constexpr auto horner(Real x, Coefficient coefficient) {
  if constexpr (first < last)
    return coefficient(first) + x * horner<first + 1, last>(x, coefficient);
  else
    return coefficient(last);
}

/// The n-th derivative of c0 + c1 x + c2 x^2 + ...
template <int n = 0, class C, std::size_t size, class Real>
constexpr auto polynomial(const std::array<C, size>& c, Real x) {
  return horner<n, size - 1>(x, [&](int k) { return derivative_factor(k, n) * c[k]; });
}

/// The n-th derivative by x of x^-lowest (c0 + c1/x + c2/x^2 + ...), given r = 1/x.
template <int n, int lowest, std::size_t size, class Real>
constexpr Real inverse_polynomial(const std::array<double, size>& c, Real r) {
  return power<lowest + n>(r) *
         horner<0, size - 1>(r, [&](int k) { return derivative_factor(-lowest - k, n) * c[k]; });
}

}  // namespace brevan::steam

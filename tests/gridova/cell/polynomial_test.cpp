/*
 * Compares the hand-written polynomials and their derivatives with a plain sum over the terms,
 * which is slow but easy to verify. The general functions choose the basis by a code, the others
 * have it fixed, and all must agree with the same reference. The last test checks which basis the
 * transport properties use for each method.
 */
#include <gmock/gmock.h>

#include <array>
#include <cmath>

#include "gridova/modules/tplib.hpp"
#include "gridova/modules/tplib_basis.hpp"
#include "gridova/settings.hpp"

namespace {

using namespace gridova::tplib;
using namespace gridova::tplib::basis;
using testing::DoubleNear;
using testing::Pointwise;
using Values = std::array<double, 7>;

double a[16] = {3, -1, 2, 0.5, 1, 4, -2, 0.25, -3, 1.5, 2, -1, 0.75, -0.5, 1, 2};
constexpr double v = 0.7, s = -1.3;

double power_derivative(double x, int i, int n) {
  // Differentiates once per level: for x^3 and n = 2 it gives 3 * 2 * x. Once i reaches 0 the
  // product is 0, but the powers below become negative, so x must not be 0.
  return n == 0 ? std::pow(x, i) : i * power_derivative(x, i - 1, n - 1);
}

double term_by_term(int m, int by_v, int by_s) {
  double sum = 0;
  for (int k = 0; k < m * m; ++k) {
    // The power of v runs fastest: for m = 4, k = 6 is the term v^2 s.
    sum += a[k] * power_derivative(v, k % m, by_v) * power_derivative(s, k / m, by_s);
  }
  return sum;
}

auto is_of_order(int m) {
  return Pointwise(DoubleNear(1e-12),
                   Values{term_by_term(m, 0, 0), term_by_term(m, 1, 0), term_by_term(m, 0, 1),
                          term_by_term(m, 2, 0), term_by_term(m, 0, 2), term_by_term(m, 1, 1),
                          term_by_term(m, 3, 0)});
}

TEST(Polynomial, EveryBasisFunctionIsItsDerivative) {
  // The coefficients are two apart with zeros between them, so code that ignores the step reads
  // wrong values.
  double strided[32] = {};
  for (int k = 0; k < 16; ++k) strided[2 * k] = a[k];
  for (const std::int32_t code : {0, 1, 2, 3, 4}) {
    // Codes 1 to 3 stand for 2 to 4 powers per variable. For 0 and 4 the reference sum is empty,
    // so everything must be 0.
    const int m = code % 4 == 0 ? 0 : code + 1;
    Values u;
    all_vs(code, {strided, 16, 2}, v, s, u[0], u[1], u[2], u[3], u[4], u[5], u[6]);
    EXPECT_THAT(u, is_of_order(m));
    u = {u_vs(code, a, v, s),      dudv_vs(code, a, v, s),   duds_vs(code, a, v, s),
         d2udv2_vs(code, a, v, s), d2uds2_vs(code, a, v, s), d2udvds_vs(code, a, v, s),
         d3udv3_vs(code, a, s)};
    EXPECT_THAT(u, is_of_order(m));
  }
  EXPECT_THAT((Values{u_vs_bl(a, v, s), dudv_vs_bl(a, s), duds_vs_bl(a, v), d2udv2_vs_bl(a, v, s),
                      d2uds2_vs_bl(a, v, s), d2udvds_vs_bl(a), d3udv3_vs_bl(a, s)}),
              is_of_order(2));
  EXPECT_THAT(
      (Values{u_vs_bq(a, v, s), dudv_vs_bq(a, v, s), duds_vs_bq(a, v, s), d2udv2_vs_bq(a, s),
              d2uds2_vs_bq(a, v), d2udvds_vs_bq(a, v, s), d3udv3_vs_bq(a, s)}),
      is_of_order(3));
  Values bicubic{u_vs_bc(a, v, s),      dudv_vs_bc(a, v, s),   duds_vs_bc(a, v, s),
                 d2udv2_vs_bc(a, v, s), d2uds2_vs_bc(a, v, s), d2udvds_vs_bc(a, v, s),
                 d3udv3_vs_bc(a, s)};
  EXPECT_THAT(bicubic, is_of_order(4));
  EXPECT_THAT((std::array{legendre(a, v, s), legendre_pdx(a, v, s), legendre_pdy(a, v, s)}),
              testing::ElementsAre(bicubic[0], bicubic[1], bicubic[2]));
}

TEST(Polynomial, TransportPropertiesUseTheBasisOfTheirFit) {
  // The number is the count of powers per variable. bicubic1 has 2, so transport properties are
  // bilinear there although the energy is bicubic.
  const std::pair<const char*, int> orders[] = {
      {"bilinear", 2}, {"biquadratic", 3}, {"bicubic1", 2}, {"bicubic2", 4}, {"other", 0}};
  // A constant has the value 5 and no slopes, so exchanged eta and lambda would show.
  double constant[16] = {5};
  for (const auto& [method, m] : orders) {
    gridova::current_settings().intpol_method = method;
    std::array<double, 3> eta, lambda;
    calctransprops(v, s, {a, 16, 1}, {constant, 16, 1}, eta[0], lambda[0], &eta[1], &lambda[1]);
    if (m == 0) {
      EXPECT_THAT(eta, testing::Each(support::undefined));
      continue;
    }
    EXPECT_THAT(eta, Pointwise(DoubleNear(1e-12), {term_by_term(m, 0, 0), term_by_term(m, 1, 0),
                                                   term_by_term(m, 0, 1)}));
    EXPECT_THAT(lambda, testing::ElementsAre(5, 0, 0));
  }
}

}  // namespace

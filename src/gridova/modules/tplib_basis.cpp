/*
 * Gives the value of a cell's polynomial or one of its derivatives, either for a basis chosen by
 * code or for a fixed one. Every function goes through in, which evaluates the full set of
 * derivatives, and then picks a single field. Nothing is kept between calls, so asking for several
 * derivatives at one point repeats the whole evaluation.
 */
#include "gridova/modules/tplib_basis.hpp"

#include <algorithm>

#include "gridova/cell/polynomial.hpp"

namespace gridova::tplib::basis {
namespace {

using Code = const std::int32_t&;
using Real = const double&;

// The array must be contiguous and hold at least as many coefficients as the basis has, since no
// length is passed that could be checked.
Derivatives in(Basis basis, const double* a, double v, double s) {
  Coefficients coefficients{};
  std::copy_n(a, coefficient_count(basis), coefficients.begin());
  return derivatives_at({basis, coefficients}, {v, s});
}

// An unknown code gives zeros for the value and all derivatives, and the coefficients are then not
// read.
Derivatives any(Code code, const double* a, double v, double s) {
  const auto basis = numbered_basis(code);
  return basis ? in(*basis, a, v, s) : Derivatives{};
}

Derivatives bl(const double* a, double v, double s) { return in(Basis::bilinear, a, v, s); }
Derivatives bq(const double* a, double v, double s) { return in(Basis::biquadratic, a, v, s); }
Derivatives bc(const double* a, double v, double s) { return in(Basis::bicubic, a, v, s); }

}  // namespace

// A variable that a value does not depend on is 0.

double u_vs(Code code, const double* a, Real v, Real s) { return any(code, a, v, s).f; }
double u_vs_bl(const double* a, Real v, Real s) { return bl(a, v, s).f; }
double u_vs_bq(const double* a, Real v, Real s) { return bq(a, v, s).f; }
double u_vs_bc(const double* a, Real v, Real s) { return bc(a, v, s).f; }

double dudv_vs(Code code, const double* a, Real v, Real s) { return any(code, a, v, s).f_x; }
// A bilinear polynomial is linear in v, so its slope by v depends on s alone. For 2 + 3v + 4s +
// 5vs the slope is 3 + 5s, which is 13 at s = 2 whatever v is.
double dudv_vs_bl(const double* a, Real s) { return bl(a, 0, s).f_x; }
double dudv_vs_bq(const double* a, Real v, Real s) { return bq(a, v, s).f_x; }
double dudv_vs_bc(const double* a, Real v, Real s) { return bc(a, v, s).f_x; }

double duds_vs(Code code, const double* a, Real v, Real s) { return any(code, a, v, s).f_y; }
double duds_vs_bl(const double* a, Real v) { return bl(a, v, 0).f_y; }
double duds_vs_bq(const double* a, Real v, Real s) { return bq(a, v, s).f_y; }
double duds_vs_bc(const double* a, Real v, Real s) { return bc(a, v, s).f_y; }

double d2udv2_vs(Code code, const double* a, Real v, Real s) { return any(code, a, v, s).f_xx; }
double d2udv2_vs_bl(const double* a, Real v, Real s) { return bl(a, v, s).f_xx; }
// The second derivative of a quadratic in v no longer contains v, so 0 can stand in for it.
double d2udv2_vs_bq(const double* a, Real s) { return bq(a, 0, s).f_xx; }
double d2udv2_vs_bc(const double* a, Real v, Real s) { return bc(a, v, s).f_xx; }

double d2uds2_vs(Code code, const double* a, Real v, Real s) { return any(code, a, v, s).f_yy; }
double d2uds2_vs_bl(const double* a, Real v, Real s) { return bl(a, v, s).f_yy; }
double d2uds2_vs_bq(const double* a, Real v) { return bq(a, v, 0).f_yy; }
double d2uds2_vs_bc(const double* a, Real v, Real s) { return bc(a, v, s).f_yy; }

double d2udvds_vs(Code code, const double* a, Real v, Real s) { return any(code, a, v, s).f_xy; }
// The only mixed term is a multiple of vs, so this derivative is constant over the cell.
double d2udvds_vs_bl(const double* a) { return bl(a, 0, 0).f_xy; }
double d2udvds_vs_bq(const double* a, Real v, Real s) { return bq(a, v, s).f_xy; }
double d2udvds_vs_bc(const double* a, Real v, Real s) { return bc(a, v, s).f_xy; }

// No basis goes beyond the third power of v, so v drops out for all of them. For the bilinear and
// biquadratic ones the result is 0.
double d3udv3_vs(Code code, const double* a, Real s) { return any(code, a, 0, s).f_xxx; }
double d3udv3_vs_bl(const double* a, Real s) { return bl(a, 0, s).f_xxx; }
double d3udv3_vs_bq(const double* a, Real s) { return bq(a, 0, s).f_xxx; }
double d3udv3_vs_bc(const double* a, Real s) { return bc(a, 0, s).f_xxx; }

// These three are fixed to the bicubic basis and need its full number of coefficients.
double legendre(const double* a, Real x, Real y) { return bc(a, x, y).f; }
double legendre_pdx(const double* a, Real x, Real y) { return bc(a, x, y).f_x; }
double legendre_pdy(const double* a, Real x, Real y) { return bc(a, x, y).f_y; }

}  // namespace gridova::tplib::basis

/*
 * Works out a and b of one component and the first three temperature derivatives of a. Kappa
 * travels as a `Series`, a value with its derivatives, so one expression yields all orders by the
 * product rule. `calc_ab` stores TR, KAPPA and AC in the blocks; each derivative routine rebuilds
 * the temperature from TR and reads what the earlier ones stored, so a skipped step leaves it
 * working with stale values.
 */
#include "velquor/eos/component.hpp"

#include <cmath>
#include <limits>

#include "velquor/numerics/series.hpp"

namespace velquor {

constinit block::Attraction block::a{};
constinit block::AttractionSlope block::da_dt{};
constinit block::AttractionCurvature block::d2a_dt2{};

namespace {

constexpr double attraction_factor = 31.60527018206;    // 0.457235 R^2
constexpr double covolume_factor = 0.6467959440000001;  // 0.077796 R
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

double kappa0(double omega) {
  return 0.378893 + 1.4897153 * omega - 0.17131848 * square(omega) + 0.0196554 * cube(omega);
}

/// sqrt Tr over T.
Series root_of_reduced(double Tr, double Tc) {
  const double s = std::sqrt(Tr);
  // T must be above zero. With Tr = 0.25 and Tc = 400, s = 0.5, the slope is 0.5 / (0.5 * 400) =
  // 0.0025 and the second derivative -0.5 * 0.0025 / 100 = -0.0000125.
  const double slope = 0.5 / (s * Tc);
  const double T = Tr * Tc;
  return {s, slope, -0.5 * slope / T, 0.75 * slope / square(T)};
}

/// kappa = kappa0 + kappa1 (1 + sqrt Tr) (0.7 - Tr) below the critical temperature.
inline Series kappa(Component i, double T) {
  const double Tc = fluid.TC[i];
  const double Tr = T / Tc;
  const Series constant{kappa0(fluid.OMEGA[i])};
  // A NaN Tr also ends here with a finite kappa; the NaN still reaches a through the square root
  // in `calc_ab`.
  if (!(Tr < 1)) return constant;
  return constant + fluid.K1[i] * (Series{1} + root_of_reduced(Tr, Tc)) * Series{0.7 - Tr, -1 / Tc};
}

double last_temperature(Component i) { return block::a.TR[i] * fluid.TC[i]; }

/// a over T, from the blocks. Each order needs the derivatives of kappa up to the same order.
Series attraction(Component i, double d2kappa = 0, double d3kappa = 0) {
  const Series k{block::a.KAPPA[i], block::da_dt.DKAPPA[i], d2kappa, d3kappa};
  const Series g = Series{1} - root_of_reduced(block::a.TR[i], fluid.TC[i]);
  const Series f = Series{1} + k * g;
  return block::a.AC[i] * (f * f);
}

}  // namespace

// A component number without a place in the blocks gives NaN, and nothing is read or written.
double k_sv(const Component& i, const double& T) { return has_place(i) ? kappa(i, T).value : nan; }
double dk_sv(const Component& i, const double& T) { return has_place(i) ? kappa(i, T).d1 : nan; }
double d2k_sv(const Component& i, const double& T) { return has_place(i) ? kappa(i, T).d2 : nan; }
double d3k_sv(const Component& i, const double& T) { return has_place(i) ? kappa(i, T).d3 : nan; }

void calc_ab(const Component& i, const double& T, double& a, double& b) {
  if (!has_place(i)) {
    a = b = nan;
    return;
  }
  const double Tc = fluid.TC[i];
  const double Tr = block::a.TR[i] = T / Tc;
  const double k = block::a.KAPPA[i] = k_sv(i, T);
  const double ac = block::a.AC[i] = attraction_factor * square(Tc) / fluid.PC[i];
  a = ac * square(1 + k * (1 - std::sqrt(Tr)));
  b = covolume_factor * Tc / fluid.PC[i];
}

void calc_da_dt(const Component& i, const double&, double& dadt) {
  if (!has_place(i)) {
    dadt = nan;
    return;
  }
  const double s = std::sqrt(block::a.TR[i]);
  block::da_dt.G1[i] = 1 - s;
  block::da_dt.STC[i] = s * fluid.TC[i];
  block::da_dt.DKAPPA[i] = dk_sv(i, last_temperature(i));
  // Only d1 holds here: the second and third derivatives of kappa went in as 0, so the higher
  // orders are incomplete.
  dadt = attraction(i).d1;
}

void calc_d2a_dt2(const Component& i, double& d2adt2) {
  if (!has_place(i)) {
    d2adt2 = nan;
    return;
  }
  block::d2a_dt2.D2KAPPA[i] = d2k_sv(i, last_temperature(i));
  d2adt2 = attraction(i, block::d2a_dt2.D2KAPPA[i]).d2;
}

void calc_d3a_dt3(const Component& i, double& d3adt3) {
  if (!has_place(i)) {
    d3adt3 = nan;
    return;
  }
  // D2KAPPA must come from `calc_d2a_dt2` at this same temperature; the third derivative of kappa
  // is not kept in a block.
  d3adt3 = attraction(i, block::d2a_dt2.D2KAPPA[i], d3k_sv(i, last_temperature(i))).d3;
}

}  // namespace velquor

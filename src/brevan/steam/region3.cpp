// Region 3, around the critical point. With tau = theta - 1, its reduced Helmholtz function is
//   psi = C00 + A0 + tau A1 + tau^2 A2 + tau^3 A3 + (C40 + C41 chi^-5) tau theta^-23
//       + C50 theta ln theta + chi^6 sum(j = 0..4) C6j theta^(-2-j) + sum(j = 0..8) C7j tau^(j+1)
//       + y^3 D3 + y^4 D4 + y^32 D5,
// where the A and D are functions of chi. The last line counts only on the liquid side, where theta
// and chi are both below 1; y runs from 0 at the critical temperature to 1 at 350 °C.
#include <array>
#include <cmath>

#include "brevan/steam/bracket.hpp"
#include "brevan/steam/constants.hpp"
#include "brevan/steam/paired_residual.hpp"
#include "brevan/steam/preparation.hpp"
#include "brevan/steam/regions.hpp"
#include "brevan/steam/series.hpp"

namespace brevan::steam {

/// linear chi + inverse[0]/chi + inverse[1]/chi^2 + ... + logarithmic ln chi.
template <std::size_t size>
struct VolumeSeries {
  double linear;
  std::array<double, size> inverse;
  double logarithmic;
};

struct Region3Coefficients {
  double C00;
  VolumeSeries<10> A0;
  VolumeSeries<5> A1;
  VolumeSeries<6> A2;
  VolumeSeries<8> A3;
  double C40, C41, C50;
  std::array<double, 5> C6;
  std::array<double, 9> C7;
  std::array<double, 5> D3, D4;  ///< of the powers of 1/chi
  std::array<double, 3> D5;      ///< of the powers of chi
};
static_assert(sizeof(Region3Coefficients) == 68 * sizeof(double));

/// A number after theta, chi or y is an exponent, and "per" makes it negative.
struct Region3State {
  double theta, tau, ln_theta, per_theta, per_theta22, per_theta23;
  double chi, per_chi, per_chi2, per_chi5, per_chi6, ln_chi;
  double chi5_per_theta2, chi6_per_theta2;
  double liquid_span;                            ///< 1 - theta at 350 °C
  double D3, minus_dD3, D4, minus_dD4, D5, dD5;  ///< d is the derivative by chi
  double y, y2, y3, y30, y31;
  double unused[2];
};
static_assert(sizeof(Region3State) == 28 * sizeof(double));

namespace {

constexpr Region3Coefficients c = {
    .C00 = -6.8399,
    .A0 = {-0.017226042,
           {-7.77175039, 4.20460752, -2.76807038, 2.10419707, -1.14649588, 0.223138085, 0.116250363,
            -0.0820900544, 0.0194129239, -0.00169470576},
           -4.311577033},
    .A1 = {0.708636085,
           {12.3679455, -12.0389004, 5.40437422, -0.993865043, 0.0627523182},
           -7.74743016},
    .A2 = {-4.29885092,
           {43.1430538, -14.1619313, 4.04172459, 1.55546326, -1.66568935, 0.324881158},
           29.3655325},
    .A3 = {7.94841842e-06,
           {80.8859747, -83.615338, 35.8636517, 7.51895954, -12.616064, 1.09717462, 2.12145492,
            -0.546529566},
           8.32875413},
    .C40 = 2.75971776e-06,
    .C41 = -0.000509073985,
    .C50 = 210.636332,
    .C6 = {0.05528935335, -0.2336365955, 0.369707142, -0.259641547, 0.06828087013},
    .C7 = {-257.1600553, -151.8783715, 22.20723208, -180.203957, 2357.09622, -14623.35698,
           45429.1663, -70535.56432, 43815.71428},
    .D3 = {-1.717616747, 3.526389875, -2.690899373, 0.9070982605, -0.1138791156},
    .D4 = {1.301023613, -2.642777743, 1.996765362, -0.6661557013, 0.08270860589},
    .D5 = {0.0003426663535, -0.001236521258, 0.001155018309}};

constexpr double liquid_span = 1 - reduced_temperature(region3_lowest_temperature);
constexpr double least_y_of_D5 = 0.01;  // below it, y^30 is taken as 0

constexpr Validity validity = {.first = {region3_lowest_volume, region3_highest_volume},
                               .T = {region3_lowest_temperature, region3_highest_temperature},
                               .code = Report::volume_and_temperature_out_of_range,
                               .first_in_current_state = &CurrentState::V};

}  // namespace

constinit Region3Coefficients pws_t3 EXPORT_AS(pws_t3_) = c;
constinit Region3State pws_s3 EXPORT_AS(pws_s3_) = {};

namespace {

[[gnu::noinline]] void set_temperature(Region3State& s, double T) {
  const double theta = reduced_temperature(T);
  s.theta = theta;
  s.tau = theta - 1;
  s.ln_theta = std::log(theta);
  s.per_theta = 1 / theta;
  s.per_theta22 = power<22>(s.per_theta);
  s.per_theta23 = s.per_theta22 * s.per_theta;
  s.liquid_span = liquid_span;
  s.y = (1 - theta) / liquid_span;
  s.y2 = power<2>(s.y);
  s.y3 = power<3>(s.y);
  s.y30 = s.y < least_y_of_D5 ? 0 : power<30>(s.y);
  s.y31 = s.y < least_y_of_D5 ? 0 : power<31>(s.y);
}

/// The terms of a state that depend on the volume, as `pws_s3` holds them; ln chi apart.
template <class Real>
struct VolumeTerms {
  Real chi, per_chi, per_chi2, per_chi5, per_chi6;
  Real chi5_per_theta2, chi6_per_theta2;
  Real D3, minus_dD3, D4, minus_dD4, D5, dD5;
};

/// Fills in the terms of the reduced volume chi, given 1/theta.
template <class Terms, class Real>
void set_volume_terms(Terms& s, Real chi, double per_theta) {
  s.chi = chi;
  s.per_chi = 1 / chi;
  s.per_chi2 = power<2>(s.per_chi);
  s.per_chi5 = power<5>(s.per_chi);
  s.per_chi6 = power<6>(s.per_chi);
  s.chi5_per_theta2 = power<5>(chi) * square(per_theta);
  s.chi6_per_theta2 = s.chi5_per_theta2 * chi;
  s.D3 = inverse_polynomial<0, 0>(c.D3, s.per_chi);
  s.minus_dD3 = -inverse_polynomial<1, 0>(c.D3, s.per_chi);
  s.D4 = inverse_polynomial<0, 0>(c.D4, s.per_chi);
  s.minus_dD4 = -inverse_polynomial<1, 0>(c.D4, s.per_chi);
  s.D5 = polynomial<0>(c.D5, chi);
  s.dD5 = polynomial<1>(c.D5, chi);
}

void set_volume(Region3State& s, double V) {
  const double chi = reduced_volume(V);
  s.ln_chi = std::log(chi);
  set_volume_terms(s, chi, s.per_theta);
}

constexpr auto prepared = prepare<pws_s3, validity, set_temperature, set_volume>;

// Every term of psi is a function of chi times a function of theta. Below, each is differentiated
// i times by chi and j times by theta, at most twice in all.

/// The one of a function and its first two derivatives that has the order n.
template <int n, class Value, class First, class Second>
constexpr auto of_order(Value value, First first, Second second) {
  if constexpr (n == 0)
    return value;
  else if constexpr (n == 1)
    return first;
  else
    return second;
}

template <int i, std::size_t size, class State>
auto A(const VolumeSeries<size>& a, const State& s) {
  const auto series = inverse_polynomial<i, 1>(a.inverse, s.per_chi);
  if constexpr (i == 0)
    return series + (a.linear * s.chi + a.logarithmic * s.ln_chi);
  else if constexpr (i == 1)
    return series + (a.linear + a.logarithmic * s.per_chi);
  else
    return series + -a.logarithmic * s.per_chi2;
}

template <int i, int j, class State>
auto cubic_in_tau(const State& s) {
  const std::array series = {A<i>(c.A0, s), A<i>(c.A1, s), A<i>(c.A2, s), A<i>(c.A3, s)};
  return polynomial<j>(series, s.tau);
}

/// tau theta^-23 is theta^-22 - theta^-23.
template <int i, int j, class State>
auto C4_term(const State& s) {
  const auto of_chi = of_order<i>(c.C40 + c.C41 * s.per_chi5, -5 * c.C41 * s.per_chi6,
                                  30 * c.C41 * s.per_chi6 * s.per_chi);
  const double of_theta =
      derivative_factor(-22, j) * s.per_theta22 - derivative_factor(-23, j) * s.per_theta23;
  return of_chi * of_theta * power<j>(s.per_theta);
}

template <int i, int j, class State>
auto C6_term(const State& s) {
  return derivative_factor(6, i) * power<6 - i>(s.chi) *
         inverse_polynomial<j, 2>(c.C6, s.per_theta);
}

/// The terms without chi: those of C00, C50 and C7.
template <int j>
double thermal_terms(const Region3State& s) {
  const double logarithmic = of_order<j>(s.theta * s.ln_theta, s.ln_theta + 1, s.per_theta);
  return c.C50 * logarithmic + horner<j, 9>(s.tau, [](int k) {
           return derivative_factor(k, j) * (k == 0 ? c.C00 : c.C7[k - 1]);
         });
}

template <int i, int j, class State>
auto liquid_terms(const State& s) {
  const auto D3 = of_order<i>(s.D3, -s.minus_dD3, inverse_polynomial<2, 0>(c.D3, s.per_chi));
  const auto D4 = of_order<i>(s.D4, -s.minus_dD4, inverse_polynomial<2, 0>(c.D4, s.per_chi));
  const auto D5 = of_order<i>(s.D5, s.dD5, polynomial<2>(c.D5, s.chi));
  return power<j>(-1 / liquid_span) * (D3 * of_order<j>(s.y3, 3 * s.y2, 6 * s.y) +
                                       D4 * of_order<j>(s.y * s.y3, 4 * s.y3, 12 * s.y2) +
                                       D5 * of_order<j>(s.y * s.y31, 32 * s.y31, 32 * 31 * s.y30));
}

/// sum, and where chi < 1 sum + term().
template <class Term>
double plus_where_liquid(double chi, double sum, Term term) {
  return chi < 1 ? sum + term() : sum;
}

template <class Term>
Pair plus_where_liquid(Pair chi, Pair sum, Term term) {
  return chi < 1 ? sum + term() : sum;
}

/// Flattened, so that the coefficients meet their whole-number factors at compile time.
template <int i, int j, class State>
[[gnu::flatten]] auto psi(const State& s) {
  auto sum = cubic_in_tau<i, j>(s) + C4_term<i, j>(s) + C6_term<i, j>(s);
  if constexpr (i == 0) sum += thermal_terms<j>(s);
  if (s.theta < 1) sum = plus_where_liquid(s.chi, sum, [&] { return liquid_terms<i, j>(s); });
  return sum;
}

/// Two states of the isotherm that `pws_s3` holds, side by side.
struct Region3Pair : VolumeTerms<Pair> {
  double theta, tau, ln_theta, per_theta, per_theta22, per_theta23;
  double y, y2, y3, y30, y31;
};

/// The pressure of region 3 on an isotherm, for a search of the volume.
struct PressureOnIsotherm {
  static constexpr auto& block = pws_s3;
  static constexpr const Validity& validity = steam::validity;
  static constexpr auto set_temperature = steam::set_temperature;
  static constexpr RegionFunction F = pws_a3;

  using Terms = Region3Pair;

  static void take_temperature(Terms& terms) {
    const Region3State& t = pws_s3;
    terms.theta = t.theta, terms.tau = t.tau, terms.ln_theta = t.ln_theta;
    terms.per_theta = t.per_theta, terms.per_theta22 = t.per_theta22;
    terms.per_theta23 = t.per_theta23;
    terms.y = t.y, terms.y2 = t.y2, terms.y3 = t.y3, terms.y30 = t.y30, terms.y31 = t.y31;
  }

  static Pair work_out(Pair V, Terms& terms) {
    set_volume_terms(terms, reduced_volume(V), terms.per_theta);
    return -critical_pressure * psi<1, 0>(terms);
  }

  static void store(Region3State& s, const Terms& p, int k) {
    s.ln_chi = std::log(p.chi[k]);
    s.chi = p.chi[k], s.per_chi = p.per_chi[k], s.per_chi2 = p.per_chi2[k];
    s.per_chi5 = p.per_chi5[k], s.per_chi6 = p.per_chi6[k];
    s.chi5_per_theta2 = p.chi5_per_theta2[k], s.chi6_per_theta2 = p.chi6_per_theta2[k];
    s.D3 = p.D3[k], s.minus_dD3 = p.minus_dD3[k], s.D4 = p.D4[k], s.minus_dD4 = p.minus_dD4[k];
    s.D5 = p.D5[k], s.dD5 = p.dD5[k];
  }
};

}  // namespace

double search_isotherm_pressure(double T, double P, Interval start, double eps) {
  // Which half the bisection keeps to is a guess at first; the residual follows the search.
  PairedResidual<PressureOnIsotherm> f = {T, P, false};
  f.foresee_start(start.a, start.b);
  Bracket bracket = {start.a, start.b, f(start.a)};
  return narrow_or_extrapolate(f, bracket, {P, eps});
}

void comt3(const double& V, const double& T) { prepared(V, T); }

double pws_a3(const double& V, const double& T) {
  return -critical_pressure * psi<1, 0>(prepared(V, T));
}

double pws_d3(const double& V, const double& T) {
  const Region3State& s = prepared(V, T);
  return enthalpy_from_reduced(psi<0, 0>(s) - s.theta * psi<0, 1>(s) - s.chi * psi<1, 0>(s));
}

double pws_e3(const double& V, const double& T) {
  return entropy_from_reduced(-psi<0, 1>(prepared(V, T)));
}

double pws_f3(const double& V, const double& T) {
  return internal_energy_from(pws_d3(V, T), pws_a3(V, T), V);
}

double pws_h3(const double& V, const double& T) {
  comt3(V, T);
  return cp3e();
}

double cp3e() {
  const Region3State& s = pws_s3;
  return entropy_scale * s.theta * (square(psi<1, 1>(s)) / psi<2, 0>(s) - psi<0, 2>(s));
}

}  // namespace brevan::steam

// Region 2, vapour and gas. With X = exp(b (1 - theta)), its reduced Gibbs function is
//   zeta = I1 theta ln beta + B0 theta (1 - ln theta) + sum(n = 1..5) B0n theta^(n-1)
//        - sum(m = 1..5) beta^m Sm - sum(m = 6..8) Nm/Dm + beta (beta/beta_L)^10 R
//   D6 = beta^-4 + b61 X^14,  D7 = beta^-5 + b71 X^19,  D8 = beta^-6 + b81 X^54 + b82 X^27,
// where Sm, Nm and R are sums of terms B X^z. A derivative by theta multiplies such a term by -z b.
// Each derivative below lists its terms in the order of zeta.
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <span>
#include <utility>

#include "brevan/steam/boundary.hpp"
#include "brevan/steam/bracket.hpp"
#include "brevan/steam/constants.hpp"
#include "brevan/steam/paired_residual.hpp"
#include "brevan/steam/preparation.hpp"
#include "brevan/steam/region2_coefficients.hpp"
#include "brevan/steam/regions.hpp"
#include "brevan/steam/series.hpp"

namespace brevan::steam {

using namespace region2;

constinit std::array<double, 36> pws_t2 EXPORT_AS(pws_t2_) = {
    B0,      B0n[0],  B0n[1],  B0n[2],  B0n[3],  B0n[4],  S1[0].B, S1[1].B, S2[0].B,
    S2[1].B, S2[2].B, S3[0].B, S3[1].B, S4[0].B, S4[1].B, S5[0].B, S5[1].B, S5[2].B,
    N6[0].B, N6[1].B, N7[0].B, N7[1].B, N8[0].B, N8[1].B, b,       b61,     b71,
    b81,     b82,     B9n[0],  B9n[1],  B9n[2],  B9n[3],  B9n[4],  B9n[5],  B9n[6]};

/// A number after theta, beta or ratio is an exponent.
struct Region2State {
  double inverse_theta, theta, theta2, theta3, theta4;
  std::array<double, exponents.size()> powers_of_X;
  double beta, beta2, beta3, beta4, beta5, beta6, beta7;
  double D8, E8, D7, E7, D6, E6;  ///< Em = X (dDm/dX)/Dm
  double beta_L, ratio, ratio10;  ///< ratio = beta/beta_L
  double g;                       ///< 10 (dbeta_L/dtheta)/beta_L
  double B61_X, B71_X6, B81_X10;  ///< only for the host
};
static_assert(sizeof(Region2State) == 44 * sizeof(double));
constinit Region2State pws_s2 EXPORT_AS(pws_s2_) = {};

namespace {

constexpr Validity validity = {.first = {triple_pressure, highest_pressure},
                               .T = {triple_temperature, highest_temperature},
                               .code = Report::pressure_and_temperature_out_of_range,
                               .first_in_current_state = &CurrentState::P};

/// X^z.
template <int z>
double X(const Region2State& s) {
  return std::get<slot_of(z)>(s.powers_of_X);
}

template <std::size_t... slots>
std::array<double, sizeof...(slots)> powers_of(double X, std::index_sequence<slots...>) {
  return {power<exponents[slots]>(X)...};
}

/// The terms of the entropy that depend on the temperature alone. A search along an isotherm takes
/// them once; they belong to the temperature of `pws_s2` and are taken anew when it changes.
struct EntropyOfTemperature {
  bool ready;
  double ideal;                     ///< B0 ln theta
  double series;                    ///< the derivative of the ideal part's series in theta
  std::array<double, 5> virial;     ///< the sums of z B X^z in S1 to S5
  std::array<double, 3> N_B, N_zB;  ///< the sums of B X^z and of z B X^z in N6 to N8
  double boundary;                  ///< the last term, divided by beta (beta/beta_L)^10
};
constinit EntropyOfTemperature entropy_of_temperature = {};

/// The parts of the denominators D6 to D8 and of their slopes E6 to E8 that depend on the
/// temperature alone, Dm = beta^(4-m) + D_X[m - 6] and Em = E_X[m - 6]/Dm, and beta_L.
struct QuotientsOfTemperature {
  std::array<double, 3> D_X, E_X;
  double beta_L;
};
constinit QuotientsOfTemperature quotients_of_temperature = {};

[[gnu::noinline]] void set_temperature(Region2State& s, double T) {
  entropy_of_temperature.ready = false;
  const double theta = reduced_temperature(T);
  s.powers_of_X =
      powers_of(std::exp(b * (1 - theta)), std::make_index_sequence<exponents.size()>());
  s.inverse_theta = 1 / theta;
  s.theta = theta;
  s.theta2 = power<2>(theta);
  s.theta3 = power<3>(theta);
  s.theta4 = power<4>(theta);
  s.beta_L = boundary_beta(theta);
  s.g = 10 * boundary_slope(theta) / s.beta_L;
  s.B61_X = N6[0].B * X<1>(s);
  s.B71_X6 = N7[0].B * X<6>(s);
  s.B81_X10 = N8[0].B * X<10>(s);
  quotients_of_temperature = {
      .D_X = {b61 * X<14>(s), b71 * X<19>(s), (b81 * X<27>(s) + b82) * X<27>(s)},
      .E_X = {14 * b61 * X<14>(s), 19 * b71 * X<19>(s), 27 * X<27>(s) * (2 * b81 * X<27>(s) + b82)},
      .beta_L = s.beta_L};
}

/// The terms of a state that depend on the pressure, as `pws_s2` holds them.
template <class Real>
struct PressureTerms {
  Real beta, beta2, beta3, beta4, beta5, beta6, beta7;
  Real D8, E8, D7, E7, D6, E6;
  Real ratio, ratio10;
};

/// Fills in the terms of the reduced pressure, given those of the temperature.
template <class Terms, class Real>
void set_pressure_terms(Terms& s, Real beta, const QuotientsOfTemperature& t) {
  s.beta = beta;
  s.beta2 = power<2>(beta);
  s.beta3 = power<3>(beta);
  s.beta4 = power<4>(beta);
  s.beta5 = power<5>(beta);
  s.beta6 = power<6>(beta);
  s.beta7 = power<7>(beta);
  s.D6 = 1 / s.beta4 + t.D_X[0];
  s.D7 = 1 / s.beta5 + t.D_X[1];
  s.D8 = 1 / s.beta6 + t.D_X[2];
  s.E6 = t.E_X[0] / s.D6;
  s.E7 = t.E_X[1] / s.D7;
  s.E8 = t.E_X[2] / s.D8;
  s.ratio = beta / t.beta_L;
  s.ratio10 = power<10>(s.ratio);
}

void set_pressure(Region2State& s, double P) {
  set_pressure_terms(s, reduced_pressure(P), quotients_of_temperature);
}

constexpr auto prepared = prepare<pws_s2, validity, set_temperature, set_pressure>;

// What takes the place of B in a sum of terms, as the equation is differentiated.
constexpr auto B = [](const Term& term) { return term.B; };
constexpr auto zB = [](const Term& term) { return term.zB; };
constexpr auto zbB = [](const Term& term) { return term.zbB; };
constexpr auto zzB = [](const Term& term) { return term.z * term.z * term.B; };

/// The sum of factor(term) X^z.
template <const auto& terms, class Factor>
double sum(const Region2State& s, Factor factor) {
  double total = 0;
  for (const Term& term : terms) total += factor(term) * s.powers_of_X[term.slot];
  return total;
}

/// S1 to S5, with factor(term) in the place of B.
template <class Factor>
std::array<double, 5> virial_sums(const Region2State& s, Factor factor) {
  return {sum<S1>(s, factor), sum<S2>(s, factor), sum<S3>(s, factor), sum<S4>(s, factor),
          sum<S5>(s, factor)};
}

/// The sum of beta^m Sm, given S1 to S5.
template <class Terms>
auto virial_series(const Terms& s, const std::array<double, 5>& S) {
  return s.beta * S[0] + s.beta2 * S[1] + s.beta3 * S[2] + s.beta4 * S[3] + s.beta5 * S[4];
}

template <class Factor>
double virial_sum(const Region2State& s, Factor factor) {
  return virial_series(s, virial_sums(s, factor));
}

/// R, with factor(n) B9n in the place of B9n.
template <class Factor>
double R(const Region2State& s, Factor factor) {
  return horner<0, 6>(X<1>(s), [&](int n) { return factor(n) * B9n[n]; });
}

double R(const Region2State& s) { return polynomial(B9n, X<1>(s)); }

/// chi = d(zeta)/d(beta).
double chi(const Region2State& s) {
  const double virial = sum<S1>(s, B) + 2 * s.beta * sum<S2>(s, B) + 3 * s.beta2 * sum<S3>(s, B) +
                        4 * s.beta3 * sum<S4>(s, B) + 5 * s.beta4 * sum<S5>(s, B);
  const double quotients = 4 * sum<N6>(s, B) / (s.beta5 * s.D6 * s.D6) +
                           5 * sum<N7>(s, B) / (s.beta6 * s.D7 * s.D7) +
                           6 * sum<N8>(s, B) / (s.beta7 * s.D8 * s.D8);
  return reduced_gas_constant * s.theta / s.beta - virial - quotients + 11 * s.ratio10 * R(s);
}

const EntropyOfTemperature& entropy_at_temperature(const Region2State& s) {
  EntropyOfTemperature& t = entropy_of_temperature;
  if (!t.ready) {
    t.ideal = B0 * std::log(s.theta);
    t.series = polynomial<1>(B0n, s.theta);
    t.virial = virial_sums(s, zB);
    t.N_B = {sum<N6>(s, B), sum<N7>(s, B), sum<N8>(s, B)};
    t.N_zB = {sum<N6>(s, zB), sum<N7>(s, zB), sum<N8>(s, zB)};
    t.boundary = s.g * R(s) + R(s, [](int n) { return n * b; });
    t.ready = true;
  }
  return t;
}

/// X d(N/D)/dX, given the sums of B X^z and of z B X^z in N.
template <class Real>
Real quotient_slope(double N_B, double N_zB, Real D, Real E) {
  return (N_zB - E * N_B) / D;
}

/// sigma = -d(zeta)/d(theta), from the terms of the pressure and those of the temperature.
template <class Terms, class Real>
Real sigma(const Terms& s, Real ln_beta, const EntropyOfTemperature& t) {
  const Real ideal = t.ideal - reduced_gas_constant * ln_beta - t.series;
  const Real quotients = quotient_slope(t.N_B[0], t.N_zB[0], s.D6, s.E6) +
                         quotient_slope(t.N_B[1], t.N_zB[1], s.D7, s.E7) +
                         quotient_slope(t.N_B[2], t.N_zB[2], s.D8, s.E8);
  return ideal - b * (virial_series(s, t.virial) + quotients) + s.beta * s.ratio10 * t.boundary;
}

double sigma(const Region2State& s) {
  const double ln_beta = std::log(s.beta);  // first, so that no term waits in memory for the call
  return sigma(s, ln_beta, entropy_at_temperature(s));
}

/// The entropy of region 2 on an isotherm, for a search of the pressure.
struct EntropyOnIsotherm {
  static constexpr auto& block = pws_s2;
  static constexpr const Validity& validity = steam::validity;
  static constexpr auto set_temperature = steam::set_temperature;
  static constexpr RegionFunction F = pws_e2;

  struct Terms : PressureTerms<Pair> {
    EntropyOfTemperature of_temperature;
  };

  static void take_temperature(Terms& terms) {
    terms.of_temperature = entropy_at_temperature(pws_s2);
  }

  static Pair work_out(Pair P, Terms& terms) {
    // The logarithms after the divisions of the pressure's terms have begun, which take longer.
    const Pair beta = reduced_pressure(P);
    set_pressure_terms(terms, beta, quotients_of_temperature);
    const Pair ln_beta = {std::log(beta[0]), std::log(beta[1])};
    return entropy_from_reduced(sigma(terms, ln_beta, terms.of_temperature));
  }

  static void store(Region2State& s, const Terms& p, int k) {
    s.beta = p.beta[k], s.beta2 = p.beta2[k], s.beta3 = p.beta3[k], s.beta4 = p.beta4[k];
    s.beta5 = p.beta5[k], s.beta6 = p.beta6[k], s.beta7 = p.beta7[k];
    s.D8 = p.D8[k], s.E8 = p.E8[k], s.D7 = p.D7[k], s.E7 = p.E7[k], s.D6 = p.D6[k];
    s.E6 = p.E6[k], s.ratio = p.ratio[k], s.ratio10 = p.ratio10[k];
  }
};

/// N/D - theta d(N/D)/dtheta.
template <const auto& N>
double quotient_enthalpy(const Region2State& s, double D, double E) {
  return (sum<N>(s, B) * (1 - b * s.theta * E) + s.theta * sum<N>(s, zbB)) / D;
}

/// eta = zeta + theta sigma.
double eta(const Region2State& s) {
  const double ideal = B0 * s.theta - horner<0, 4>(s.theta, [](int k) { return (k - 1) * B0n[k]; });
  const double virial = virial_sum(s, B) + s.theta * virial_sum(s, zbB);
  const double quotients = quotient_enthalpy<N6>(s, s.D6, s.E6) +
                           quotient_enthalpy<N7>(s, s.D7, s.E7) +
                           quotient_enthalpy<N8>(s, s.D8, s.E8);
  const double boundary =
      (1 + s.theta * s.g) * R(s) + s.theta * R(s, [](int n) { return times_b(n); });
  return ideal - virial - quotients + s.beta * s.ratio10 * boundary;
}

/// (X d/dX)^2 of N/D, given that of D.
template <const auto& N>
double quotient_curvature(const Region2State& s, double D, double E, double D_curvature) {
  return (sum<N>(s, zzB) - 2 * E * sum<N>(s, zB) + (2 * E * E - D_curvature / D) * sum<N>(s, B)) /
         D;
}

constexpr bool takes_zb_exactly(std::span<const Term> terms) {
  return std::ranges::all_of(terms, [](const Term& term) { return term.rounding == 0; });
}
static_assert(takes_zb_exactly(N6) && takes_zb_exactly(N7) && takes_zb_exactly(N8),
              "only the virial sums and R have rounded products");

/// The part of d(eta)/d(theta) that the rounded products zb of eta bring. With zb + r in the place
/// of zb, a term B X^z (1 + theta zb) adds r B X^z (1 - theta z b) to the derivative, and the
/// boundary's terms B9n X^n (1 + theta (g + nb)) add r B9n X^n (1 - theta (g + n b)).
double rounding_of_eta(const Region2State& s) {
  const double virial = virial_sum(
      s, [&](const Term& term) { return term.rounding * (1 - s.theta * term.z * b) * term.B; });
  const double boundary =
      R(s, [&](int n) { return (times_b(n) - n * b) * (1 - s.theta * (s.g + n * b)); });
  return -virial + s.beta * s.ratio10 * boundary;
}

/// gamma = d(eta)/d(theta): -theta d2(zeta)/d(theta)2, and the rounding of eta's products.
double gamma(const Region2State& s) {
  const double D8_curvature = 27 * 27 * X<27>(s) * (4 * b81 * X<27>(s) + b82);
  const double quotients = quotient_curvature<N6>(s, s.D6, s.E6, 14 * 14 * b61 * X<14>(s)) +
                           quotient_curvature<N7>(s, s.D7, s.E7, 19 * 19 * b71 * X<19>(s)) +
                           quotient_curvature<N8>(s, s.D8, s.E8, D8_curvature);
  const double dg = 10 * twice_L2 / s.beta_L - square(s.g) / 10;
  const double boundary = R(s, [&](int n) { return square(s.g + n * b) - dg; });
  return B0 -
         s.theta * (polynomial<2>(B0n, s.theta) - b * b * (virial_sum(s, zzB) + quotients) +
                    s.beta * s.ratio10 * boundary) +
         rounding_of_eta(s);
}

}  // namespace

std::optional<double> search_isotherm_entropy(double T, double s, Interval start,
                                              const Margin* beyond, double eps) {
  // The entropy is convex in the pressure, so the secant points of a search fall on one side of
  // the root, and the bisection keeps to the half toward one end: toward b when the search comes
  // down from a high pressure, as it mostly does.
  PairedResidual<EntropyOnIsotherm> f = {T, s, false};
  f.foresee_start(start.a, start.b);
  const double at_a = f.value(start.a);
  if (beyond && beyond->covers(s, at_a)) return std::nullopt;
  Bracket bracket = {start.a, start.b, at_a - s};
  return narrow_or_extrapolate(f, bracket, {s, eps});
}

void comt2(const double& P, const double& T) { prepared(P, T); }

double pws_c2(const double& P, const double& T) { return critical_volume * chi(prepared(P, T)); }

double pws_d2(const double& P, const double& T) {
  return enthalpy_from_reduced(eta(prepared(P, T)));
}

double pws_e2(const double& P, const double& T) {
  return entropy_from_reduced(sigma(prepared(P, T)));
}

double pws_f2(const double& P, const double& T) {
  return internal_energy_from(pws_d2(P, T), P, pws_c2(P, T));
}

double pws_h2(const double& P, const double& T) { return entropy_scale * gamma(prepared(P, T)); }

}  // namespace brevan::steam

// Region 1, the liquid. Its reduced Gibbs function is
//   zeta = A0 theta (1 - ln theta) + sum(i = 1..10) Ai theta^(i-1)
//        + A11 (17/29 Z - 17/12 Y) Z^(12/17)
//        + [A12 + A13 theta + A14 theta^2 + A15 (a6 - theta)^10 + A16/(a7 + theta^19)] beta
//        - (A17 beta + A18 beta^2 + A19 beta^3)/(a8 + theta^11)
//        - A20 theta^18 (a9 + theta^2) [(a10 + beta)^-3 + a11 beta]
//        + A21 (a12 - theta) beta^3 + A22 theta^-20 beta^4
//   Y = 1 - a1 theta^2 - a2 theta^-6,   Z = Y + sqrt(a3 Y^2 + 2 (a5 beta - a4 theta)).
// Each derivative below lists its terms in this order.
#include <array>
#include <cmath>

#include "brevan/steam/constants.hpp"
#include "brevan/steam/preparation.hpp"
#include "brevan/steam/regions.hpp"
#include "brevan/steam/series.hpp"

namespace brevan::steam {
namespace {

// Indexed as in the formula, so A[i] is Ai; the lambdas given to `horner` use i both as this index
// and to work out the factor.
constexpr std::array<double, 23> A = {
    6.824687741e3,  -5.422063673e2,  -2.096666205e4,  3.941286787e4,  -6.733277739e4,
    9.902381028e4,  -1.093911774e5,  8.590841667e4,   -4.511168742e4, 1.418138926e4,
    -2.017271113e3, 7.982692717,     -2.616571843e-2, 1.522411790e-3, 2.284279054e-2,
    2.421647003e2,  1.269716088e-10, 2.074838328e-7,  2.174020350e-8, 1.105710498e-9,
    1.293441934e1,  1.308119072e-5,  6.047626338e-14};
constexpr double a1 = 8.438375405e-1, a2 = 5.362162162e-4, a3 = 1.72, a4 = 7.342278489e-2;
constexpr double a5 = 4.975858870e-2, a6 = 6.537154300e-1, a7 = 1.15e-6, a8 = 1.5108e-5;
constexpr double a9 = 1.4188e-1, a10 = 7.002753165, a11 = 2.995284926e-4, a12 = 2.04e-1;

// Products with digits of their own. The entropy's zero at the triple point rests on the first.
constexpr double A10_times_9 = -18155.4400172;
// The 21 arises in eta, where zeta gives 1 and theta sigma 20 times A22 theta^-20 beta^4. The
// plain product would be 1.27000153098e-12, so replacing this by 21 * A[22] shifts the last digits
// of the enthalpy.
constexpr double A22_times_21 = 1.2700015309e-12;

// A state outside these ranges is reported but still worked out, so callers get a number or NaN,
// not a refusal.
constexpr Validity validity = {.first = {triple_pressure, highest_pressure},
                               .T = {triple_temperature, region3_lowest_temperature},
                               .code = Report::pressure_and_temperature_out_of_range,
                               .first_in_current_state = &CurrentState::P};

}  // namespace

// The array `a` counts from zero while the names count from one: a[0] holds a1 and a[11] holds
// a12.
struct Region1Coefficients {
  std::array<double, 23> A;
  std::array<double, 12> a;
  double unused;
};
// A copy for use from outside: the functions below read the constants themselves, so writing to
// this block changes none of their results.
constinit Region1Coefficients pws_t1 EXPORT_AS(pws_t1_) = {
    A, {a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12}, 0};

/// A number in a name is an exponent.
struct Region1State {
  // The members' order and number are the layout of the exported block, so a new member must take
  // the place of an unused one.
  double theta, theta2, theta4, theta6, theta7, theta10, theta11;
  double theta16, theta17, theta18, theta19, theta20, theta21;
  double beta, beta2, beta3, beta4;
  double Y, dY;          ///< dY = dY/dtheta
  double Z, Z_power;     ///< Z_power = Z^(-5/17)
  double cold9, cold10;  ///< cold = a6 - theta
  double F, F2;          ///< F = a7 + theta^19
  double G;              ///< a8 + theta^11
  double Q;              ///< (A17 beta + A18 beta^2 + A19 beta^3)/G^2
  double shifted4;       ///< shifted = a10 + beta
  double W;              ///< a11 beta + shifted^-3
  double unused[3];
};
static_assert(sizeof(Region1State) == 32 * sizeof(double));
// One block serves all the functions below. It holds a single state, and the next call with
// another P or T overwrites it.
constinit Region1State pws_s1 EXPORT_AS(pws_s1_) = {};

namespace {

// Runs only when T differs from the last one prepared. Whatever depends on the pressure too, such
// as Z and Q, belongs in `set_pressure`, or it would go stale along an isotherm.
[[gnu::noinline]] void set_temperature(Region1State& s, double T) {
  const double theta = reduced_temperature(T);
  s.theta = theta;
  // Each power is a product of earlier ones, so the order matters: theta19 needs theta17, and
  // theta21 needs theta10 and theta11.
  s.theta2 = square(theta);
  s.theta4 = square(s.theta2);
  s.theta6 = s.theta4 * s.theta2;
  s.theta7 = s.theta6 * theta;
  s.theta10 = s.theta6 * s.theta4;
  s.theta11 = s.theta7 * s.theta4;
  s.theta16 = s.theta10 * s.theta6;
  s.theta17 = s.theta10 * s.theta7;
  s.theta18 = s.theta11 * s.theta7;
  s.theta19 = s.theta17 * s.theta2;
  s.theta20 = square(s.theta10);
  s.theta21 = s.theta11 * s.theta10;
  s.Y = 1 - a1 * s.theta2 - a2 / s.theta6;
  s.dY = 6 * a2 / s.theta7 - 2 * a1 * theta;
  s.cold9 = power<9>(a6 - theta);
  s.cold10 = s.cold9 * (a6 - theta);
  s.F = a7 + s.theta19;
  s.F2 = square(s.F);
  s.G = a8 + s.theta11;
}

// Reads theta, Y and G, so the temperature's terms must already be in the block; `prepare` sees to
// that order.
void set_pressure(Region1State& s, double P) {
  const double beta = reduced_pressure(P);
  s.beta = beta;
  s.beta2 = square(beta);
  s.beta3 = s.beta2 * beta;
  s.beta4 = square(s.beta2);
  // A negative sum under the root makes Z NaN, and with it every property, since each derivative
  // below has a term in Z^(-5/17).
  s.Z = s.Y + std::sqrt(a3 * square(s.Y) + 2 * (a5 * beta - a4 * s.theta));
  // The only power of Z needed: Z^(12/17) is Z times this, which saves a second call of pow.
  s.Z_power = std::pow(s.Z, -5.0 / 17);
  s.Q = (A[17] * beta + A[18] * s.beta2 + A[19] * s.beta3) / square(s.G);
  s.shifted4 = power<4>(a10 + beta);
  s.W = a11 * beta + 1 / power<3>(a10 + beta);
}

constexpr auto prepared = prepare<pws_s1, validity, set_temperature, set_pressure>;

/// chi = d(zeta)/d(beta).
double chi(const Region1State& s) {
  // The A11 term is this short because its derivative by Z is (Z - Y) Z^(-5/17), while dZ/dbeta is
  // a5/(Z - Y): the root Z - Y cancels.
  return A[11] * a5 * s.Z_power                                                           //
         + (A[12] + A[13] * s.theta + A[14] * s.theta2 + A[15] * s.cold10 + A[16] / s.F)  //
         - (A[17] + 2 * A[18] * s.beta + 3 * A[19] * s.beta2) / s.G                       //
         - A[20] * s.theta18 * (a9 + s.theta2) * (a11 - 3 / s.shifted4)                   //
         + 3 * A[21] * (a12 - s.theta) * s.beta2 + 4 * A[22] * s.beta3 / s.theta20;
}

/// The factor of -A11 Z^(-5/17) in d(zeta)/d(theta).
double K(const Region1State& s) { return (5.0 / 12 * s.Z - (a3 - 1) * s.Y) * s.dY + a4; }

/// sigma = -d(zeta)/d(theta).
double sigma(const Region1State& s) {
  // Starts at i = 2, as A1 is a constant in zeta. The factors run from 1 for A2 to 9 for A10,
  // whose product is taken ready-made.
  const double series =
      horner<2, 10>(s.theta, [](int i) { return i == 10 ? A10_times_9 : (i - 1) * A[i]; });
  // Minus the derivative of the bracket that multiplies beta in zeta. The A15 term turns positive
  // because theta stands with a minus sign in a6 - theta.
  const double linear =
      -A[13] - 2 * A[14] * s.theta + 10 * A[15] * s.cold9 + 19 * A[16] * s.theta18 / s.F2;
  return A[0] * std::log(s.theta) - series                      //
         + A[11] * K(s) * s.Z_power                             //
         + linear * s.beta                                      //
         - 11 * s.theta10 * s.Q                                 //
         + A[20] * s.theta17 * (18 * a9 + 20 * s.theta2) * s.W  //
         + A[21] * s.beta3 + 20 * A[22] * s.beta4 / s.theta21;
}

/// eta = zeta + theta sigma.
double eta(const Region1State& s) {
  // From (i-1) - 1 = i - 2: A1 gets -1, A2 drops out, and A10 gets 8.
  const double series = horner<1, 10>(s.theta, [](int i) { return (i - 2) * A[i]; });
  // A13 is absent, since its share of theta sigma cancels its term in zeta. For A15, 10 theta +
  // (a6 - theta) gives 9 theta + a6.
  const double linear = A[12] - A[14] * s.theta2 + A[15] * (9 * s.theta + a6) * s.cold9 +
                        A[16] * (20 * s.theta19 + a7) / s.F2;
  return A[0] * s.theta - series                                                             //
         + A[11] * (s.Z * (17.0 / 29 * s.Z - 17.0 / 12 * s.Y) + s.theta * K(s)) * s.Z_power  //
         + linear * s.beta                                                                   //
         - (12 * s.theta11 + a8) * s.Q                                                       //
         + A[20] * s.theta18 * (17 * a9 + 19 * s.theta2) * s.W                               //
         + A[21] * a12 * s.beta3 + A22_times_21 * s.beta4 / s.theta20;
}

/// gamma = d(eta)/d(theta).
double gamma(const Region1State& s) {
  // Starts at i = 3, as the factor is 0 for A1 and A2; it is 2 for A3 and 72 for A10.
  const double series = horner<3, 10>(s.theta, [](int i) { return (i - 1) * (i - 2) * A[i]; });
  const double d2Y = -42 * a2 / square(s.theta4) - 2 * a1;
  // Z - Y is the square root in Z, so this is the chain rule without taking the root again. A root
  // of zero would make it infinite or NaN.
  const double dZ = s.dY + (a3 * s.Y * s.dY - a4) / (s.Z - s.Y);
  // The product rule applied to K, in which a4 is constant and drops out.
  const double dK = 5.0 / 12 * (dZ * s.dY + s.Z * d2Y) - (a3 - 1) * (square(s.dY) + s.Y * d2Y);
  const double linear = -2 * A[14] - 90 * A[15] * power<8>(a6 - s.theta) +
                        19 * A[16] * s.theta17 * (18 * a7 - 20 * s.theta19) / (s.F2 * s.F);
  // Worked out as theta d(sigma)/d(theta), because the other parts of d(eta)/d(theta) cancel. A21
  // has no term here, as its part of sigma does not depend on theta.
  return A[0] - s.theta * series                                            //
         + A[11] * s.theta * (dK - 5.0 / 17 * K(s) * dZ / s.Z) * s.Z_power  //
         + s.theta * linear * s.beta                                        //
         - 11 * s.theta10 * (10 * a8 - 12 * s.theta11) * s.Q / s.G          //
         + A[20] * s.theta17 * (17 * 18 * a9 + 19 * 20 * s.theta2) * s.W    //
         - 20 * 21 * A[22] * s.beta4 / s.theta21;
}

}  // namespace

// Fills the block without working out a property; for the state already held it leaves the block
// as it is.
void comt1(const double& P, const double& T) { prepared(P, T); }

double pws_c1(const double& P, const double& T) { return critical_volume * chi(prepared(P, T)); }

double pws_d1(const double& P, const double& T) {
  return enthalpy_from_reduced(eta(prepared(P, T)));
}

double pws_e1(const double& P, const double& T) {
  return entropy_from_reduced(sigma(prepared(P, T)));
}

// Both calls ask for the same state, so whichever runs first prepares it and the other reuses the
// block; an out-of-range state is thus reported by one of them only.
double pws_f1(const double& P, const double& T) {
  return internal_energy_from(pws_d1(P, T), P, pws_c1(P, T));
}

// The derivative of the enthalpy by temperature at constant pressure, that is, the isobaric heat
// capacity.
double pws_h1(const double& P, const double& T) { return entropy_scale * gamma(prepared(P, T)); }

}  // namespace brevan::steam

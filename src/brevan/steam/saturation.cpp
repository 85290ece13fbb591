// The K-function. With x = 1 - theta:
//   ln beta = N/(theta D1) - x/D2
//   N = k1 x + ... + k5 x^5,   D1 = 1 + k6 x + k7 x^2,   D2 = k8 x^2 + k9
#include "brevan/steam/saturation.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "brevan/steam/bracket.hpp"
#include "brevan/steam/constants.hpp"
#include "brevan/steam/messages.hpp"
#include "brevan/steam/series.hpp"

namespace brevan::steam {

struct SaturationSlope {
  double slope;  ///< dP/dtheta [bar] divided by `slope_divisor`
  double unused[3];
};
constinit SaturationSlope pws_nt EXPORT_AS(pws_nt_) = {};

namespace {

constexpr std::array N = {0.0, -7.691234564, -26.08023696, -168.1706546, 64.23285504, -118.9646225};
constexpr std::array D1 = {1.0, 4.16711732, 20.9750676};
constexpr double k8 = 1e9, k9 = 6;

constexpr double slope_divisor = 80.3334;

constexpr double bracketing_tolerance = 1e-12;

constexpr int max_damped_steps = 29;
constexpr double damping_decay = 0.99;
constexpr double first_retreat = 0.01;  // K: the way back from the critical temperature
constexpr double retreat_decay = 0.9;

/// Newton's tolerance on the pressure is tighter where the line nears its end.
double newton_tolerance(double P) { return P <= 186.1581 ? 1e-4 : P <= 220.6318 ? 1e-9 : 1e-10; }

/// 1/theta on the line, in Chebyshev polynomials.
constexpr std::array start_series = {1.52264682686,     -0.682309517937,    0.164114951723,
                                     -0.00202321648831, -0.00192391110748,  -0.000574549418696,
                                     6.84115542402e-05, 3.36500068426e-05,  -1.23422483951e-05,
                                     1.48265501702e-06, -1.02116445578e-06, -4.09080904092e-06};

/// The variable of that series: -1 at the triple point, 1 at the critical point.
double series_variable(double P) {
  return (std::pow(std::log(243.3196 / P), 0.4) - 1.48047125) / -1.089944006;
}

double k_function(double T) {
  const double theta = reduced_temperature(T);
  const double x = 1 - theta;
  const double ln_beta = polynomial(N, x) / theta / polynomial(D1, x) - x / (k8 * x * x + k9);
  return critical_pressure * std::exp(ln_beta);
}

/// d(ln beta)/d(theta).
double logarithmic_slope(double T) {
  const double theta = reduced_temperature(T);
  const double x = 1 - theta;
  const double d1 = polynomial(D1, x);
  const double numerator =
      -polynomial<1>(N, x) * theta * d1 - polynomial(N, x) * (d1 - theta * polynomial<1>(D1, x));
  return numerator / square(theta * d1) + (k9 - k8 * x * x) / square(k8 * x * x + k9);
}

struct Tangent {
  double P;      ///< bar
  double dP_dT;  ///< bar/K
};

/// Also leaves the slope in `pws_nt`.
Tangent tangent_at(double T) {
  const double P = k_function(T);
  const double dP_dtheta = P * logarithmic_slope(T);
  pws_nt.slope = dP_dtheta / slope_divisor;
  return {P, dP_dtheta / critical_kelvin};
}

/// Reports a temperature beyond the end of the line.
bool refuses(double T) {
  const bool too_hot = T > critical_temperature;
  if (too_hot) report(Report::temperature_out_of_range, T);
  return too_hot;
}

double estimated_temperature(double P) {
  const double z = series_variable(P);
  double sum = 0, W = 1, next_W = z;
  for (const double coefficient : start_series) {
    sum += coefficient * W;
    W = std::exchange(next_W, 2 * z * next_W - W);
  }
  return critical_kelvin / sum - celsius_zero;
}

}  // namespace

double pws_pt(const double& T) { return refuses(T) ? 0 : k_function(T); }

double psl1(const double& T) { return refuses(T) ? 0 : tangent_at(T).P; }

double pws_it(const double& P) {
  if (P > critical_pressure || P < triple_pressure) report(Report::pressure_out_of_range, P);
  Bracket bracket = {triple_temperature, critical_temperature};
  return find_root([P](double T) { return pws_pt(T) - P; }, bracket, {P, bracketing_tolerance}).x;
}

double pws_tp(const double& P) {
  if (P > critical_pressure) {
    report(Report::pressure_out_of_range, P);
    return 0;
  }
  const bool critical = P == critical_pressure;
  double T =
      critical ? critical_temperature : std::min(critical_temperature, estimated_temperature(P));
  Tangent tangent = tangent_at(T);
  double damping = 1, retreat = first_retreat;
  for (int step = 0;; ++step) {
    T += damping * (P - tangent.P) / tangent.dP_dT;
    if (std::abs((P - tangent.P) / P) < newton_tolerance(P)) return T;
    if (step == max_damped_steps) break;
    damping *= damping_decay;
    if (T >= critical_temperature) {
      retreat *= retreat_decay;
      T -= retreat;
    }
    if (!refuses(T)) tangent = tangent_at(T);
  }
  report(critical ? Report::pressure_out_of_range : Report::pressure_not_converged, P);
  return T;
}

}  // namespace brevan::steam

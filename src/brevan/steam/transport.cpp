#include "brevan/steam/transport.hpp"

#include <array>
#include <cmath>

#include "brevan/steam/constants.hpp"
#include "brevan/steam/series.hpp"

namespace brevan::steam {
namespace {

// The international representation of the viscosity of 1975, without its critical enhancement.
constexpr double reference_temperature = 647.27;  // K
constexpr double reference_density = 317.763;     // kg/m3
constexpr double reference_viscosity = 1e-6;      // Pa s
constexpr std::array a = {0.0181583, 0.0177624, 0.0105287, -0.0036744};
constexpr std::array<double, 5> b[] = {{0.501938, 0.235622, -0.274637, 0.145831, -0.0270448},
                                       {0.162888, 0.789393, -0.743539, 0.263129, -0.0253093},
                                       {-0.130356, 0.673665, -0.959456, 0.347247, -0.0267758},
                                       {0.907919, 1.207552, -0.687343, 0.213486, -0.0822904},
                                       {-0.551119, 0.0670665, -0.497089, 0.100754, 0.0602253},
                                       {0.146543, -0.084337, 0.195286, -0.032932, -0.0202595}};

/// The conductivity [W/(m K)] of the dilute gas, in powers of T [°C].
constexpr std::array dilute_conductivity = {0.0179, 5.53e-5, 1.13e-7, -5.2e-11};

}  // namespace

// With t and rho reduced by the reference values:
//   eta = sqrt(t)/sum(ak t^-k) exp(rho sum(bij (1/t - 1)^i (rho - 1)^j))
double pws_ci(const double& V, const double& T) {
  const double t = (T + celsius_zero) / reference_temperature;
  const double rho = 1 / (reference_density * V);
  const double dilute = reference_viscosity * std::sqrt(t) / polynomial(a, 1 / t);
  const double dense = horner<0, 5>(1 / t - 1, [&](int i) { return polynomial(b[i], rho - 1); });
  return dilute * std::exp(rho * dense);
}

// A correlation in rho [kg/m3] and T [°C]; its third term is the peak near the critical density.
double pws_cj(const double& V, const double& T) {
  const double rho = 1 / V;
  const double peak = 8.56e-33 * std::exp(-0.01371 * T) + 2.55e-29 * std::exp(-0.0433 * T);
  double lambda = polynomial(dilute_conductivity, T) + (0.00035 + 5.5e-7 * rho) * rho +
                  power<3>(power<3>(1000 - rho) * rho) * peak;
  if (T <= 450) lambda -= 0.000103 * rho * std::exp(-1.33e-10 * power<4>(T));
  if (T <= 300) lambda -= 0.000173 * rho * std::exp(-6.8e-5 * square(T));
  if (T <= 150) lambda -= 6.8e-5 * rho * std::exp(-0.0422 * T);
  return lambda;
}

}  // namespace brevan::steam

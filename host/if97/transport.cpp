#include "if97/transport.hpp"

#include <cmath>

#include "if97/coefficients.hpp"
#include "if97/regions.hpp"

namespace if97 {
namespace {

constexpr double viscosity_unit = 1e-4;     // Pa s
constexpr double conductivity_unit = 1e-3;  // W/(m K)

// sqrt(t) / sum n t^-J  *  exp(d sum n (1/t - 1)^I (d - 1)^J),  t = T/Tc,  d = rho/rhoc
template <const auto& dilute, const auto& dense>
double reduced_transport(double T, double rho) {
  const double t = T / critical_temperature;
  const double d = rho / critical_density;
  return std::sqrt(t) / power_sum<dilute>(1, 1 / t).f *
         std::exp(d * power_sum<dense>(1 / t - 1, d - 1).f);
}

}  // namespace

double viscosity(double T, double rho) {
  using namespace coefficients;
  return viscosity_unit * reduced_transport<viscosity_dilute, viscosity_dense>(T, rho);
}

double conductivity(double T, double rho) {
  using namespace coefficients;
  return conductivity_unit * reduced_transport<conductivity_dilute, conductivity_dense>(T, rho);
}

// IAPWS R1-76(2014)
double surface_tension(double T) {
  const double z = 1 - T / critical_temperature;
  return 0.2358 * std::pow(z, 1.256) * (1 - 0.625 * z);
}

}  // namespace if97

#include "brevan/gas/transport.hpp"

#include <cmath>

#include "brevan/gas/thermodynamics.hpp"

namespace brevan::gas {
namespace {

constexpr double chapman_enskog = 8.44012e-5;  // Pa s, for kg/mol, K and Angstrom
constexpr double eucken = 2.25 * R;            // J/(mol K)
constexpr double negligible = 1e-6;            // a mole fraction, or the weight of a component

// Neufeld, Janzen and Aziz: Omega = A T*^-B + C exp(-D T*) + E exp(-F T*)
double collision_integral(double reduced_temperature) {
  constexpr double A = 1.16145, B = 0.14874, C = 0.52487, D = 0.7732, E = 2.16178, F = 2.43787;
  const double t = reduced_temperature;
  return A * std::pow(t, -B) + C * std::exp(-D * t) + E * std::exp(-F * t);
}

struct Component {
  double x;
  double mmol;
  double value;
  double viscosity;  // or whatever is proportional to it
};

// phi_ij = [1 + (eta_i/eta_j)^(1/2) (M_j/M_i)^(1/4)]^2 / [8 (1 + M_i/M_j)]^(1/2)
double phi(const Component& i, const Component& j) {
  const double root = 1 + std::sqrt(i.viscosity / j.viscosity * std::sqrt(j.mmol / i.mmol));
  return root * root / std::sqrt(8 * (1 + i.mmol / j.mmol));
}

// Wilke's rule: value = sum_i x_i value_i / sum_j x_j phi_ij
double wilke(std::span<const Component> components) {
  double sum = 0;
  for (const Component& i : components) {
    double weight = 0;
    for (const Component& j : components) weight += j.value <= 0 ? 0 : j.x * phi(i, j);
    sum += std::abs(weight) <= negligible ? 0 : i.x * i.value / weight;
  }
  return sum;
}

template <class Describe>
double mixed(const Mixture& mixture, Describe describe) {
  std::array<Component, max_species> components;
  std::size_t count = 0;
  for (std::size_t i = 0; i < mixture.size(); ++i) {
    const double x = mixture.x[i];
    if (x > negligible) components[count++] = describe(x, *mixture.species[i]);
  }
  return wilke({components.data(), count});
}

}  // namespace

// Chapman and Enskog: eta = c sqrt(M T)/(sigma^2 Omega)
double viscosity(double T, const Species& species) {
  if (species.eps == 0 || species.sigma == 0) return 0;
  return chapman_enskog * std::sqrt(species.mmol * T) /
         (species.sigma * species.sigma * collision_integral(T / species.eps));
}

// Eucken: lambda = eta (cv + 2.25 R/M), with cv of the species alone at P and T
double thermcond(double P, double T, const Species& species) {
  const Species* const alone[] = {&species};
  const double x = 1;
  return viscosity(T, species) * (cv_pt(P, T, mix(alone, &x)) + eucken / species.mmol);
}

double eta_t(double T, const Mixture& mixture) {
  return mixed(mixture, [&](double x, const Species& species) {
    const double eta = viscosity(T, species);
    return Component{x, species.mmol, eta, eta};
  });
}

// Wassiljewa, Mason and Saxena: the same rule, with lambda M in the place of the viscosity.
double lambda_pt(double P, double T, const Mixture& mixture) {
  return mixed(mixture, [&](double x, const Species& species) {
    const double lambda = thermcond(P, T, species);
    return Component{x, species.mmol, lambda, lambda * species.mmol};
  });
}

}  // namespace brevan::gas

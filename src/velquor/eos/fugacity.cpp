//   ln phi_i = size_i (Z - 1) - ln(Z - B) + energy_i a/(2 sqrt 2 b RT) ln r
//
// with r = (v + (1 - sqrt 2) b)/(v + (1 + sqrt 2) b), size_i = [d(n b)/dn_i]/b and, as a = RT b D,
// energy_i = [d(n D)/dn_i]/D. For a pure substance both weights are 1.
#include "velquor/eos/fugacity.hpp"

#include <cmath>

#include "velquor/eos/cubic.hpp"

namespace velquor {
namespace {

constexpr double root2_minus_1 = 0.41421356237310003;
constexpr double root2_plus_1 = 2.4142135623731003;
constexpr double twice_root2 = 2.82842712474619;

/// The three terms of ln phi that all components of a phase share.
struct Terms {
  double compression;  ///< Z - 1
  double free_volume;  ///< ln(Z - B)
  double attraction;   ///< a/(2 sqrt 2 b RT) ln r
};

struct Refusals {
  Error below_covolume, bad_logarithm;
};
constexpr Refusals pure_refusals{Error::v_below_covolume, Error::bad_fugacity_logarithm};
constexpr Refusals mixture_refusals{Error::mix_v_below_covolume, Error::mix_bad_fugacity_logarithm};

/// The terms at the volume of the phase; false if they do not exist.
bool terms_at(Parameters parameters, double P, double T, double v, Refusals refusals, Terms& terms,
              Error& ierr) {
  const auto [a, b] = parameters;
  const double r = (v - root2_minus_1 * b) / (v + root2_plus_1 * b);
  if (v < b || r < 0) {
    ierr = v < b ? refusals.below_covolume : refusals.bad_logarithm;
    return false;
  }
  const double RT = R * T;
  terms = {P * v / RT - 1, std::log(P * (v - b) / RT), a / (twice_root2 * b * RT) * std::log(r)};
  return true;
}

/// Solves for v and forms the terms; false if they do not exist.
bool find_terms(Parameters parameters, double P, double T, Phase phase, Refusals refusals,
                double& v, Terms& terms, Error& ierr) {
  calc_v(parameters.a, parameters.b, T, P, phase, v, ierr);
  if (ierr == Error::t_or_p_not_positive) return false;
  return terms_at(parameters, P, T, v, refusals, terms, ierr);
}

/// ln phi of a pure substance.
double pure_ln_phi(const Terms& terms) {
  return terms.compression - terms.free_volume + terms.attraction;
}

}  // namespace

double ln_fugacity_coefficient(Parameters parameters, double P, double T, Phase phase, double& v,
                               Error& ierr) {
  Terms terms;
  if (!find_terms(parameters, P, T, phase, pure_refusals, v, terms, ierr)) return 0;
  return pure_ln_phi(terms);
}

template <std::size_t N>
std::array<PhaseFugacities, N> ln_fugacity_coefficients(Parameters parameters,
                                                        const std::array<double, N>& P, double T) {
  std::array<PhaseFugacities, N> found{};
  const std::array<PhaseVolumes, N> volumes =
      volumes_side_by_side(parameters.a, parameters.b, T, P);
  for (std::size_t j = 0; j < N; ++j) {
    found[j].volumes = volumes[j];
    PerPhase<Error>& ierr = found[j].volumes.ierr;
    if (ierr[0] == Error::t_or_p_not_positive) continue;
    for (std::size_t k = 0; k < found[j].ln_phi.size(); ++k) {
      Terms terms;
      if (terms_at(parameters, P[j], T, volumes[j].v[k], pure_refusals, terms, ierr[k])) {
        found[j].ln_phi[k] = pure_ln_phi(terms);
      }
    }
  }
  return found;
}

template std::array<PhaseFugacities, 1> ln_fugacity_coefficients(Parameters,
                                                                 const std::array<double, 1>&,
                                                                 double);
template std::array<PhaseFugacities, 2> ln_fugacity_coefficients(Parameters,
                                                                 const std::array<double, 2>&,
                                                                 double);

// The innermost step of every mixture equilibrium, and so compiled in one piece.
[[gnu::flatten]] Error fugacity_coefficients(const MixingRule& rule, const Composition& x, double P,
                                             Phase phase, PerComponent& phi) {
  const Mixed mixed = rule.mix(x);
  double v;
  Terms terms;
  Error error;
  if (find_terms(mixed.parameters, P, rule.temperature(), phase, mixture_refusals, v, terms,
                 error)) {
    for (const Component i : components()) {
      const double size = mixed.dQ[i] / mixed.Q - (1 - mixed.dD[i]) / (1 - mixed.D);
      const double energy = mixed.dD[i] / mixed.D;
      phi[i] = std::exp(size * terms.compression - terms.free_volume + energy * terms.attraction);
    }
  }
  return error;
}

double lnfi(const Component& i, const double& P, const double& T, const Phase& phase, double& v,
            Error& ierr) {
  if (!has_place(i)) {
    ierr = Error::bad_input;
    return 0;
  }
  return ln_fugacity_coefficient(component_parameters(i, T), P, T, phase, v, ierr);
}

void calc_fimix(const Composition& x, const double& P, const double& T, const Phase& phase,
                PerComponent& phi, Error& ierr) {
  ierr = fugacity_coefficients(MixingRule(T), x, P, phase, phi);
}

}  // namespace velquor

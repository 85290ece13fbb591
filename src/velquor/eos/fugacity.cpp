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

/// What the terms take the logarithms of: P(v - b)/RT and r.
struct LogarithmArguments {
  double free_volume, attraction;
};

/// The arguments at the volume of the phase; false if the terms do not exist there.
bool logarithm_arguments(const FugacityIsotherm& isotherm, double P, double v, Refusals refusals,
                         LogarithmArguments& arguments, Error& ierr) {
  const auto [a, b] = isotherm.parameters;
  const double r = (v - root2_minus_1 * b) / (v + root2_plus_1 * b);
  if (v < b || r < 0) {
    ierr = v < b ? refusals.below_covolume : refusals.bad_logarithm;
    return false;
  }
  arguments = {P * (v - b) / isotherm.RT, r};
  return true;
}

Terms terms_from(const FugacityIsotherm& isotherm, double P, double v,
                 const LogarithmArguments& arguments) {
  return {P * v / isotherm.RT - 1, std::log(arguments.free_volume),
          isotherm.attraction_weight * std::log(arguments.attraction)};
}

/// The terms at the volume of the phase; false if they do not exist.
bool terms_at(const FugacityIsotherm& isotherm, double P, double v, Refusals refusals, Terms& terms,
              Error& ierr) {
  LogarithmArguments arguments;
  if (!logarithm_arguments(isotherm, P, v, refusals, arguments, ierr)) return false;
  terms = terms_from(isotherm, P, v, arguments);
  return true;
}

/// Solves for v and forms the terms; false if they do not exist.
bool find_terms(Parameters parameters, double P, double T, Phase phase, Refusals refusals,
                double& v, Terms& terms, Error& ierr) {
  calc_v(parameters.a, parameters.b, T, P, phase, v, ierr);
  if (ierr == Error::t_or_p_not_positive) return false;
  return terms_at(FugacityIsotherm(parameters, T), P, v, refusals, terms, ierr);
}

/// ln phi of a pure substance.
double pure_ln_phi(const Terms& terms) {
  return terms.compression - terms.free_volume + terms.attraction;
}

}  // namespace

FugacityIsotherm::FugacityIsotherm(Parameters parameters, double T)
    : parameters(parameters),
      T(T),
      RT(R * T),
      attraction_weight(parameters.a / (twice_root2 * parameters.b * RT)) {}

double ln_fugacity_coefficient(Parameters parameters, double P, double T, Phase phase, double& v,
                               Error& ierr) {
  Terms terms;
  if (!find_terms(parameters, P, T, phase, pure_refusals, v, terms, ierr)) return 0;
  return pure_ln_phi(terms);
}

template <std::size_t N>
PhaseFugacities<N> ln_fugacity_coefficients(const FugacityIsotherm& isotherm,
                                            const std::array<double, N>& P) {
  const auto [a, b] = isotherm.parameters;
  PhaseFugacities<N> found{volumes_side_by_side(a, b, isotherm.T, P)};
  // All arguments first and then all logarithms, one call after another, with few numbers kept
  // waiting across the calls.
  std::array<PerPhase<LogarithmArguments>, N> arguments;
  std::array<PerPhase<bool>, N> exist{};
  for (std::size_t j = 0; j < N; ++j) {
    PhaseVolumes& volumes = found.volumes[j];
    if (volumes.ierr[0] == Error::t_or_p_not_positive) continue;
    for (std::size_t k = 0; k < exist[j].size(); ++k) {
      exist[j][k] = logarithm_arguments(isotherm, P[j], volumes.v[k], pure_refusals,
                                        arguments[j][k], volumes.ierr[k]);
    }
  }
  for (std::size_t j = 0; j < N; ++j) {
    for (std::size_t k = 0; k < exist[j].size(); ++k) {
      if (exist[j][k]) {
        found.ln_phi[j][k] =
            pure_ln_phi(terms_from(isotherm, P[j], found.volumes[j].v[k], arguments[j][k]));
      }
    }
  }
  return found;
}

template PhaseFugacities<1> ln_fugacity_coefficients(const FugacityIsotherm&,
                                                     const std::array<double, 1>&);
template PhaseFugacities<2> ln_fugacity_coefficients(const FugacityIsotherm&,
                                                     const std::array<double, 2>&);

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
  if (ierr = composition_error(x); failed(ierr)) return;
  ierr = fugacity_coefficients(MixingRule(T), x, P, phase, phi);
}

}  // namespace velquor

// The Wong-Sandler mixing rule:
//
//   Q = sum_ij x_i x_j (1 - k_ij) [(b_i - a_i/RT) + (b_j - a_j/RT)]/2
//   D = sum_i x_i a_i/(b_i RT) + gE/(C RT)
//   b = Q/(1 - D),   a = RT b D
#pragma once

#include "velquor/eos/activity.hpp"
#include "velquor/eos/component.hpp"

namespace velquor {

/// C = ln(sqrt 2 - 1)/sqrt 2, for the Peng-Robinson equation.
inline constexpr double wong_sandler_C = -0.623225240140231;

namespace block {

/// The last mixture formed.
struct Mixture {
  PerComponent A, B;  ///< a_i and b_i
  double Q;           ///< [m3/mol]
  double D;
  double GERT;  ///< gE/RT
};
extern Mixture abmix EXPORT_AS(abmix_);

}  // namespace block

/// 1 - k_ij; a component does not interact with itself.
inline double interaction(Component i, Component j) { return i == j ? 1 : 1 - fluid.KIJ(i, j); }

/// The rule at one composition, with the derivatives that the fugacities need.
struct Mixed {
  Parameters parameters;
  double Q, D;
  PerComponent dQ;  ///< d(n^2 Q)/dn_i / n
  PerComponent dD;  ///< d(n D)/dn_i
};

/// The rule at one temperature, for iterations that try many compositions there.
class MixingRule {
 public:
  /// Leaves the components' parameters at T [K] in the blocks `a` and `abmix`.
  explicit MixingRule(double T);

  double temperature() const { return T_; }

  /// Takes x as it stands, normalised or not. Leaves Q, D and GERT in the block `abmix`.
  Mixed mix(const Composition& x) const;

 private:
  double T_;
  Activity activity_;
  PerComponent energy_;  // a_i/(b_i RT)
  PerPair cross_;        // (1 - k_ij) [(b_i - a_i/RT) + (b_j - a_j/RT)]
};

/// a and b of the mixture x at T [K]. A single component gives its own, without the rule.
void calc_abmix(const double& T, const Composition& x, double& am, double& bm)
    EXPORT_AS(calc_abmix_);

inline Parameters mixture_parameters(const Composition& x, double T) {
  Parameters parameters;
  calc_abmix(T, x, parameters.a, parameters.b);
  return parameters;
}

}  // namespace velquor

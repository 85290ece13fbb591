// The activity models, NRTL and van Laar, from which the mixing rule takes its excess Gibbs energy.
#pragma once

#include "velquor/fluid/fluid.hpp"

namespace velquor {

/// The current fluid's model, with what does not depend on the composition worked out.
class Activity {
 public:
  Activity();

  /// gE/RT and ln gamma_i at the composition x. An unknown model writes neither.
  void evaluate(const Composition& x, double& gert, PerComponent& lngamma) const;

 private:
  void nrtl(const Composition& x, double& gert, PerComponent& lngamma) const;

  PerPair G_;  // NRTL: exp(-alpha_ij tau_ij)
};

void calc_gert(const Composition& x, double& gert) EXPORT_AS(calc_gert_);
void calc_lngamma(const Composition& x, PerComponent& lngamma) EXPORT_AS(calc_lngamma_);

}  // namespace velquor

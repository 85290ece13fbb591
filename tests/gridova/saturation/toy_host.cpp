#include "gridova/saturation/toy_host.hpp"

#include "orvalis/gridova.h"
#include "support/text.hpp"

gridova::SaturatedState toy::state(double T, double q) {
  gridova::SaturatedState state{};
  double top = 0;
  for (const auto field : gridova::saturated_fields) {
    state.*field = (top += 1000) + (fluid.tcr - T) * (q == 0 ? -3 : 1);
  }
  state.T = T;
  state.P = fluid.pcr - 1e4 * (fluid.tcr - T);
  return state;
}

void orvalis_mp_allprops_(const char* inputspec, const double* value1, const double* value2,
                          double* P, double* T, double* v, double* d, double* h, double* s,
                          double* u, double*, double*, double*, double* cv, double* cp, double* c,
                          double* alpha, double* beta, double* chi, double* phi, double* ksi,
                          double* psi, double* zeta, double* theta, double* kappa, double* gamma,
                          double* eta, double* lambda, char* errmsg, size_t inputspec_length,
                          size_t errmsg_length) {
  toy::qualities.push_back(*value2);
  const gridova::SaturatedState state = toy::state(*value1, *value2);
  auto field = gridova::saturated_fields.begin();
  for (double* output : {P,    T,   v,   d,   h,   s,    u,     cv,    cp,    c,   alpha,
                         beta, chi, phi, ksi, psi, zeta, theta, kappa, gamma, eta, lambda}) {
    *output = state.**field++;
  }
  const bool refused = support::trimmed(inputspec, inputspec_length) != "Tq" ||
                       *value1 < toy::fluid.tlowfluid || *value1 > toy::fluid.tcr ||
                       (toy::refuses && toy::refuses(*value1));
  support::assign({errmsg, errmsg_length}, refused ? "refused" : ORVALIS_NO_ERRORS);
}

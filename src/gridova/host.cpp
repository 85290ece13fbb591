/*
 * Has the host write the properties of one state straight into the fields of `state`, then turns
 * the text it leaves in `errmsg` into an optional failure.
 */
#include "gridova/host.hpp"

#include "orvalis/gridova.h"
#include "support/abi.hpp"

namespace gridova::host {

MaybeFailure failure_in(const ErrorText& errmsg) {
  if (errmsg == support::no_errors) return std::nullopt;
  return Failure(errmsg.trimmed());
}

MaybeFailure allprops(std::string_view inputspec, double value1, double value2, NodeState& state) {
  static constinit support::HostOperation<decltype(orvalis_mp_allprops_)> operation(
      "orvalis_mp_allprops_");
  // Starts as success, so a call that leaves the field untouched reports no failure.
  ErrorText errmsg(support::no_errors);
  // A `string_view` need not end in a null character, so the lengths of both texts go along as the
  // last arguments.
  required(operation)(inputspec.data(), &value1, &value2, &state.P, &state.T, &state.v, &state.d,
                      &state.h, &state.s, &state.u, &state.q, state.x.data(), state.y.data(),
                      &state.cv, &state.cp, &state.c, &state.alpha, &state.beta, &state.chi,
                      &state.phi, &state.ksi, &state.psi, &state.zeta, &state.theta, &state.kappa,
                      &state.gamma, &state.eta, &state.lambda, errmsg.data(), inputspec.size(),
                      errmsg.size());
  return failure_in(errmsg);
}

}  // namespace gridova::host

/*
 * Wraps the host's property routines, which take their arguments by address and report errors as
 * text, in functions that return values. The host holds the selected fluid, so select_fluid has to
 * come before the other calls. One shared query serves both find_state and state, which differ
 * only in what they make of an error.
 */
#include "mesh_maker/model.hpp"

#include <stdexcept>
#include <string>

#include "orvalis/gridova.h"
#include "support/abi.hpp"
#include "support/text.hpp"

namespace mesh_maker {
namespace {

using Message = support::FixedText<160>;

void throw_if_error(const Message& message) {
  if (message != support::no_errors) throw std::runtime_error(std::string(message.trimmed()));
}

// Returns a result even after an error, so callers test `message` before they use it.
Properties ask(std::string_view pair, double first, double second, Message& message) {
  Properties p{};
  double x[GRIDOVA_MAX_COMPONENTS], y[GRIDOVA_MAX_COMPONENTS];
  // The lengths of the texts follow all other arguments, in the order of the texts.
  orvalis_mp_allprops_(pair.data(), &first, &second, &p.P, &p.T, &p.v, &p.d, &p.h, &p.s, &p.u, &p.q,
                       x, y, &p.cv, &p.cp, &p.c, &p.alpha, &p.beta, &p.chi, &p.phi, &p.ksi, &p.psi,
                       &p.zeta, &p.theta, &p.kappa, &p.gamma, &p.eta, &p.lambda, message.data(),
                       pair.size(), message.size());
  return p;
}

}  // namespace

void select_fluid(std::string_view model, std::string_view fluid) {
  Message message;
  orvalis_mp_init_orvalis_();
  orvalis_mp_setunits_("SI", " ", " ", " ", message.data(), 2, 1, 1, 1, message.size());
  throw_if_error(message);

  // A single component with the whole share makes the fluid pure.
  const int32_t count = 1;
  const double concentration = 1;
  orvalis_mp_setfluid_(model.data(), &count, fluid.data(), &concentration, message.data(),
                       model.size(), fluid.size(), message.size());
  throw_if_error(message);
}

FluidConstants fluid_constants() {
  Message message;
  FluidConstants fluid{};
  orvalis_mp_allinfo_(&fluid.molar_mass, &fluid.t_critical, &fluid.p_critical, &fluid.t_lowest,
                      &fluid.t_highest, message.data(), message.size());
  throw_if_error(message);
  return fluid;
}

std::optional<Properties> find_state(std::string_view pair, double first, double second) {
  Message message;
  const Properties properties = ask(pair, first, second, message);
  // Any error counts as a refusal. The dome layout then treats the state as beyond its pressure
  // limit.
  if (message != support::no_errors) return std::nullopt;
  return properties;
}

Properties state(std::string_view pair, double first, double second) {
  Message message;
  const Properties properties = ask(pair, first, second, message);
  throw_if_error(message);
  return properties;
}

}  // namespace mesh_maker

/*
 * Computes states and transport properties of a pure fluid with libvelquor. select loads the fluid
 * into the library and has to run first, since later calls pass only the constants it returned.
 * solve sends most input pairs through the phase equilibrium, and "Tv_1ph" straight to the
 * equation of state. Both paths work in molar values and end in the same conversion to kilograms.
 * Failures leave as a Refusal.
 */
#include "model.hpp"

#include <cmath>
#include <cstdint>
#include <string>

#include "fluids/fluid_library.hpp"
#include "orvalis/velquor.h"

// libvelquor's equation of state for one component, without any test of the phase.
extern "C" {
// C linkage does not check types, so these must match the library by hand: the component index has
// 16 bits, the error code 32.
void calc_ab_(const int16_t* i, const double* T, double* a, double* b);
double calc_p_(const double* T, const double* v, const double* a, const double* b);
void calc_hsu_(const int16_t* i, const double* T, const double* P, const double* v, const double* a,
               const double* b, double* h, double* s, double* u, int32_t* error);
void calc_cfdprops_(const int16_t* i, const double* T, const double* P, const double* v,
                    const double* a, const double* b, double* cv, double* cp, double* dPdT,
                    double* dPdv, double* d2PdT2, double* d2Pdv2, double* d2PdTdv, double* dcvdT,
                    int32_t* error);
}

namespace orvalis {
namespace {

constexpr double gas_constant = 8.314;  // [J/(mol K)], as libvelquor has it
constexpr double atmosphere = 101325;   // [Pa]
constexpr double dilute_volume = 1e6;   // [m3/kg]

// Two phases are a valid answer, which equilibrium reads from the same code afterwards.
void require_success(int32_t error) {
  if (error == VELQUOR_OK || error == VELQUOR_TWO_PHASE) return;
  throw Refusal("Orvalis: error " + std::to_string(error) + " of the model");
}

/// From the molar values that libvelquor has put into a state.
State per_kilogram(State x, double molar_mass) {
  // Volume is in the denominator of P_v, P_Tv and P_vv, so they are multiplied where v is divided.
  // With 0.018 kg/mol, 0.018 m3/mol becomes 1 m3/kg and P_v shrinks by 0.018. P_T and P_TT hold no
  // volume and stay.
  for (double* const molar : {&x.v, &x.u, &x.h, &x.s, &x.cv, &x.cv_T}) *molar /= molar_mass;
  x.P_v *= molar_mass;
  x.P_Tv *= molar_mass;
  x.P_vv *= molar_mass * molar_mass;
  x.kappa = x.two_phase ? 0 : -1 / (x.v * x.P_v);
  return x;
}

/// `x` holds the two given values. Of two phases, the result has no derivatives.
State equilibrium(const Fluid& fluid, int32_t pair, State x) {
  double cp, liquid[VELQUOR_MAX_COMPONENTS], vapour[VELQUOR_MAX_COMPONENTS];
  int32_t error = VELQUOR_OK;
  x.v *= fluid.molar_mass;
  velquor_mp_velquorprops_(&pair, &x.T, &x.P, &x.v, &x.u, &x.h, &x.s, &x.q, &x.cv, &cp, &x.P_T,
                           &x.P_v, &x.P_TT, &x.P_vv, &x.P_Tv, &x.cv_T, liquid, vapour, &error);
  require_success(error);
  // Set before the conversion, which reads it to choose kappa.
  x.two_phase = error == VELQUOR_TWO_PHASE;
  return per_kilogram(x, fluid.molar_mass);
}

State as_one_phase(const Fluid& fluid, double T, double v) {
  const int16_t component = 1;
  State x{.T = T, .v = v * fluid.molar_mass, .q = 1};
  double a, b, cp;
  int32_t error = VELQUOR_OK;
  calc_ab_(&component, &x.T, &a, &b);
  // Written as a negation so that NaN is refused too. `b` is molar, like x.v by now.
  if (!(T > 0 && x.v > b)) throw Refusal("Orvalis: the state is outside the model");
  x.P = calc_p_(&x.T, &x.v, &a, &b);
  calc_hsu_(&component, &x.T, &x.P, &x.v, &a, &b, &x.h, &x.s, &x.u, &error);
  require_success(error);
  calc_cfdprops_(&component, &x.T, &x.P, &x.v, &a, &b, &x.cv, &cp, &x.P_T, &x.P_v, &x.P_TT, &x.P_vv,
                 &x.P_Tv, &x.cv_T, &error);
  require_success(error);
  return per_kilogram(x, fluid.molar_mass);
}

// A mixture is rebuilt from its saturated liquid and vapour at the same temperature, so a
// two-phase state costs three equilibrium calculations.
State with_derivatives(const Fluid& fluid, const State& x) {
  if (!x.two_phase) return x;
  return mixture(equilibrium(fluid, VELQUOR_TQ, {.T = x.T, .q = 0}),
                 equilibrium(fluid, VELQUOR_TQ, {.T = x.T, .q = 1}), x.q);
}

}  // namespace

Fluid select(std::string_view model, std::string_view name) {
  // Kept whole for the error text, as the suffix is cut off below: "Velquor-smooth-sparse" becomes
  // "Velquor-smooth" with `sparse` set.
  const std::string given(model);
  const bool sparse = model.ends_with("-sparse");
  if (sparse) model.remove_suffix(std::string_view("-sparse").size());
  if (model != "Velquor" && model != "Velquor-smooth") {
    throw Refusal("Orvalis: unknown model " + given);
  }
  auto data = fluids::find(name);
  if (!data || data->components.size() != 1) {
    throw Refusal("Orvalis: unknown pure fluid " + std::string(name));
  }
  // Has to precede fluids::set, which hands the data on.
  if (model == "Velquor-smooth") data->components[0].kappa1 = 0;
  require_success(fluids::set(*data));

  Fluid fluid{};
  fluid.sparse = sparse;
  double v_critical, p_lowest, p_highest;
  int32_t error = VELQUOR_OK;
  fluid.molar_mass = velquor_mp_wmol_();
  velquor_mp_critpoint_(&fluid.t_critical, &fluid.p_critical, &v_critical, &error);
  require_success(error);
  velquor_mp_ptminmax_(&fluid.t_lowest, &fluid.t_highest, &p_lowest, &p_highest, &error);
  require_success(error);
  return fluid;
}

State solve(const Fluid& fluid, std::string_view pair, double first, double second) {
  const auto by = [&](int32_t code, const State& given) {
    return with_derivatives(fluid, equilibrium(fluid, code, given));
  };
  if (pair == "Tv") return by(VELQUOR_TV, {.T = first, .v = second});
  if (pair == "Tq") return by(VELQUOR_TQ, {.T = first, .q = second});
  // Here the pressure comes first, unlike the pairs that start with T.
  if (pair == "PT") return by(VELQUOR_TP, {.T = second, .P = first});
  // No phase test: inside the dome this continues the single phase where "Tv" gives the mixture.
  if (pair == "Tv_1ph") return as_one_phase(fluid, first, second);
  throw Refusal("Orvalis: unknown input pair " + std::string(pair));
}

/// Corresponding states, with M in g/mol and Pc in atmospheres, and Eucken's relation:
///
///     eta = 6.3e-7 (M^3 Pc^4 / Tc)^(1/6) Tr^1.5 / (Tr + 0.8),    lambda = eta (cv + 9 R / 4)
Transport transport(const Fluid& fluid, double T) {
  const double Tr = T / fluid.t_critical;
  const double M = 1e3 * fluid.molar_mass, Pc = fluid.p_critical / atmosphere;
  const double scale = std::pow(M * M * M * Pc * Pc * Pc * Pc / fluid.t_critical, 1.0 / 6);
  // At the critical temperature Tr is 1, which leaves 6.3e-7 / 1.8 = 3.5e-7 times `scale`.
  const double eta = 6.3e-7 * scale * Tr * std::sqrt(Tr) / (Tr + 0.8);
  // Taken at a huge volume, where the gas is nearly ideal, so the result depends on temperature
  // alone.
  const double cv = as_one_phase(fluid, T, dilute_volume).cv;
  // 9 R / 4 is about 18.7 J/(mol K); dividing by the molar mass brings it to the units of cv.
  return {eta, eta * (cv + 2.25 * gas_constant / fluid.molar_mass)};
}

}  // namespace orvalis

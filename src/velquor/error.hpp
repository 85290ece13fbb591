// The library's error codes. orvalis/velquor.h says what each one means.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

#include "orvalis/velquor.h"

namespace velquor {

enum class Error : std::int32_t {
  none = VELQUOR_OK,
  two_phase = VELQUOR_TWO_PHASE,

  mole_fraction_sum = VELQUOR_MOLE_FRACTION_SUM,
  bad_fluid = VELQUOR_BAD_FLUID,
  unknown_pair = VELQUOR_UNKNOWN_PAIR,
  kij_not_bracketed = VELQUOR_KIJ_NOT_BRACKETED,
  kij_not_converged = VELQUOR_KIJ_NOT_CONVERGED,
  bad_input = VELQUOR_BAD_INPUT,

  t_too_high = VELQUOR_T_TOO_HIGH,
  t_too_low = VELQUOR_T_TOO_LOW,
  v_too_low = VELQUOR_V_TOO_LOW,
  p_too_low = VELQUOR_P_TOO_LOW,
  p_too_high = VELQUOR_P_TOO_HIGH,

  tv_v_too_high = VELQUOR_TV_V_TOO_HIGH,
  ts_s_too_high = VELQUOR_TS_S_TOO_HIGH,
  ts_s_too_low = VELQUOR_TS_S_TOO_LOW,
  vp_v_too_low = VELQUOR_VP_V_TOO_LOW,
  vp_v_too_high = VELQUOR_VP_V_TOO_HIGH,
  vu_v_too_high = VELQUOR_VU_V_TOO_HIGH,
  vu_v_too_low = VELQUOR_VU_V_TOO_LOW,
  vu_below_pmin = VELQUOR_VU_BELOW_PMIN,
  vu_above_tmax = VELQUOR_VU_ABOVE_TMAX,
  vu_above_pmax = VELQUOR_VU_ABOVE_PMAX,
  vh_v_too_high = VELQUOR_VH_V_TOO_HIGH,
  vh_v_too_low = VELQUOR_VH_V_TOO_LOW,
  vh_below_pmin = VELQUOR_VH_BELOW_PMIN,
  vh_above_tmax = VELQUOR_VH_ABOVE_TMAX,
  vh_above_pmax = VELQUOR_VH_ABOVE_PMAX,
  vs_v_too_high = VELQUOR_VS_V_TOO_HIGH,
  vs_v_too_low = VELQUOR_VS_V_TOO_LOW,
  vs_below_pmin = VELQUOR_VS_BELOW_PMIN,
  vs_above_tmax = VELQUOR_VS_ABOVE_TMAX,
  vs_above_pmax = VELQUOR_VS_ABOVE_PMAX,
  pu_u_too_low = VELQUOR_PU_U_TOO_LOW,
  pu_u_too_high = VELQUOR_PU_U_TOO_HIGH,
  ph_h_too_low = VELQUOR_PH_H_TOO_LOW,
  ph_h_too_high = VELQUOR_PH_H_TOO_HIGH,
  ps_s_too_low = VELQUOR_PS_S_TOO_LOW,
  ps_s_too_high = VELQUOR_PS_S_TOO_HIGH,
  pq_bad_quality = VELQUOR_PQ_BAD_QUALITY,
  pq_supercritical = VELQUOR_PQ_SUPERCRITICAL,
  tq_bad_quality = VELQUOR_TQ_BAD_QUALITY,
  tq_supercritical = VELQUOR_TQ_SUPERCRITICAL,
  hs_h_too_high = VELQUOR_HS_H_TOO_HIGH,
  hs_h_too_low = VELQUOR_HS_H_TOO_LOW,
  hs_s_too_high = VELQUOR_HS_S_TOO_HIGH,
  hs_s_too_low = VELQUOR_HS_S_TOO_LOW,
  vq_bad_quality = VELQUOR_VQ_BAD_QUALITY,
  vq_v_too_high = VELQUOR_VQ_V_TOO_HIGH,
  vq_v_too_low = VELQUOR_VQ_V_TOO_LOW,
  vq_not_bracketed = VELQUOR_VQ_NOT_BRACKETED,

  newton_not_converged = VELQUOR_NEWTON_NOT_CONVERGED,
  not_bracketed = VELQUOR_NOT_BRACKETED,
  not_converged = VELQUOR_NOT_CONVERGED,
  too_few_sign_changes = VELQUOR_TOO_FEW_SIGN_CHANGES,

  v_below_covolume = VELQUOR_V_BELOW_COVOLUME,
  bad_fugacity_logarithm = VELQUOR_BAD_FUGACITY_LOGARITHM,
  mix_v_below_covolume = VELQUOR_MIX_V_BELOW_COVOLUME,
  mix_bad_fugacity_logarithm = VELQUOR_MIX_BAD_FUGACITY_LOGARITHM,
  p_not_positive = VELQUOR_P_NOT_POSITIVE,
  bad_departure_logarithm = VELQUOR_BAD_DEPARTURE_LOGARITHM,
  mix_p_not_positive = VELQUOR_MIX_P_NOT_POSITIVE,
  mix_bad_departure_logarithm = VELQUOR_MIX_BAD_DEPARTURE_LOGARITHM,
  bad_cosine = VELQUOR_BAD_COSINE,
  t_or_p_not_positive = VELQUOR_T_OR_P_NOT_POSITIVE,

  psat_supercritical = VELQUOR_PSAT_SUPERCRITICAL,
  psat_t_too_low = VELQUOR_PSAT_T_TOO_LOW,
  tsat_supercritical = VELQUOR_TSAT_SUPERCRITICAL,
  bubble_p_unsettled = VELQUOR_BUBBLE_P_UNSETTLED,
  bubble_p_not_converged = VELQUOR_BUBBLE_P_NOT_CONVERGED,
  bubble_p_trivial = VELQUOR_BUBBLE_P_TRIVIAL,
  dew_p_unsettled = VELQUOR_DEW_P_UNSETTLED,
  dew_p_not_converged = VELQUOR_DEW_P_NOT_CONVERGED,
  dew_p_trivial = VELQUOR_DEW_P_TRIVIAL,
  bubble_t_no_start = VELQUOR_BUBBLE_T_NO_START,
  bubble_t_unsettled = VELQUOR_BUBBLE_T_UNSETTLED,
  bubble_t_not_converged = VELQUOR_BUBBLE_T_NOT_CONVERGED,
  bubble_t_trivial = VELQUOR_BUBBLE_T_TRIVIAL,
  dew_t_no_start = VELQUOR_DEW_T_NO_START,
  dew_t_unsettled = VELQUOR_DEW_T_UNSETTLED,
  dew_t_not_converged = VELQUOR_DEW_T_NOT_CONVERGED,
  dew_t_trivial = VELQUOR_DEW_T_TRIVIAL,
  flash_not_converged = VELQUOR_FLASH_NOT_CONVERGED,
  flash_diverged = VELQUOR_FLASH_DIVERGED,

  /// A search closed on a step of its residual and not on a root. An enclosing search can still
  /// steer by that state; a host is told `not_converged`.
  off_target = std::numeric_limits<std::int32_t>::min(),
};

/// Whether the routine that gave this code has left no result to go on with.
constexpr bool failed(Error error) {
  return error != Error::none && error != Error::two_phase && error != Error::off_target;
}

/// What an exported equilibrium routine says of a given temperature or pressure: 502 if it is not
/// finite, 155 if it is not positive.
inline Error number_error(double x) {
  if (!std::isfinite(x)) return Error::bad_input;
  return x > 0 ? Error::none : Error::t_or_p_not_positive;
}

inline Error number_error(double x, double y) {
  const Error error = number_error(x);
  return failed(error) ? error : number_error(y);
}

/// A number, and the code of the routine that looked for it.
struct Result {
  double value = 0;
  Error error = Error::none;
};

}  // namespace velquor

// What bubble and dew points share. At either, a phase of given composition z meets the first trace
// of the other phase, whose composition w is sought: w_i = z_i phi_i(z)/phi_i(w), with sum w_i = 1.
#pragma once

#include "velquor/eos/mixing.hpp"
#include "velquor/error.hpp"

namespace velquor {

/// An iteration on P or T ends when the sum of w is this close to 1.
inline constexpr double sum_tolerance = 1e-6;

/// The limit of every loop of the bubble and dew iterations.
inline constexpr int max_substitutions = 200;

/// One of the four iterations: bubble or dew, on P or on T.
struct Boundary {
  Phase given;  ///< the liquid at a bubble point, the vapour at a dew point
  Error unsettled, not_converged, trivial;

  bool is_bubble() const { return given == Phase::liquid; }
  Phase incipient() const { return is_bubble() ? Phase::vapour : Phase::liquid; }
};

/// Substitutes at one T and P [Pa] until w stops changing. It is left unnormalised.
Error settle(const Boundary& boundary, const MixingRule& rule, double P, const Composition& z,
             Composition& w);

/// The code of an iteration that has converged: it may have found the given phase a second time.
Error judge_solution(const Boundary& boundary, const Composition& z, const Composition& w);

/// What the routines say of a host's given T or P and composition z.
inline Error given_error(double given, const Composition& z) {
  const Error error = number_error(given);
  return failed(error) ? error : composition_error(z);
}

/// The same, and of the sought T or P and the composition w that a substitution starts from.
inline Error start_error(double given, const Composition& z, const Composition& w, double sought) {
  Error error = given_error(given, z);
  if (!failed(error)) error = number_error(sought);
  return failed(error) ? error : start_composition_error(w);
}

}  // namespace velquor

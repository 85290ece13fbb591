// The fit of k_ij: the equation of state shall give an equimolar liquid of the pair, at the pair's
// own temperature and pressure, the excess Gibbs energy that the activity model gives it.
#pragma once

#include "support/abi.hpp"
#include "velquor/error.hpp"

namespace velquor {

/// Fits every pair. ierr is the code of the first that fails; the others are fitted all the same.
void calc_kij(Error& ierr) EXPORT_AS(calc_kij_);

/// Gives the first pair this k; returns the model's gE/RT less the equation's, or 0 on failure.
double k_ij_eqn(const double& k, Error& ierr) EXPORT_AS(k_ij_eqn_);

/// Fits the first pair between k1 and k2. It keeps the k of the last evaluation.
void k_ij_brent(const double& k1, const double& k2, const double& tol, Error& ierr)
    EXPORT_AS(k_ij_brent_);

}  // namespace velquor

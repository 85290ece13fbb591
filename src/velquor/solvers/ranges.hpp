// Tests against the limits of the fluid. T in K, P in Pa, v in m3/mol.
#pragma once

#include "support/abi.hpp"
#include "velquor/error.hpp"

namespace velquor {

Error temperature_error(double T);
Error pressure_error(double P);

/// The two above; they write ierr only on failure.
void checktrange(const double& T, Error& ierr) EXPORT_AS(checktrange_);
void checkprange(const double& P, Error& ierr) EXPORT_AS(checkprange_);

/// vmin = v(T, PMAX) and vmax = v(T, PMIN); one that cannot be found is 0 or infinite and so limits
/// nothing. Only a v below vmin is an error.
void checkvrange(const double& T, const double& v, double& vmin, double& vmax, Error& ierr)
    EXPORT_AS(checkvrange_);

}  // namespace velquor

// Bubble and dew pressures of a mixture. T in K, P in Pa; x is the liquid and y the vapour.
//
// `init_` makes start values by Raoult's law and `coss_` substitutes from the values in hand.
// `calc_` does both and, if that fails, tries again from below the critical temperature.
#pragma once

#include "velquor/error.hpp"
#include "velquor/fluid/fluid.hpp"

namespace velquor {

void calc_bubblep(const double& T, const Composition& x, Composition& y, double& P, Error& ierr)
    EXPORT_AS(calc_bubblep_);
void init_bubblep(const double& T, const Composition& x, Composition& y, double& P, Error& ierr)
    EXPORT_AS(init_bubblep_);
void coss_bubblep(const double& T, const Composition& x, Composition& y, double& P, Error& ierr)
    EXPORT_AS(coss_bubblep_);

/// At TCMIX exactly, `calc_dewp` answers with the critical point and leaves ierr alone.
void calc_dewp(const double& T, const Composition& y, Composition& x, double& P, Error& ierr)
    EXPORT_AS(calc_dewp_);
void init_dewp(const double& T, const Composition& y, Composition& x, double& P, Error& ierr)
    EXPORT_AS(init_dewp_);
void coss_dewp(const double& T, const Composition& y, Composition& x, double& P, Error& ierr)
    EXPORT_AS(coss_dewp_);

}  // namespace velquor

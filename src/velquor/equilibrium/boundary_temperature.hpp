// Bubble and dew temperatures of a mixture. T in K, P in Pa; x is the liquid and y the vapour.
//
// `init_` makes start values with Wilson's ratios and `coss_` substitutes from the values in hand.
// `calc_` does both and, if that fails, tries again from below the critical pressure.
#pragma once

#include "velquor/error.hpp"
#include "velquor/fluid/fluid.hpp"

namespace velquor {

namespace block {

/// What the last `calc_dewt_brent` looked for.
struct DewTarget {
  double PDEWTARGET;
  Composition YDEW, XDEW;
};
extern DewTarget dewpvars EXPORT_AS(dewpvars_);

}  // namespace block

void calc_bubblet(const double& P, const Composition& x, Composition& y, double& T, Error& ierr)
    EXPORT_AS(calc_bubblet_);
void init_bubblet(const double& P, const Composition& x, Composition& y, double& T, Error& ierr)
    EXPORT_AS(init_bubblet_);

/// From a start that is already the bubble point it returns a T that is 0.1 K away.
void coss_bubblet(const double& P, const Composition& x, Composition& y, double& T, Error& ierr)
    EXPORT_AS(coss_bubblet_);

/// At PCMIX exactly, `calc_dewt` answers with the critical point and leaves ierr alone.
void calc_dewt(const double& P, const Composition& y, Composition& x, double& T, Error& ierr)
    EXPORT_AS(calc_dewt_);
void init_dewt(const double& P, const Composition& y, Composition& x, double& T, Error& ierr)
    EXPORT_AS(init_dewt_);
void coss_dewt(const double& P, const Composition& y, Composition& x, double& T, Error& ierr)
    EXPORT_AS(coss_dewt_);

/// The dew temperature of the vapour c3 by Brent's method on the dew pressure; c1 starts the liquid
/// and c2 is not used. At PCMIX exactly, c3 receives c1: pass the mixture in both.
void calc_dewt_brent(const double& P, const Composition& c1, const Composition& c2, Composition& c3,
                     double& T, Error& ierr) EXPORT_AS(calc_dewt_brent_);

/// The dew pressure of YDEW less PDEWTARGET; 0 on failure. XDEW receives the liquid.
double deltadewp(const double& T, Error& ierr) EXPORT_AS(deltadewp_);

}  // namespace velquor

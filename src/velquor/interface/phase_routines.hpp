// The properties of one phase as a host asks for them, with one argument for each. SI molar units.
#pragma once

#include "velquor/error.hpp"
#include "velquor/fluid/fluid.hpp"

namespace velquor::routines {

/// `Substance::solve_at_pressure` of component i, or of the mixture x.
void calc_allprops(const Component& i, const double& T, const double& P, const Phase& phase,
                   double& v, double& h, double& s, double& u, double& cv, double& cp, double& dPdT,
                   double& dPdv, double& d2PdT2, double& d2Pdv2, double& d2PdvdT, double& dcvdT,
                   Error& ierr) EXPORT_AS(calc_allprops_);
void calc_allpropsmix(const double& T, const double& P, const Composition& x, const Phase& phase,
                      double& v, double& h, double& s, double& u, double& cv, double& cp,
                      double& dPdT, double& dPdv, double& d2PdT2, double& d2Pdv2, double& d2PdvdT,
                      double& dcvdT, Error& ierr) EXPORT_AS(calc_allpropsmix_);

/// `Substance::fill_derivatives`; they must follow `calc_hsu` or `calc_hsumix` at the same state.
void calc_cfdprops(const Component& i, const double& T, const double& P, const double& v,
                   const double& a, const double& b, double& cv, double& cp, double& dPdT,
                   double& dPdv, double& d2PdT2, double& d2Pdv2, double& d2PdvdT, double& dcvdT,
                   Error& ierr) EXPORT_AS(calc_cfdprops_);
void calc_cfdpropsmix(const double& T, const double& P, const double& v, const double& am,
                      const double& bm, const Composition& x, double& cv, double& cp, double& dPdT,
                      double& dPdv, double& d2PdT2, double& d2Pdv2, double& d2PdvdT, double& dcvdT,
                      Error& ierr) EXPORT_AS(calc_cfdpropsmix_);

}  // namespace velquor::routines

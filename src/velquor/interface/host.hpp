// The module `velquor`: what a host asks of the current fluid. orvalis/velquor.h gives the units.
#pragma once

#include "velquor/interface/request.hpp"

namespace velquor {

// `code` picks the two slots that are inputs. An unknown code gives `unknown_pair` and leaves the
// slots as they were; `xliq` and `yvap` may be null.
void velquorprops(const std::int32_t& code, VELQUOR_SLOT_PARAMETERS, double* xliq, double* yvap,
                  Error& ierr) EXPORT_AS(velquor_mp_velquorprops_);

// Takes v and u as inputs, through the solver `vu_vap`.
void vu_tarnel(double& T, double& P, double& v, double& u, double& h, double& s, double& q,
               double& cv, double& dPdT, double& dPdv, double& d2PdT2, double& d2Pdv2,
               double& d2PdTdv, double& dcvdT, Error& ierr) EXPORT_AS(velquor_mp_vu_tarnel_);

void critpoint(double& Tc, double& Pc, double& vc, Error& ierr) EXPORT_AS(velquor_mp_critpoint_);

// Copies limits already stored in the block; `ierr` is always `none`.
void ptminmax(double& Tmin, double& Tmax, double& Pmin, double& Pmax, Error& ierr)
    EXPORT_AS(velquor_mp_ptminmax_);

// Mean molar mass [kg/mol].
double wmol() EXPORT_AS(velquor_mp_wmol_);

void velquor_sub() EXPORT_AS(velquor_mp_velquor_sub_);

void vlq_getversion(std::array<std::int32_t, 4>& version) EXPORT_AS(velquor_mp_vlq_getversion_);

}  // namespace velquor

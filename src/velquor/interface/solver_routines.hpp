// The state solvers and their residuals as a host calls them, with one argument for each slot.
#pragma once

#include "velquor/interface/request.hpp"

namespace velquor::routines {

using SlotSolver = Error(VELQUOR_SLOT_PARAMETERS);
using SlotResidual = double(const double& x, SlotSolver* solver, Error& ierr);

SlotSolver tp EXPORT_AS(tp_);
SlotSolver tv EXPORT_AS(tv_);
SlotSolver ts EXPORT_AS(ts_);
SlotSolver vp EXPORT_AS(vp_);
SlotSolver vu EXPORT_AS(vu_);
SlotSolver vh EXPORT_AS(vh_);
SlotSolver vs EXPORT_AS(vs_);
SlotSolver pu EXPORT_AS(pu_);
SlotSolver ph EXPORT_AS(ph_);
SlotSolver ps EXPORT_AS(ps_);
SlotSolver pvfrac EXPORT_AS(pvfrac_);
SlotSolver tvfrac EXPORT_AS(tvfrac_);
SlotSolver hs EXPORT_AS(hs_);
SlotSolver vvfrac EXPORT_AS(vvfrac_);
SlotSolver tp_vap EXPORT_AS(tp_vap_);
SlotSolver tv_vap EXPORT_AS(tv_vap_);

/// This one has no cp.
Error vu_vap(double& T, double& P, double& v, double& u, double& h, double& s, double& q,
             double& cv, double& dPdT, double& dPdv, double& d2PdT2, double& d2Pdv2,
             double& d2PdTdv, double& dcvdT) EXPORT_AS(vu_vap_);

/// `slot_residual` on the blocks `deltavars`, `deltavars1` and `deltavars2`.
SlotResidual delta EXPORT_AS(delta_);
SlotResidual delta1 EXPORT_AS(delta1_);
SlotResidual delta2 EXPORT_AS(delta2_);

/// `brent` on g, which is handed the solver; an end is returned at once if its residual is within
/// the tolerance.
double bracket1(SlotResidual* g, SlotSolver* solver, const double& x1, const double& x2,
                const double& tol, Error& ierr) EXPORT_AS(bracket1_);

}  // namespace velquor::routines

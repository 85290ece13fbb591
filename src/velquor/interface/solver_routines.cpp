/*
 * Gives a host the state solvers with one argument per slot, and lets it run root searches over
 * such solvers. Each named solver only picks its entry of `pairs` and passes the addresses of its
 * arguments to `answer`. The residuals go the other way: they wrap a slot-wise solver so that
 * `slot_residual` can call it on a `State`. Each of them works on its own shared block, which must
 * hold valid slot numbers before the call. `bracket1` joins the two, handing the solver to the
 * residual on every evaluation.
 */
#include "velquor/interface/solver_routines.hpp"

#include "velquor/numerics/brent.hpp"

namespace velquor::routines {
namespace {

// Tests by order alone, so it relies on the slots from T to dcvdT being numbered without gaps.
bool is_slot(Slot slot) { return slot >= Slot::T && slot <= Slot::dcvdT; }

/// A host fills the block itself, and may leave its slot numbers as they are at load: 0.
double residual_on(SearchBlock& block, double x, SlotSolver* solver, Error& ierr) {
  if (!is_slot(block.ISLOT_ITER) || !is_slot(block.ISLOT_FIXED) || !is_slot(block.ISLOT_CMP)) {
    // The 0 returned here is no root. `brent` looks at the code before the value, so it stops
    // instead of accepting it.
    ierr = Error::bad_input;
    return 0;
  }
  const auto solve = [solver](State& s) {
    // The order must match the parameter list. All are doubles, so two swapped slots would still
    // compile.
    return solver(s.T, s.P, s.v, s.u, s.h, s.s, s.q, s.cv, s.cp, s.dPdT, s.dPdv, s.d2PdT2, s.d2Pdv2,
                  s.d2PdTdv, s.dcvdT);
  };
  return slot_residual(block, x, solve, ierr);
}

}  // namespace

Error tp(VELQUOR_SLOT_PARAMETERS) { return answer(pairs::tp, VELQUOR_SLOT_ADDRESSES); }
Error tv(VELQUOR_SLOT_PARAMETERS) { return answer(pairs::tv, VELQUOR_SLOT_ADDRESSES); }
Error ts(VELQUOR_SLOT_PARAMETERS) { return answer(pairs::ts, VELQUOR_SLOT_ADDRESSES); }
Error vp(VELQUOR_SLOT_PARAMETERS) { return answer(pairs::vp, VELQUOR_SLOT_ADDRESSES); }
Error vu(VELQUOR_SLOT_PARAMETERS) { return answer(pairs::vu, VELQUOR_SLOT_ADDRESSES); }
Error vh(VELQUOR_SLOT_PARAMETERS) { return answer(pairs::vh, VELQUOR_SLOT_ADDRESSES); }
Error vs(VELQUOR_SLOT_PARAMETERS) { return answer(pairs::vs, VELQUOR_SLOT_ADDRESSES); }
Error pu(VELQUOR_SLOT_PARAMETERS) { return answer(pairs::pu, VELQUOR_SLOT_ADDRESSES); }
Error ph(VELQUOR_SLOT_PARAMETERS) { return answer(pairs::ph, VELQUOR_SLOT_ADDRESSES); }
Error ps(VELQUOR_SLOT_PARAMETERS) { return answer(pairs::ps, VELQUOR_SLOT_ADDRESSES); }
Error pvfrac(VELQUOR_SLOT_PARAMETERS) { return answer(pairs::pvfrac, VELQUOR_SLOT_ADDRESSES); }
Error tvfrac(VELQUOR_SLOT_PARAMETERS) { return answer(pairs::tvfrac, VELQUOR_SLOT_ADDRESSES); }
Error hs(VELQUOR_SLOT_PARAMETERS) { return answer(pairs::hs, VELQUOR_SLOT_ADDRESSES); }
Error vvfrac(VELQUOR_SLOT_PARAMETERS) { return answer(pairs::vvfrac, VELQUOR_SLOT_ADDRESSES); }
Error tp_vap(VELQUOR_SLOT_PARAMETERS) { return answer(pairs::tp_vap, VELQUOR_SLOT_ADDRESSES); }
Error tv_vap(VELQUOR_SLOT_PARAMETERS) { return answer(pairs::tv_vap, VELQUOR_SLOT_ADDRESSES); }

Error vu_vap(double& T, double& P, double& v, double& u, double& h, double& s, double& q,
             double& cv, double& dPdT, double& dPdv, double& d2PdT2, double& d2Pdv2,
             double& d2PdTdv, double& dcvdT) {
  // The address list names a cp too, so this local takes its place; anything written to it is lost
  // on return.
  double cp = 0;
  return answer(pairs::vu_vap, VELQUOR_SLOT_ADDRESSES);
}

double delta(const double& x, SlotSolver* solver, Error& ierr) {
  return residual_on(block::deltavars, x, solver, ierr);
}

double delta1(const double& x, SlotSolver* solver, Error& ierr) {
  return residual_on(block::deltavars1, x, solver, ierr);
}

double delta2(const double& x, SlotSolver* solver, Error& ierr) {
  return residual_on(block::deltavars2, x, solver, ierr);
}

double bracket1(SlotResidual* g, SlotSolver* solver, const double& x1, const double& x2,
                const double& tol, Error& ierr) {
  // `brent` does not clear ierr, so g has to set it on each call: an old failure left in it would
  // end the search after the first evaluation.
  const auto residual = [&](double x, Error& code) { return g(x, solver, code); };
  return brent(residual, x1, x2, tol, EndTest::within_tolerance, ierr);
}

}  // namespace velquor::routines

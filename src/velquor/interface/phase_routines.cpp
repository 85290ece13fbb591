/*
 * Adapts the one-argument-per-property calls of a host to `Substance`, for a single component or a
 * mixture. Each exported routine checks its component number or composition, then bundles the
 * host's variables into tuples of references. The two helpers work on a local `State` and assign
 * it back through those tuples, so the order of the references must match the order of the
 * `std::tie` lists.
 */
#include "velquor/interface/phase_routines.hpp"

#include <tuple>

#include "velquor/eos/substance.hpp"

namespace velquor::routines {
namespace {

/// The host's variables for v, h, s and u, and for cv to dcvdT.
using Energies = std::tuple<double&, double&, double&, double&>;
using Derivatives =
    std::tuple<double&, double&, double&, double&, double&, double&, double&, double&>;

// Assigning to a tuple of references writes through them, so this changes the host's variables
// although the tuple is passed by value.
void hand_out(const State& s, Derivatives derivatives) {
  derivatives = std::tie(s.cv, s.cp, s.dPdT, s.dPdv, s.d2PdT2, s.d2Pdv2, s.d2PdTdv, s.dcvdT);
}

Error all_properties(Substance substance, Phase phase, State state, Energies energies,
                     Derivatives derivatives) {
  // Loads the host's present values into the local state, so that slots the solver does not reach
  // go back unchanged in the assignment after it.
  std::tie(state.v, state.h, state.s, state.u) = energies;  // a failure leaves some as they were
  const Error error = substance.solve_at_pressure(phase, state);
  energies = std::tie(state.v, state.h, state.s, state.u);
  // The energies are written back even on failure, the derivatives only when there is a result to
  // go on with.
  if (!failed(error)) hand_out(state, derivatives);
  return error;
}

Error derivative_properties(Substance substance, Parameters parameters, State state,
                            Derivatives derivatives) {
  // T, P, v and the two parameters are taken as given; nothing is solved here, so they must
  // already belong together.
  substance.fill_derivatives(parameters, state);
  hand_out(state, derivatives);
  return Error::none;
}

}  // namespace

void calc_allprops(const Component& i, const double& T, const double& P, const Phase& phase,
                   double& v, double& h, double& s, double& u, double& cv, double& cp, double& dPdT,
                   double& dPdv, double& d2PdT2, double& d2Pdv2, double& d2PdvdT, double& dcvdT,
                   Error& ierr) {
  // Tested before a `Substance` is made from i. The limit is the size of the blocks, not the
  // fluid's NCOMP.
  if (!has_place(i)) {
    ierr = Error::bad_input;
    return;
  }
  // `{T, P}` fills the first two members of `State`; the rest start at zero.
  ierr = all_properties(Substance(i), phase, {T, P}, {v, h, s, u},
                        {cv, cp, dPdT, dPdv, d2PdT2, d2Pdv2, d2PdvdT, dcvdT});
}

void calc_allpropsmix(const double& T, const double& P, const Composition& x, const Phase& phase,
                      double& v, double& h, double& s, double& u, double& cv, double& cp,
                      double& dPdT, double& dPdv, double& d2PdT2, double& d2Pdv2, double& d2PdvdT,
                      double& dcvdT, Error& ierr) {
  // Each fraction must lie in [0, 1], but their sum is not tested: 0.5 and 0.4 pass.
  if (ierr = composition_error(x); failed(ierr)) return;
  ierr = all_properties(Substance(x), phase, {T, P}, {v, h, s, u},
                        {cv, cp, dPdT, dPdv, d2PdT2, d2Pdv2, d2PdvdT, dcvdT});
}

void calc_cfdprops(const Component& i, const double& T, const double& P, const double& v,
                   const double& a, const double& b, double& cv, double& cp, double& dPdT,
                   double& dPdv, double& d2PdT2, double& d2Pdv2, double& d2PdvdT, double& dcvdT,
                   Error& ierr) {
  if (!has_place(i)) {
    ierr = Error::bad_input;
    return;
  }
  // `{T, P, v}` relies on these being the first three members of `State`, in this order.
  ierr = derivative_properties(Substance(i), {a, b}, {T, P, v},
                               {cv, cp, dPdT, dPdv, d2PdT2, d2Pdv2, d2PdvdT, dcvdT});
}

void calc_cfdpropsmix(const double& T, const double& P, const double& v, const double& am,
                      const double& bm, const Composition& x, double& cv, double& cp, double& dPdT,
                      double& dPdv, double& d2PdT2, double& d2Pdv2, double& d2PdvdT, double& dcvdT,
                      Error& ierr) {
  if (ierr = composition_error(x); failed(ierr)) return;
  ierr = derivative_properties(Substance(x), {am, bm}, {T, P, v},
                               {cv, cp, dPdT, dPdv, d2PdT2, d2Pdv2, d2PdvdT, dcvdT});
}

}  // namespace velquor::routines

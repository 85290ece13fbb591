// How one input pair is solved through another: vary one slot until a second has its given value.
#pragma once

#include "support/abi.hpp"
#include "velquor/error.hpp"
#include "velquor/fluid/state.hpp"

namespace velquor {

/// Reads the two slots of its input pair, never writes them, and fills the others. It leaves the
/// phases in the block `compositions`. After a failure the other slots mean nothing.
using Solver = Error(State& state);

/// The setup and the last state of a search.
struct SearchBlock {
  double FIXVAL;  ///< the value of the slot ISLOT_FIXED
  double TARGET;  ///< what the slot ISLOT_CMP must reach
  State SLOT;
  Slot ISLOT_ITER, ISLOT_FIXED, ISLOT_CMP;
};

namespace block {

/// Searches nest three deep, and each depth has its block.
extern SearchBlock deltavars EXPORT_AS(deltavars_);    ///< innermost: through `tp`
extern SearchBlock deltavars1 EXPORT_AS(deltavars1_);  ///< through the direct solvers
extern SearchBlock deltavars2 EXPORT_AS(deltavars2_);  ///< outermost: those of `hs`

}  // namespace block

/// TARGET less the compared slot, with x in the varied one; 0 on failure.
template <class Solve>
double slot_residual(SearchBlock& block, double x, Solve solve, Error& ierr) {
  block.SLOT[block.ISLOT_ITER] = x;
  block.SLOT[block.ISLOT_FIXED] = block.FIXVAL;
  ierr = solve(block.SLOT);
  return failed(ierr) ? 0 : block.TARGET - block.SLOT[block.ISLOT_CMP];
}

struct Search {
  Slot vary;
  double from, to;  ///< in either order
  Slot hold, match;
  Solver* through;  ///< takes the pair `vary` and `hold`
};

/// Finds the state that has this state's values in the slots `hold` and `match`, and fills the
/// other slots from the last evaluation. The result is the root, which after a failure is all that
/// `state` receives. The code is `off_target` if this search, or one inside its last evaluation,
/// has closed on a step.
Result search(SearchBlock& block, const Search& plan, State& state);

}  // namespace velquor

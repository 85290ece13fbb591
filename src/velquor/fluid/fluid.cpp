/*
 * Defines the shared fluid and phase-composition blocks, both zeroed before any code runs.
 */
#include "velquor/fluid/fluid.hpp"

namespace velquor {

constinit Fluid fluid{};
constinit PhaseCompositions compositions{};

void reset_compositions() {
  copy_components(fluid.X, compositions.XLIQ);
  copy_components(fluid.X, compositions.YVAP);
}

}  // namespace velquor

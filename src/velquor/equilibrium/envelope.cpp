/*
 * Gives the four saturation points of the whole fluid through one template that runs a boundary
 * routine, or recalls its earlier answer, and then publishes the incipient phase.
 */
#include "velquor/equilibrium/envelope.hpp"

#include "velquor/equilibrium/boundary_pressure.hpp"
#include "velquor/equilibrium/boundary_temperature.hpp"
#include "velquor/equilibrium/memo.hpp"

namespace velquor {
namespace {

using BoundaryRoutine = void(const double& given, const Composition& z, Composition& w,
                             double& sought, Error& ierr);

struct BoundaryPoint {
  Result result;
  Composition incipient;
};

/// The routines fall back on the values in their arguments, so these never depend on earlier calls.
template <BoundaryRoutine routine>
Result find(double given, Composition& incipient) {
  // Each routine has its own instance of the template and so its own memo: equal numbers for T and
  // P cannot be confused.
  static constinit Memo<BoundaryPoint> memo;
  const BoundaryPoint point = memo.recall(given, [&] {
    BoundaryPoint found{{}, fluid.X};
    routine(given, fluid.X, found.incipient, found.result.value, found.result.error);
    return found;
  });
  // The copy is made on a recall too, since another search may have overwritten the shared
  // composition in the meantime.
  copy_components(point.incipient, incipient);
  return point.result;
}

}  // namespace

Result bubble_pressure(double T) { return find<calc_bubblep>(T, compositions.YVAP); }
Result dew_pressure(double T) { return find<calc_dewp>(T, compositions.XLIQ); }
Result bubble_temperature(double P) { return find<calc_bubblet>(P, compositions.YVAP); }
Result dew_temperature(double P) { return find<calc_dewt>(P, compositions.XLIQ); }

}  // namespace velquor

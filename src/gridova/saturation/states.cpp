/*
 * Computes saturated and mixture states from the saturation line and explains why when it can't.
 * Lookups by pressure or temperature stop at the critical value and go through one shared segment
 * search, whose miss is then classified into a failure. The entropies, and the quality derived
 * from them, use the nearest segment instead, so they extrapolate past the ends of the line.
 */
#include "gridova/saturation/states.hpp"

namespace gridova {
namespace {

/// Why the line has no segment for a value.
Failure off_the_line(const SaturationLine& line, const FluidConstants& fluid, Along along,
                     double value) {
  // The order decides the message: before the line, then beyond its last usable record or the
  // critical value. What remains is a gap at a refused record, a line too short, or NaN.
  if (is_below_line(line, along, Phase::vapour, value)) return below_line(along);
  const bool beyond_last = !line.sat.empty() && line.sat.back().is_usable() &&
                           value > line.sat.back().vapour.*field_of(along);
  if (beyond_last || value > critical_value(fluid, along)) return above_line(along);
  return Failure(no_saturation_point);
}

std::optional<Segment> subcritical_segment(const SaturationLine& line, const FluidConstants& fluid,
                                           Along along, Phase phase, double value) {
  const auto upper = find_segment(line, along, value);
  // The critical value itself still passes; anything above it is refused even if the records reach
  // further.
  if (!upper || value > critical_value(fluid, along)) return std::nullopt;
  return Segment(line, *upper, along, phase, value);
}

}  // namespace

MaybeFailure saturated_state(const SaturationLine& line, const FluidConstants& fluid, Along along,
                             double value, Phase phase, SaturatedState& state) {
  const auto segment = subcritical_segment(line, fluid, along, phase, value);
  if (!segment) return off_the_line(line, fluid, along, value);
  for (const SaturatedField field : saturated_fields) state.*field = segment->value(phase, field);
  // Interpolation can round the given pressure or temperature, so the exact input is put back.
  state.*field_of(along) = value;
  return std::nullopt;
}

MaybeFailure mixture_state(const SaturationLine& line, const FluidConstants& fluid, Along along,
                           double value, double q, Point& vs) {
  const auto segment = subcritical_segment(line, fluid, along, Phase::vapour, value);
  if (!segment) return off_the_line(line, fluid, along, value);
  const auto mixed = [&](SaturatedField field) {
    const double liquid = segment->value(Phase::liquid, field);
    // With v of 0.001 for liquid and 0.101 for vapour, q = 0.25 gives 0.026. Both phases use the
    // weight found from the vapour.
    return liquid + q * (segment->value(Phase::vapour, field) - liquid);
  };
  vs = {mixed(&SaturatedState::v), mixed(&SaturatedState::s)};
  return std::nullopt;
}

MaybeFailure saturated_entropies(const SaturationLine& line, double T,
                                 SaturatedEntropies& entropies) {
  const auto upper = nearest_segment(line, T);
  if (!upper) return Failure(no_saturation_point);
  const Segment segment(line, *upper, Along::temperature, Phase::vapour, T);
  entropies = {segment.value(Phase::liquid, &SaturatedState::s),
               segment.value(Phase::vapour, &SaturatedState::s)};
  return std::nullopt;
}

MaybeFailure vapour_quality(const SaturationLine& line, const FluidConstants& fluid, bool two_phase,
                            double T, double s, double& q) {
  // Written as a negation so that a NaN temperature also takes this exit, which doesn't read the
  // line.
  if (!two_phase && !(T < fluid.tcr)) {
    q = 1;
    return std::nullopt;
  }
  SaturatedEntropies saturated{};
  if (auto failure = saturated_entropies(line, T, saturated)) return failure;
  if (two_phase) {
    // Equal entropies would make the division below divide by zero.
    if (saturated.vapour == saturated.liquid) return above_line(Along::temperature);
    q = (s - saturated.liquid) / (saturated.vapour - saturated.liquid);
  } else {
    // The middle of the two entropies parts liquid from vapour: with 1000 and 3000, an s of 2000
    // still counts as liquid and gives 0.
    q = s <= 0.5 * (saturated.liquid + saturated.vapour) ? 0 : 1;
  }
  return std::nullopt;
}

}  // namespace gridova

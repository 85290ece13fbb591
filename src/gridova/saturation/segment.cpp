/*
 * Turns a pressure or temperature into a place between two neighbouring records and blends their
 * fields there. A bisection over the vapour side finds the upper index, the search functions check
 * that both records are usable, and a `Segment` built from that index holds the weight that every
 * later field lookup shares. A `Segment` refers to the records and doesn't copy them, so the line
 * must outlive it and stay unchanged meanwhile.
 */
#include "gridova/saturation/segment.hpp"

#include <algorithm>

#include "support/abi.hpp"

namespace gridova {
namespace {

/// The first record whose vapour is not below the value, by bisection. A refused record keeps its
/// temperature; by pressure it counts as the next usable one.
std::size_t first_not_below(const SaturationLine& line, Along along, double value) {
  const SatPoint* const end = line.sat.data() + line.sat.size();
  const auto is_below = [&](const SatPoint& record) {
    if (along == Along::temperature) return record.vapour.T < value;
    // Bisection needs a predicate that never turns true again after false. Looking ahead to the
    // next usable record keeps that order across refused ones; with none left, the record counts
    // as not below.
    const SatPoint* const usable =
        std::find_if(&record, end, [](const SatPoint& r) { return r.is_usable(); });
    return usable != end && usable->vapour.P < value;
  };
  return std::partition_point(line.sat.data(), end, is_below) - line.sat.data();
}

// Needs `upper` of at least 1, which both callers ensure by raising the index.
bool is_usable(const SaturationLine& line, std::size_t upper) {
  return upper < line.sat.size() && line.sat[upper - 1].is_usable() && line.sat[upper].is_usable();
}

}  // namespace

Segment::Segment(const SaturationLine& line, std::size_t upper, Along along, Phase phase,
                 double value)
    : lower_(line.sat[upper - 1]), upper_(line.sat[upper]) {
  const double from = state_of(lower_, phase).*field_of(along);
  const double to = state_of(upper_, phase).*field_of(along);
  // Pressures 2e5 and 3e5 with value 2.25e5 give weight 0.25. A value outside the two gives a
  // weight below 0 or above 1, which extrapolates.
  weight_ = (value - from) / (to - from);
}

double Segment::value(Phase phase, SaturatedField field) const {
  const double from = state_of(lower_, phase).*field;
  const double to = state_of(upper_, phase).*field;
  // Exactly on a record its own number is returned, even if the other end is undefined. In
  // between, an undefined end must be caught, or its marker would be blended into an
  // ordinary-looking number.
  if (weight_ == 0) return from;
  if (weight_ == 1) return to;
  if (from == support::undefined || to == support::undefined) return support::undefined;
  return (1 - weight_) * from + weight_ * to;
}

std::optional<std::size_t> find_segment(const SaturationLine& line, Along along, double value) {
  const std::size_t upper = std::max<std::size_t>(first_not_below(line, along, value), 1);
  // The second test refuses a value before the first record, whose index was raised from 0 to 1,
  // and also NaN. A value past the last record gives an index equal to the size, which `is_usable`
  // refuses.
  if (!is_usable(line, upper) || !(line.sat[upper - 1].vapour.*field_of(along) <= value)) return {};
  return upper;
}

std::optional<std::size_t> nearest_segment(const SaturationLine& line, double T) {
  // With fewer than two records the upper bound of the clamp would fall below its lower bound, or
  // wrap round for an empty line.
  if (line.sat.size() < 2) return {};
  const std::size_t upper =
      std::clamp<std::size_t>(first_not_below(line, Along::temperature, T), 1, line.sat.size() - 1);
  if (!is_usable(line, upper)) return {};
  return upper;
}

bool is_below_line(const SaturationLine& line, Along along, Phase phase, double value) {
  return !line.sat.empty() && value < state_of(line.sat.front(), phase).*field_of(along);
}

Failure below_line(Along along) {
  return Failure(saturation_error, along == Along::pressure ? "P out of range, P < Pmin..."
                                                            : "T out of range, T < Tmin...");
}

Failure above_line(Along along) {
  return Failure(saturation_error, along == Along::pressure ? "P > Pcr" : "T > Tcr",
                 " while saturation conditions requested...");
}

}  // namespace gridova

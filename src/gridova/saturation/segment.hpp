// Finds the two records of the saturation line between which a pressure or a temperature lies.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "gridova/failure.hpp"
#include "gridova/saturation/line.hpp"

namespace gridova {

enum class Along { pressure, temperature };
enum class Phase { liquid, vapour };

using SaturatedField = double SaturatedState::*;

inline constexpr std::string_view no_saturation_point =
    "Error Gridova: index saturation point not found...";
inline constexpr std::string_view saturation_error = "Gridova: error saturation data calculation, ";

constexpr SaturatedField field_of(Along along) {
  return along == Along::pressure ? &SaturatedState::P : &SaturatedState::T;
}

constexpr const SaturatedState& state_of(const SatPoint& record, Phase phase) {
  return phase == Phase::liquid ? record.liquid : record.vapour;
}

constexpr double critical_value(const FluidConstants& fluid, Along along) {
  return along == Along::pressure ? fluid.pcr : fluid.tcr;
}

/// A place between two neighbouring records.
class Segment {
 public:
  /// Where the pressure or temperature of a phase has this value, between `upper - 1` and `upper`.
  Segment(const SaturationLine& line, std::size_t upper, Along along, Phase phase, double value);

  /// A field of a phase at this place; undefined if it is undefined at either end.
  double value(Phase phase, SaturatedField field) const;

 private:
  const SatPoint& lower_;
  const SatPoint& upper_;
  double weight_;  // of the upper record
};

/// The index of the upper of two usable records whose vapour encloses the value, ends included.
std::optional<std::size_t> find_segment(const SaturationLine& line, Along along, double value);

/// The same at any temperature: beyond the line, its first or last segment.
std::optional<std::size_t> nearest_segment(const SaturationLine& line, double T);

/// Whether the value lies before the first record.
bool is_below_line(const SaturationLine& line, Along along, Phase phase, double value);

/// The failures for a value before the first record, and beyond the critical point.
Failure below_line(Along along);
Failure above_line(Along along);

}  // namespace gridova

/*
 * Finds saturation values at one pressure or temperature. Both saturation_value and
 * saturation_property first compare the value with the lower end of the line and with the critical
 * point, since each region has its own answer or failure text. Between them the result comes from
 * a Segment of the line; at the critical point it comes from the fluid's constants or the last
 * record. An empty MaybeFailure means success, and only then has the result been written.
 */
#include "gridova/saturation/queries.hpp"

#include <cmath>

namespace gridova {
namespace {

constexpr double critical_tolerance = 1e-4;  // relative

constexpr Along other(Along along) {
  return along == Along::pressure ? Along::temperature : Along::pressure;
}

constexpr std::string_view letter(Along along) { return along == Along::pressure ? "p" : "t"; }

Failure unsupported(std::string_view what, std::string_view text) {
  return Failure(saturation_error, what, " \"", text, "\" not supported...");
}

/// Null for a name that is none of the outputs.
SaturatedField output_field(Along along, std::string_view name) {
  // The input's own letter is not matched, so asking for "p" along pressure gives null.
  if (name == letter(other(along))) return field_of(other(along));
  if (name == "v") return &SaturatedState::v;
  if (name == "h") return &SaturatedState::h;
  if (name == "s") return &SaturatedState::s;
  if (name == "u") return &SaturatedState::u;
  return nullptr;
}

MaybeFailure property_below_critical(const SaturationLine& line, Along along, Phase phase,
                                     std::string_view output, double value, double& result) {
  // The segment is sought before the name is checked, so a value without a segment gives that
  // failure even if the output name is unknown too.
  const auto upper = find_open_segment(line, along, value);
  if (!upper) return Failure(no_saturation_point);
  const SaturatedField field = output_field(along, output);
  if (!field) return unsupported("output spec", output);
  result = Segment(line, *upper, along, phase, value).value(phase, field);
  return std::nullopt;
}

MaybeFailure property_at_critical(const SaturationLine& line, const FluidConstants& fluid,
                                  Along along, Phase phase, std::string_view output,
                                  double& result) {
  const SaturatedField field = output_field(along, output);
  if (!field) return unsupported("output spec", output);
  // The other of pressure and temperature comes from the fluid's constants, so it needs no usable
  // last record.
  if (field == field_of(other(along))) {
    result = critical_value(fluid, other(along));
  } else {
    if (line.sat.empty() || !line.sat.back().is_usable()) return Failure(no_saturation_point);
    result = state_of(line.sat.back(), phase).*field;
  }
  return std::nullopt;
}

}  // namespace

MaybeFailure saturation_value(const SaturationLine& line, const FluidConstants& fluid, Along along,
                              double value, double& result) {
  const bool by_pressure = along == Along::pressure;
  if (is_below_line(line, along, Phase::vapour, value)) {
    return Failure(by_pressure ? "Gridova: error Tsat calculation, P out of range, P < Pmin..."
                               : "Gridova: error Psat calculation, T out of range, T < Tmin...");
  }
  if (value > critical_value(fluid, along)) {
    return Failure(by_pressure ? "Gridova: error Tsat calculation, P > Pcr"
                               : "Gridova: error Psat calculation, T > Tcr",
                   " while saturation conditions are requested...");
  }
  // The critical value itself is answered from the constants, without a segment.
  if (value == critical_value(fluid, along)) {
    result = critical_value(fluid, other(along));
    return std::nullopt;
  }
  const auto upper = find_segment(line, along, value);
  if (!upper) return Failure(no_saturation_point);
  const Segment segment(line, *upper, along, Phase::vapour, value);
  result = segment.value(Phase::vapour, field_of(other(along)));
  return std::nullopt;
}

std::optional<std::size_t> find_open_segment(const SaturationLine& line, Along along,
                                             double value) {
  const auto upper = find_segment(line, along, value);
  // The front record is read only once a segment has been found. A value equal to its vapour value
  // counts as off the line.
  if (upper && value == line.sat.front().vapour.*field_of(along)) return std::nullopt;
  return upper;
}

MaybeFailure saturation_property(const SaturationLine& line, const FluidConstants& fluid,
                                 std::string_view input, std::string_view output,
                                 std::string_view phase, double value, double& result) {
  if (input != "p" && input != "t") return unsupported("input spec", input);
  if (phase != "L" && phase != "V") return unsupported("sat state", phase);
  const Along along = input == "p" ? Along::pressure : Along::temperature;
  const Phase side = phase == "L" ? Phase::liquid : Phase::vapour;
  const double critical = critical_value(fluid, along);

  if (is_below_line(line, along, side, value)) return below_line(along);
  // The negated test sends what is not a number this way and not to the critical branch.
  if (!(value >= critical))
    return property_below_critical(line, along, side, output, value, result);
  // The margin is relative: with a critical temperature of 500 K, 500.04 gives 8e-5 and passes,
  // while 500.06 gives 1.2e-4 and is refused. In saturation_value there is no such margin.
  if (!((value - critical) / critical < critical_tolerance)) return above_line(along);
  return property_at_critical(line, fluid, along, side, output, result);
}

}  // namespace gridova

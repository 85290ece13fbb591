// How near two values of a property must be. The equations of neighbouring regions do not meet
// exactly, so a value just across a boundary may still be given to the region on this side.
#pragma once

#include <cmath>

namespace brevan::steam {

inline constexpr double energy_margin = 0.2;      // kJ/kg
inline constexpr double entropy_margin = 0.0002;  // kJ/(kg K)
inline constexpr double volume_margin = 5;        // ten-thousandths of the volume

/// Covers the values whose excess over a boundary is below a width, or at most that.
struct Margin {
  double width;
  bool inclusive;
  bool relative;  ///< the excess is in ten-thousandths of the mean of the two values

  bool covers(double y, double boundary) const {
    const double excess = relative ? 20000 * (y - boundary) / std::abs(y + boundary) : y - boundary;
    return inclusive ? excess <= width : excess < width;
  }

  /// Whether each value covers the other. A NaN agrees with nothing.
  bool agree(double a, double b) const { return covers(a, b) && covers(b, a); }
};

constexpr Margin below(double width) { return {width, false, false}; }
constexpr Margin up_to(double width) { return {width, true, false}; }
constexpr Margin relative(Margin margin) { return {margin.width, margin.inclusive, true}; }

// By how much a result may miss a given value. A search can end in the gap between two regions.
inline constexpr Margin energy_miss = up_to(0.4);      // kJ/kg
inline constexpr Margin entropy_miss = up_to(0.0006);  // kJ/(kg K)
inline constexpr Margin volume_miss = relative(up_to(volume_margin));
inline constexpr Margin pressure_miss = relative(up_to(5));  // ten-thousandths

}  // namespace brevan::steam

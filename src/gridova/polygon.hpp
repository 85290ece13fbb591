// Whether a polygon holds a point. A polygon is a count and a function from index to corner.
#pragma once

#include <cstddef>
#include <limits>

#include "gridova/point.hpp"

namespace gridova {

/// The values are those that a host receives.
enum class Location { outside = -1, boundary = 0, inside = 1 };

/// A convex polygon of either orientation holds a point that lies on the same side of all edges.
/// An edge that passes through the point, within rounding, does not count.
template <class CornerAt>
bool convex_polygon_holds(std::size_t count, CornerAt corner_at, Point point) {
  constexpr double negligible = std::numeric_limits<double>::epsilon();
  bool left_of_some = false;
  bool right_of_some = false;
  for (std::size_t i = 0; i < count; ++i) {
    const Point from = corner_at(i);
    const Point to = corner_at(i + 1 < count ? i + 1 : 0);
    const double cross =
        (point.y - from.y) * (to.x - from.x) - (point.x - from.x) * (to.y - from.y);
    // What is not a number counts for both sides, so no polygon holds it.
    left_of_some |= !(cross < negligible);
    right_of_some |= !(cross > -negligible);
    if (left_of_some && right_of_some) return false;
  }
  return true;
}

/// Any polygon holds a point if the ray straight up from it crosses an odd number of edges.
template <class CornerAt>
Location locate_in_polygon(std::size_t count, CornerAt corner_at, Point point) {
  const auto relative = [&](std::size_t i) {
    const Point corner = corner_at(i);
    return Point{corner.x - point.x, corner.y - point.y};
  };
  bool inside = false;
  Point to = count > 0 ? relative(count - 1) : Point{};
  for (std::size_t i = 0; i < count; ++i) {
    const Point from = to;
    to = relative(i);
    if ((from.x < 0) == (to.x < 0) || (from.y < 0 && to.y < 0)) continue;
    if (from.y >= 0 && to.y >= 0) {
      inside = !inside;
      continue;
    }
    const double height = (from.y * to.x - from.x * to.y) / (to.x - from.x);
    if (height == 0) return Location::boundary;
    if (height > 0) inside = !inside;
  }
  return inside ? Location::inside : Location::outside;
}

}  // namespace gridova

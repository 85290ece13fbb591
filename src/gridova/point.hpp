// Positions in a plane.
#pragma once

namespace gridova {

/// A position in the mesh plane or in a unit square, or the two values of an input pair.
struct Point {
  double x = 0;
  double y = 0;
};

constexpr double squared_distance(Point a, Point b) {
  return (a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y);
}

}  // namespace gridova

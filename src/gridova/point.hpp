// Positions in a plane.
#pragma once

namespace gridova {

/// A position in the mesh plane or in a unit square, or the two values of an input pair.
struct Point {
  double x = 0;
  double y = 0;
};

}  // namespace gridova

// The places of a zone's nodes in the unit squares of the input pairs.
#pragma once

#include <cstddef>
#include <vector>

#include "gridova/pair.hpp"
#include "gridova/point.hpp"

namespace gridova {

/// Coordinates that someone else owns, in any layout.
struct PlanesView {
  const double* coordinates;
  std::size_t plane_count;  ///< the first so many pairs have a plane
  std::size_t node_count;
  std::size_t plane_stride;
  std::size_t node_stride;
  std::size_t axis_stride;

  Point at(Pair pair, std::size_t node) const {
    const double* const x = coordinates + index_of(pair) * plane_stride + node * node_stride;
    return {x[0], x[axis_stride]};
  }
};

/// Each plane lies together, so that the requests of one pair touch little memory.
class Planes {
 public:
  Planes() = default;

  /// Two phases have no plane for "pt": all their states of one temperature would coincide.
  Planes(bool two_phase, std::size_t node_count)
      : plane_count_(two_phase ? pair_count - 1 : pair_count),
        node_count_(node_count),
        coordinates_(2 * plane_count_ * node_count) {}

  std::size_t plane_count() const { return plane_count_; }
  Point at(Pair pair, std::size_t node) const { return view().at(pair, node); }

  void set(Pair pair, std::size_t node, Point position) {
    coordinate(index_of(pair), node, 0) = position.x;
    coordinate(index_of(pair), node, 1) = position.y;
  }

  double& coordinate(std::size_t plane, std::size_t node, std::size_t axis) {
    return coordinates_[offset(plane, node) + axis];
  }
  const double& coordinate(std::size_t plane, std::size_t node, std::size_t axis) const {
    return coordinates_[offset(plane, node) + axis];
  }

  PlanesView view() const {
    return {coordinates_.data(), plane_count_, node_count_, 2 * node_count_, 2, 1};
  }

 private:
  std::size_t offset(std::size_t plane, std::size_t node) const {
    return 2 * (plane * node_count_ + node);
  }

  std::size_t plane_count_ = 0;
  std::size_t node_count_ = 0;
  std::vector<double> coordinates_;
};

}  // namespace gridova

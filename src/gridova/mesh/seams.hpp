// Where the zones of a mesh meet. A mesh may place each node of the saturation line a hair inside
// its own zone, so that its state has the zone's phase; neighbouring zones then leave a thin band
// between their rims that no element holds, and the saturated states lie in it.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "gridova/mesh/cell_search.hpp"

namespace gridova {

/// Two edges of the rims of two zones that face each other, a hair apart, in the unit square of a
/// pair, and what lies between them.
struct SeamBand {
  std::array<std::size_t, 2> zones;
  std::array<std::size_t, 2> elements;  ///< of each zone, the one whose edge faces the other
  std::array<Point, 4> corners;         ///< the ends of the first zone's edge, then the other's

  /// Whether the position lies in the band: within the hull of its four corners.
  bool holds(Point position) const;
  /// The squared distance from a position to the edge of a zone of the band.
  double squared_distance_to_edge(std::size_t side, Point position) const;
};

/// The bands of each pair's plane, by `index_of(pair)`.
using Seams = std::array<std::vector<SeamBand>, pair_count>;

struct SeamZone {
  SearchZone zone;
  std::size_t element_count;
};

Seams find_seams(std::span<const SeamZone> zones);

/// The element beside a band that holds the position, in the first of the zones that has one, and
/// of these the one whose edge lies nearest.
struct SeamCell {
  std::size_t zone;
  std::size_t element;
};

std::optional<SeamCell> find_cell_in_seam(const Seams& seams, std::span<const std::size_t> zones,
                                          Pair pair, Point position);

}  // namespace gridova

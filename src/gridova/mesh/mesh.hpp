// The triangle mesh of a table.
//
// The lists hold numbers and offsets counted from 1, as the files do. Functions take and return
// indices counted from 0.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "gridova/point.hpp"

namespace gridova {

inline constexpr std::int32_t corner_count = 3;

/// Where the corners of an element begin in `e2n`.
constexpr std::int64_t corner_offset(std::size_t element) {
  return 1 + corner_count * static_cast<std::int64_t>(element);
}

/// Which nodes and elements touch: a view of the four lists of a zone.
struct Connectivity {
  const std::int32_t* ie2n;
  const std::int32_t* e2n;
  const std::int32_t* in2e;
  const std::int32_t* n2e;

  std::array<std::size_t, corner_count> corners(std::size_t element) const {
    const std::int32_t* const numbers = e2n + (ie2n[element] - 1);
    return {index(numbers[0]), index(numbers[1]), index(numbers[2])};
  }

  std::size_t count_around(std::size_t node) const { return in2e[node + 1] - in2e[node]; }

  /// The k-th element around a node.
  std::size_t element_around(std::size_t node, std::size_t k) const {
    return index(n2e[index(in2e[node]) + k]);
  }

 private:
  static std::size_t index(std::int32_t number) { return static_cast<std::size_t>(number - 1); }
};

/// value = slope * coordinate + offset
struct AxisMap {
  double slope = 0;
  double offset = 0;

  double value(double coordinate) const { return slope * coordinate + offset; }
  double coordinate(double value) const { return (value - offset) / slope; }
};

struct MeshZone {
  std::int32_t nel = 0;   ///< number of elements (triangles)
  std::int32_t nnod = 0;  ///< number of nodes
  std::int32_t id = 0;
  std::vector<std::int32_t> ie2n;  ///< nel + 1 offsets into `e2n`
  std::vector<std::int32_t> e2n;   ///< the corners of each element
  std::vector<std::int32_t> in2e;  ///< nnod + 1 offsets into `n2e`
  std::vector<std::int32_t> n2e;   ///< the elements around each node
  std::vector<Point> xy;           ///< the nodes in the mesh plane
  std::vector<Point> xc;           ///< by element, the point whose nearest nodes are fitted
  AxisMap xmap;                    ///< from x to log10 v
  AxisMap ymap;                    ///< from y to T

  Connectivity connectivity() const { return {ie2n.data(), e2n.data(), in2e.data(), n2e.data()}; }
};

using Mesh = std::vector<MeshZone>;

/// Whether the four lists fit the two counts, and every offset and number lies in its range. Only
/// then may a zone be searched.
bool has_sound_lists(const MeshZone& zone);

}  // namespace gridova

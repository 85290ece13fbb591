// The nodes of a plane sorted into the cells of a regular grid, to find the nearest node of a
// position in a few steps where a tree would take many. Built once with the table.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "gridova/pair.hpp"
#include "gridova/point.hpp"

namespace gridova {

class NodeGrid {
 public:
  NodeGrid() = default;
  /// Over the positions of the nodes, by node index.
  explicit NodeGrid(std::span<const Point> nodes);

  /// The index of the node nearest to a position, by the same squared distance as the trees
  /// compute. None when another node lies just as near, or when the nearest may lie further out
  /// than the grid looks: a tree then has the answer.
  std::optional<std::size_t> nearest(Point position) const;

 private:
  struct Entry {
    Point at;
    std::int32_t index;
  };

  /// The column or row at so many widths of a cell from the origin, within the grid.
  static std::int32_t clamped(double cells, std::int32_t count);

  Point origin_;
  Point width_;      ///< of a cell
  Point per_width_;  ///< 1 / width_
  Point width2_;     ///< width_ squared
  std::int32_t columns_ = 0;
  std::int32_t rows_ = 0;
  /// The index of a cell in `first_`, which has empty cells around the grid: as many as a search
  /// looks beyond the cell of a position, so that it needs no test of the grid's bounds.
  std::int32_t cell_at(std::int32_t column, std::int32_t row) const;

  std::vector<std::int32_t> first_;  ///< by cell, row after row, and one past the last
  std::vector<Entry> entries_;       ///< the nodes of each cell, cell after cell
};

/// By `index_of(pair)`; empty for a pair without a plane.
using PairGrids = std::array<NodeGrid, pair_count>;

}  // namespace gridova

/*
 * Splits the cells of a lattice into two triangles each, keeps those that the caller's predicate
 * accepts and numbers their nodes to form a zone. Cut gathers the triangles and marks the whole
 * cells first, because the search for a triangle's fit block may reach cells visited after it.
 * Nodes become points through the caller's `place`, while fit centres and the unit come from the
 * lattice's own values, without any shift.
 */
#include "mesh_maker/lattice.hpp"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <stdexcept>
#include <utility>

namespace mesh_maker {
namespace {

/// How many cells away from a triangle its block may begin.
constexpr int block_reach = 8;

// Both halves run counterclockwise and start in the cell's lower row. mean_size relies on that for
// the row but takes the least column, since {se, ne, nw} starts at the right.
std::array<Corners, 2> halves(const Lattice& lattice, Site cell) {
  const int i = cell.column, j = cell.row;
  const Site sw{i, j}, se{i + 1, j}, nw{i, j + 1}, ne{i + 1, j + 1};
  if (i < lattice.ridge) return {{{sw, se, ne}, {sw, ne, nw}}};
  return {{{sw, se, nw}, {se, ne, nw}}};
}

/// The triangles of one zone, and the cells of which it has both halves.
class Cut {
 public:
  Cut(const Lattice& lattice, const std::function<bool(const Corners&)>& belongs)
      : columns_(static_cast<int>(lattice.log_v.size()) - 1),
        rows_(static_cast<int>(lattice.T.size()) - 1) {
    for (int row = 0; row < rows_; ++row) {
      for (int column = 0; column < columns_; ++column) {
        const std::size_t before = triangles_.size();
        for (const Corners& half : halves(lattice, {column, row})) {
          if (belongs(half)) triangles_.push_back(half);
        }
        // One flag per cell, in the row order by which is_whole_square indexes them.
        whole_.push_back(triangles_.size() == before + 2);
      }
    }
  }

  const std::vector<Corners>& triangles() const { return triangles_; }

  /// The first cell of the nearest square of `side` whole cells.
  Site nearest_square(const Corners& triangle, int side) const {
    // The centroid, in cells. For the half (0,0), (1,0), (1,1) it is (2/3, 1/3); with a side of 1,
    // its own cell, centred on (0.5, 0.5), is the nearest if whole.
    const double column = (triangle[0].column + triangle[1].column + triangle[2].column) / 3.0;
    const double row = (triangle[0].row + triangle[1].row + triangle[2].row) / 3.0;
    std::optional<Site> nearest;
    double least = INFINITY;
    for (int j = triangle[0].row - block_reach; j <= triangle[0].row + block_reach; ++j) {
      for (int i = triangle[0].column - block_reach; i <= triangle[0].column + block_reach; ++i) {
        const double across = i + side / 2.0 - column, up = j + side / 2.0 - row;
        const double distance = across * across + up * up;
        // On a tie the square found first stays: the lower one, then the one further left.
        if (distance >= least || !is_whole_square({i, j}, side)) continue;
        nearest = {i, j};
        least = distance;
      }
    }
    if (!nearest) throw std::invalid_argument("mesh maker: a zone is too narrow for its block");
    return *nearest;
  }

 private:
  bool is_whole_square(Site first, int side) const {
    // The search window may run over the lattice's edge, so the bounds are tested before any flag
    // is read.
    if (first.column < 0 || first.column + side > columns_) return false;
    if (first.row < 0 || first.row + side > rows_) return false;
    for (int row = first.row; row < first.row + side; ++row) {
      for (int column = first.column; column < first.column + side; ++column) {
        if (!whole_[row * columns_ + column]) return false;
      }
    }
    return true;
  }

  int columns_, rows_;  // of cells
  std::vector<Corners> triangles_;
  std::vector<bool> whole_;
};

Point centre_of_square(const Lattice& lattice, Site first, int side) {
  // Halfway between opposite corners, which need not be a node: columns at 0, 1 and 3 with a side
  // of 2 give 1.5.
  const Point low = lattice.point(first);
  const Point high = lattice.point({first.column + side, first.row + side});
  return {(low.log_v + high.log_v) / 2, (low.T + high.T) / 2};
}

/// The geometric mean of the triangles' widths, and of their heights.
Point mean_size(const Lattice& lattice, const std::vector<Corners>& triangles) {
  double log_width = 0, log_height = 0;
  for (const Corners& corners : triangles) {
    const int column = std::min({corners[0].column, corners[1].column, corners[2].column});
    const int row = corners[0].row;
    log_width += std::log(lattice.log_v[column + 1] - lattice.log_v[column]);
    log_height += std::log(lattice.T[row + 1] - lattice.T[row]);
  }
  const auto count = static_cast<double>(triangles.size());
  return {std::exp(log_width / count), std::exp(log_height / count)};
}

}  // namespace

Zone cut_zone(const Lattice& lattice, Block block,
              const std::function<bool(const Corners&)>& belongs,
              const std::function<Point(Site)>& place) {
  const Cut cut(lattice, belongs);
  Zone zone{.nodes = {}, .triangles = {}, .unit = mean_size(lattice, cut.triangles())};

  std::map<std::pair<int, int>, int> numbers;
  const auto number_of = [&](Site node) {
    // The size is read before the insertion, so a new node's number equals its index in
    // zone.nodes.
    const auto [entry, is_new] =
        numbers.try_emplace({node.row, node.column}, static_cast<int>(numbers.size()));
    if (is_new) zone.nodes.push_back(place(node));
    return entry->second;
  };

  // From nodes to cells: a block of 4 by 4 nodes spans 3 cells.
  const int side = static_cast<int>(block) - 1;
  for (const Corners& corners : cut.triangles()) {
    zone.triangles.push_back({{number_of(corners[0]), number_of(corners[1]), number_of(corners[2])},
                              centre_of_square(lattice, cut.nearest_square(corners, side), side)});
  }
  return zone;
}

}  // namespace mesh_maker

// Cuts a zone out of a lattice whose cells are each split into two triangles.
#pragma once

#include <array>
#include <functional>
#include <vector>

#include "mesh_maker/mesh_maker.hpp"

namespace mesh_maker {

/// A node of the lattice, or the cell to its upper right.
struct Site {
  int column, row;
};

using Corners = std::array<Site, 3>;

struct Lattice {
  std::vector<double> log_v;  // of the columns, rising
  std::vector<double> T;      // of the rows, rising
  /// Cells to the left of this column are split along their rising diagonal, the others along
  /// their falling one.
  int ridge = 0;

  Point point(Site node) const { return {log_v[node.column], T[node.row]}; }
};

/// The triangles for which `belongs` holds, with their nodes placed by `place`.
Zone cut_zone(const Lattice& lattice, Block block,
              const std::function<bool(const Corners&)>& belongs,
              const std::function<Point(Site)>& place);

}  // namespace mesh_maker

// The polynomials of a zone's cells, fitted to the nodes nearest to each cell's point.
#pragma once

#include <span>

#include "gridova/table.hpp"

namespace gridova {

/// The method that the settings name. Throws `TableError` if they name none.
Method required_method(const Settings& settings);

/// How many nodes a method fits a cell to: 4, 9 or 16.
constexpr std::size_t fit_node_count(Method method) {
  return coefficient_count(transport_basis(method));
}

/// Fills `cu`, `cmu` and `ck` of zone z. The tree is over the zone's nodes in the mesh plane.
/// Throws `TableError`, naming the zone and the element, for a fit that fails.
void fit_cells(Method method, std::size_t z, const MeshZone& zone, const KdTree& tree,
               std::span<const NodeState> states, ZoneLists& lists);

}  // namespace gridova

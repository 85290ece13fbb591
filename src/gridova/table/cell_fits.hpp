// The polynomials of a zone's cells, fitted to the nodes nearest to each cell's point.
#pragma once

#include <span>

#include "gridova/table.hpp"
#include "gridova/tree/kd_search.hpp"

namespace gridova {

/// The method that the settings name. Throws `TableError` if they name none.
Method required_method(const Settings& settings);

/// How many nodes a method fits a cell to: 4, 9 or 16.
constexpr std::size_t fit_node_count(Method method) {
  return coefficient_count(transport_basis(method));
}

/// How many nodes nearest to a cell's point are sought for its fit: "bicubic1" takes the 4 nearest
/// of 16.
constexpr std::size_t sought_node_count(Method method) {
  return method == Method::bicubic1 ? 16 : fit_node_count(method);
}

/// The nodes that a cell's polynomial is fitted to, nearest to its point first. Fewer if fewer are
/// within reach. `matches` has room for `sought_node_count`.
std::span<const KdMatch> fit_nodes(Method method, const KdTree& tree, Point at,
                                   std::span<KdMatch> matches);

/// Fills `cu`, `cmu` and `ck` of zone z. The tree is over the zone's nodes in the mesh plane.
/// Throws `TableError`, naming the zone and the element, for a fit that fails.
void fit_cells(Method method, std::size_t z, const MeshZone& zone, const KdTree& tree,
               std::span<const NodeState> states, ZoneLists& lists);

}  // namespace gridova

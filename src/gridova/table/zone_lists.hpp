// The node data that requests read: property lists, places in the planes of the pairs, and trees.
#pragma once

#include <span>
#include <vector>

#include "gridova/table.hpp"

namespace gridova {

/// The properties of a state in the order of the slots, each as it stands.
NodeList in_slots(const NodeState& state);

/// The same for physical states, with P and v as logarithms. What is not finite, such as a heat
/// capacity at the critical point, is the undefined value.
std::vector<NodeList> list_nodes(std::span<const NodeState> states);

/// Where listed nodes lie in the unit square of each pair.
Planes place_nodes(std::span<const NodeList> nodes, const Ranges& ranges, bool two_phase);

/// One tree for each zone, over its nodes in the mesh plane.
std::vector<std::unique_ptr<KdTree>> build_mesh_trees(const Mesh& mesh);

}  // namespace gridova

#include "gridova/table/zone_lists.hpp"

#include <cmath>

namespace gridova {

NodeList in_slots(const NodeState& n) {
  constexpr double empty = 0;
  return {n.P,   n.T,   n.v,    n.h,     n.s,     n.u,     n.cv,  n.cp,
          n.c,   n.q,   empty,  empty,   n.alpha, n.beta,  n.chi, n.phi,
          n.ksi, n.psi, n.zeta, n.theta, n.kappa, n.gamma, n.eta, n.lambda};
}

std::vector<NodeList> list_nodes(std::span<const NodeState> states) {
  std::vector<NodeList> nodes;
  nodes.reserve(states.size());
  for (const NodeState& state : states) {
    NodeList& node = nodes.emplace_back(in_slots(state));
    node[slot::P] = to_listed(Variable::P, state.P);
    node[slot::v] = to_listed(Variable::v, state.v);
    for (double& value : node) value = std::isfinite(value) ? value : support::undefined;
  }
  return nodes;
}

Planes place_nodes(std::span<const NodeList> nodes, const Ranges& ranges, bool two_phase) {
  Planes planes(two_phase, nodes.size());
  for (std::size_t node = 0; node < nodes.size(); ++node) {
    const auto unit = [&](Variable x) { return ranges[x].to_unit(nodes[node][slot_of(x)]); };
    for (std::size_t plane = 0; plane < planes.plane_count(); ++plane) {
      const PairDefinition& pair = pair_definitions[plane];
      planes.set(pair_at(plane), node, {unit(pair.first), unit(pair.second)});
    }
  }
  return planes;
}

std::vector<std::unique_ptr<KdTree>> build_mesh_trees(const Mesh& mesh) {
  std::vector<std::unique_ptr<KdTree>> trees;
  for (const MeshZone& zone : mesh) trees.push_back(make_plane_tree(zone.xy));
  return trees;
}

}  // namespace gridova

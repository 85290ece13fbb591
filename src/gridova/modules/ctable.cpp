/*
 * Reads a mesh into the current table and works on node states that the host holds by zone, either
 * writing them to a plot file with the mesh or normalising them in place.
 */
#include "gridova/modules/ctable.hpp"

#include <span>
#include <string>

#include "gridova/mesh/mesh_file.hpp"
#include "gridova/modules/edge.hpp"
#include "gridova/table.hpp"

namespace gridova::ctable {
namespace {

// A view of the host's own memory and not a copy, so what `mappingtable` writes reaches the host.
std::span<NodeState> states_in(const orvalis_array& zone) {
  return {static_cast<NodeState*>(zone.data),
          static_cast<std::size_t>(support::ArrayView<NodeState>(zone).size())};
}

}  // namespace

void read_table(const std::int32_t&) {
  Table& table = current_table();
  table.msh = or_stop([] { return read_mesh(std::string(current_settings().meshname.trimmed())); });
  // What was built for the previous mesh does not fit the new one.
  table.complete = false;
  table.ptc.clear();
  table.itree.clear();
}

void save_table_tec(const std::int32_t&, const char* name, const orvalis_array* th,
                    std::size_t name_length) {
  or_stop([&] {
    const Mesh& mesh = current_table().msh;
    NodeStates states;
    for (std::size_t z = 0; z < mesh.size(); ++z) {
      states.emplace_back(states_in(th[z]).begin(), states_in(th[z]).end());
    }
    write_plot(std::string(support::trimmed(name, name_length)), mesh, states);
  });
}

void mappingtable(const std::int32_t& nzones, const orvalis_array* th, Ranges& mfac) {
  mfac = empty_ranges();
  // The ranges must cover all zones before the first node changes, hence two passes.
  for (std::int32_t z = 0; z < nzones; ++z) {
    for (const NodeState& node : states_in(th[z])) extend(mfac, node);
  }
  for (std::int32_t z = 0; z < nzones; ++z) {
    for (NodeState& node : states_in(th[z])) normalise(node, mfac);
  }
}

}  // namespace gridova::ctable

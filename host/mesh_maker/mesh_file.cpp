// Writes a mesh in the layout that docs/gridova-mesh.md describes.
#include <cstdio>
#include <stdexcept>

#include "mesh_maker/mesh_maker.hpp"
#include "support/file.hpp"
#include "support/record_writer.hpp"

namespace mesh_maker {
namespace {

using support::write_record;

/// The file counts from 1.
std::int32_t number(std::size_t index) { return static_cast<std::int32_t>(index + 1); }

template <class Items>
std::int32_t count(const Items& items) {
  return static_cast<std::int32_t>(items.size());
}

using Lists = std::vector<std::vector<int>>;

/// Where each list begins among the entries of all, then the lists.
void write_lists(std::FILE* file, std::string_view title, const Lists& lists) {
  // Lists of 3, 2 and 3 entries give the offsets 1, 4, 6 and 9: one more than there are lists, the
  // last being one past the final entry. An empty list repeats its offset.
  write_record(file, title, ": offsets");
  std::size_t offset = 0;
  write_record(file, number(offset));
  for (const auto& list : lists) write_record(file, number(offset += list.size()));

  write_record(file, title);
  for (std::size_t i = 0; i < lists.size(); ++i) {
    // The list's own number comes first and is not counted in the offsets.
    support::write_text(file, support::free_field(number(i)));
    for (const int entry : lists[i]) support::write_text(file, support::free_field(number(entry)));
    support::write_line(file);
  }
}

// The second table is the inverse of the first. Triangles are visited in order, so the list around
// each node rises.
void write_connections(std::FILE* file, const Zone& zone) {
  Lists nodes_of_triangle, triangles_of_node(zone.nodes.size());
  for (const Triangle& triangle : zone.triangles) {
    for (const int node : triangle.corners) {
      // The current triangle is not stored yet, so the number of stored ones is its index. Storing
      // it first would make each entry one too high.
      triangles_of_node[node].push_back(count(nodes_of_triangle));
    }
    nodes_of_triangle.emplace_back(triangle.corners.begin(), triangle.corners.end());
  }
  write_lists(file, "nodes of the triangles", nodes_of_triangle);
  write_lists(file, "triangles around the nodes", triangles_of_node);
}

// Nodes and fit centres are taken relative to the zone's first node and divided by the unit of
// each axis, so both share one scale and the first node lies at (0, 0). The zone needs at least
// one node.
void write_coordinates(std::FILE* file, const Zone& zone) {
  const Point origin = zone.nodes.front();
  const auto write_point = [&](std::size_t index, Point point) {
    write_record(file, number(index), (point.log_v - origin.log_v) / zone.unit.log_v,
                 (point.T - origin.T) / zone.unit.T);
  };
  write_record(file, "nodes");
  for (std::size_t j = 0; j < zone.nodes.size(); ++j) write_point(j, zone.nodes[j]);
  write_record(file, "fit centres");
  for (std::size_t e = 0; e < zone.triangles.size(); ++e) {
    write_point(e, zone.triangles[e].fit_centre);
  }
  // Factor, then offset, to undo that scaling: with a unit of 2 K and an origin of 300 K, 306 K is
  // written as 3, and 2 * 3 + 300 restores it.
  write_record(file, "maps to log v and T");
  write_record(file, zone.unit.log_v, origin.log_v);
  write_record(file, zone.unit.T, origin.T);
}

}  // namespace

void write(const Mesh& mesh, const std::string& path) {
  const bool written = support::replace_file(path, [&](std::FILE* file) {
    write_record(file, "A lattice in (log v, T)");
    write_record(file, "zones", count(mesh));
    for (std::size_t z = 0; z < mesh.size(); ++z) {
      write_record(file, "zone", number(z));
      write_record(file, "triangles", count(mesh[z].triangles));
      write_record(file, "nodes", count(mesh[z].nodes));
      write_connections(file, mesh[z]);
      write_coordinates(file, mesh[z]);
    }
  });
  if (!written) throw std::runtime_error("mesh maker: cannot write " + path);
}

}  // namespace mesh_maker

// The mesh file reader: any text, and then what generation does with a mesh that it accepts.
#include "gridova/mesh/mesh_file.hpp"

#include <array>
#include <cmath>

#include "common/target.hpp"
#include "gridova/cell/fit.hpp"
#include "gridova/mesh/cell_search.hpp"
#include "gridova/tree/kd_search.hpp"
#include "support/record_reader.hpp"

namespace {

using namespace gridova;
using fuzz::require;

// Parses any text as a mesh and puts each accepted zone through the steps of generation. The
// lists, sizes and points are checked first, because use relies on them. It builds trees over the
// nodes and queries them with every element centre; check_nearest compares the result with a
// brute-force search, and fit_through feeds the same nodes to the fits.
bool all_finite(const std::vector<Point>& points) {
  return std::all_of(points.begin(), points.end(),
                     [](Point p) { return std::isfinite(p.x) && std::isfinite(p.y); });
}

void check_nearest(const MeshZone& zone, Point query, std::span<const KdMatch> found) {
  std::vector<double> distances;
  for (const Point& node : zone.xy) {
    const double dx = node.x - query.x, dy = node.y - query.y;
    // Finite coordinates can still overflow here: a difference of 1e200 has an infinite square.
    // Such nodes are not expected among the results.
    if (std::isfinite(dx * dx + dy * dy)) distances.push_back(dx * dx + dy * dy);
  }
  std::sort(distances.begin(), distances.end());
  // Matches the 16 places for results in use; a smaller zone yields fewer.
  distances.resize(std::min<std::size_t>(distances.size(), 16));
  // Compares distances and not indices, since nodes at equal distance may come in either order.
  require(std::equal(found.begin(), found.end(), distances.begin(), distances.end(),
                     [](const KdMatch& match, double d) { return match.distance == d; }),
          "the tree finds the nearest nodes");
}

void fit_through(const MeshZone& zone, std::span<const KdMatch> nearest) {
  std::vector<Sample> nodes;
  for (const KdMatch& match : nearest) nodes.push_back({zone.xy[match.index()], match.distance});
  for (const Basis basis : {Basis::bilinear, Basis::biquadratic, Basis::bicubic}) {
    const std::size_t count = coefficient_count(basis);
    // A fit needs as many nodes as the basis has coefficients, so small zones skip the larger
    // bases.
    if (nodes.size() >= count) fit_values(basis, std::span(nodes).first(count));
  }
}

void use(const MeshZone& zone) {
  Planes planes(true, zone.xy.size());
  for (std::size_t j = 0; j < zone.xy.size(); ++j) planes.set(Pair::vs, j, zone.xy[j]);
  const PairTrees trees = build_pair_trees(planes.view());
  for (const Point& centre : zone.xc) {
    const auto cell = find_cell({zone.connectivity(), planes.view(), trees}, Pair::vs, centre);
    // Finding no cell is a valid answer, but an index must lie within the elements.
    require(!cell || *cell < zone.xc.size(), "the cell that is found exists");
    std::array<KdMatch, 16> results;
    const auto nearest = nearest_points(*trees[index_of(Pair::vs)], centre, results);
    check_nearest(zone, centre, nearest);
    fit_through(zone, nearest);
  }
}

}  // namespace

void fuzz::run(Input input) {
  try {
    for (const MeshZone& zone : parse_mesh(input.rest())) {
      require(has_sound_lists(zone), "the lists are sound");
      require(std::ssize(zone.xy) == zone.nnod && std::ssize(zone.xc) == zone.nel,
              "every node and element has its point");
      require(all_finite(zone.xy) && all_finite(zone.xc), "the points are finite");
      use(zone);
    }
  } catch (const support::ReadError& error) {
    require(error.line() >= 1 && error.line() <= input.rest().size() + 1, "a fault has its line");
  }
}

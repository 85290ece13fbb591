/*
 * Goes from a position to the nodes nearest to it, and from those to the elements that touch them,
 * until one is found whose corners enclose the position. The trees and grids built here, one for
 * each pair, give the nodes; the mesh lists or their compact copy, the fans, give the elements.
 * These hold bare node and element indices, so they must come from the same mesh and planes as the
 * zone that is searched. The rest works out for each element where an inversion starts and which
 * states and pressures are plausible there.
 */
#include "gridova/mesh/cell_search.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "gridova/polygon.hpp"
#include "gridova/tree/kd_search.hpp"

namespace gridova {
namespace {

// The search doubles its number of nodes from the first of these to the second.
constexpr std::size_t fewest_nodes = 8;
// Also the size of the result array in `find_cell`, which therefore needs no heap. Doubling
// reaches it exactly: 8, 16, 32, 64, 128, 256.
constexpr std::size_t most_nodes = 256;

/// One index for each plane: make(points) over the plane's nodes.
template <class PerPair, class Make>
PerPair per_plane(const PlanesView& planes, Make make) {
  PerPair indices;
  // One buffer is refilled for each plane and gone at the end, so an index must keep its own copy
  // of the points.
  std::vector<Point> points(planes.node_count);
  for (std::size_t k = 0; k < planes.plane_count; ++k) {
    for (std::size_t j = 0; j < points.size(); ++j) points[j] = planes.at(pair_at(k), j);
    indices[k] = make(points);
  }
  return indices;
}

}  // namespace

PairTrees build_pair_trees(const PlanesView& planes) {
  return per_plane<PairTrees>(planes, [](const auto& points) { return make_plane_tree(points); });
}

PairGrids build_pair_grids(const PlanesView& planes) {
  return per_plane<PairGrids>(planes, [](const auto& points) { return NodeGrid(points); });
}

// A position on an edge that two elements share goes to the one listed first around the node.
std::optional<std::size_t> find_cell_around(const Connectivity& mesh, const PlanesView& planes,
                                            Pair pair, std::size_t node, Point position) {
  for (std::size_t k = 0; k < mesh.count_around(node); ++k) {
    const std::size_t element = mesh.element_around(node, k);
    const auto corners = mesh.corners(element);
    const auto corner_at = [&](std::size_t i) { return planes.at(pair, corners[i]); };
    if (convex_polygon_holds(corners.size(), corner_at, position)) return element;
  }
  return std::nullopt;
}

NodeFans gather_fans(const Connectivity& mesh, std::size_t node_count) {
  NodeFans fans;
  // Running totals: if the first two nodes touch 2 and 3 elements, `first` begins 0, 2, 5, and
  // node 1 owns entries 2 to 4. A node without elements repeats the total before it and gets an
  // empty span.
  fans.first.reserve(node_count + 1);
  fans.first.push_back(0);
  for (std::size_t node = 0; node < node_count; ++node) {
    for (std::size_t k = 0; k < mesh.count_around(node); ++k) {
      const std::size_t element = mesh.element_around(node, k);
      const auto corners = mesh.corners(element);
      const auto index = [](std::size_t i) { return static_cast<std::int32_t>(i); };
      fans.elements.push_back(
          {index(element), {index(corners[0]), index(corners[1]), index(corners[2])}});
    }
    fans.first.push_back(static_cast<std::int32_t>(fans.elements.size()));
  }
  return fans;
}

/// `find_cell_around`, from the fans where the zone has them.
std::optional<std::size_t> find_cell_at(const SearchZone& zone, Pair pair, std::size_t node,
                                        Point position) {
  if (!zone.fans) return find_cell_around(zone.mesh, zone.planes, pair, node, position);
  // The fans keep the order of the mesh's lists, so both ways choose the same element for a
  // position on a shared edge.
  for (const NodeFans::Element& element : zone.fans->around(node)) {
    const auto corner_at = [&](std::size_t i) { return zone.planes.at(pair, element.corners[i]); };
    if (convex_polygon_holds(corner_count, corner_at, position)) {
      return static_cast<std::size_t>(element.index);
    }
  }
  return std::nullopt;
}

std::optional<std::size_t> find_cell_nearby(const SearchZone& zone, Pair pair, Point position) {
  auto node = zone.grids ? (*zone.grids)[index_of(pair)].nearest(position) : std::nullopt;
  if (!node) {
    const auto& tree = zone.trees[index_of(pair)];
    const auto match = tree ? nearest_point(*tree, position) : std::nullopt;
    if (!match) return std::nullopt;
    node = match->index();
  }
  // Finding none here does not prove that the position is outside: in a long, thin triangle the
  // nearest node may belong to a neighbour only. `find_cell` tries more nodes.
  return find_cell_at(zone, pair, *node, position);
}

std::optional<std::size_t> find_cell(const SearchZone& zone, Pair pair, Point position) {
  const auto& tree = zone.trees[index_of(pair)];
  if (!tree) return std::nullopt;
  std::array<KdMatch, most_nodes> results;
  for (std::size_t wanted = fewest_nodes; wanted <= most_nodes; wanted *= 2) {
    // Each round asks anew from the nearest node on, so the nodes of the round before are tested
    // again.
    const auto nodes = nearest_points(*tree, position, std::span(results).first(wanted));
    for (const KdMatch& node : nodes) {
      const auto element = find_cell_at(zone, pair, node.index(), position);
      if (element) return element;
    }
    // Fewer nodes than wanted means that there are no more to get, and a larger request would only
    // repeat them.
    if (nodes.size() < wanted) break;
  }
  return std::nullopt;
}

Point cell_centre(const SearchZone& zone, const Ranges& ranges, std::size_t element) {
  Point sum;
  for (const std::size_t node : zone.mesh.corners(element)) {
    const Point corner = zone.planes.at(Pair::vs, node);
    sum = {sum.x + corner.x, sum.y + corner.y};
  }
  return from_unit_square(ranges, Pair::vs, {sum.x / corner_count, sum.y / corner_count});
}

CellReach cell_reach(const SearchZone& zone, std::size_t element) {
  const auto corners = zone.mesh.corners(element);
  const Point a = zone.planes.at(Pair::vs, corners[0]);
  const Point b = zone.planes.at(Pair::vs, corners[1]);
  const Point c = zone.planes.at(Pair::vs, corners[2]);
  const Point middle{(a.x + b.x + c.x) / 3, (a.y + b.y + c.y) / 3};
  // The distances stay squared, and `guide_cells` takes the one root it needs. Corners (0, 0),
  // (0.3, 0) and (0, 0.3) have their middle at (0.1, 0.1) and give 0.05.
  return {middle, std::max({squared_distance(a, middle), squared_distance(b, middle),
                            squared_distance(c, middle)})};
}

std::vector<CellGuide> guide_cells(const SearchZone& zone, const Ranges& ranges,
                                   std::size_t element_count) {
  // Rounding moves the bounds by a few units in the last place: nothing beside a cell this wide.
  constexpr double least_radius2 = 1e-12;
  std::vector<CellGuide> guides(element_count);
  for (std::size_t element = 0; element < element_count; ++element) {
    CellGuide& guide = guides[element];
    // With `low` at infinity `surely_within` is false for every finite state. It stays so for an
    // element too small or not finite, whose states then need the full check of distance.
    guide = {cell_centre(zone, ranges, element), {INFINITY, INFINITY}, {}};
    double p_min = INFINITY, p_max = -INFINITY;
    for (const std::size_t node : zone.mesh.corners(element)) {
      const double P = from_unit_square(ranges, Pair::pv, zone.planes.at(Pair::pv, node)).x;
      // If P is not a number, `std::min` and `std::max` keep their first argument, and that corner
      // is passed over.
      p_min = std::min(p_min, P);
      p_max = std::max(p_max, P);
    }
    // P comes from a power of ten and is not negative, so dividing lowers the bound and
    // multiplying raises it: corners between 1e5 and 4e5 Pa allow 5e4 to 8e5 Pa.
    guide.p_low = p_min / pressure_margin;
    guide.p_high = p_max * pressure_margin;
    const auto [middle, radius2] = cell_reach(zone, element);
    if (radius2 > least_radius2 && std::isfinite(radius2)) {
      const double r = guide_reach * std::sqrt(radius2);
      // Both axes rise with their unit coordinate, so a box in the unit square is still a box in
      // (v, s), and its two opposite corners describe it.
      guide.low = from_unit_square(ranges, Pair::vs, {middle.x - r, middle.y - r});
      guide.high = from_unit_square(ranges, Pair::vs, {middle.x + r, middle.y + r});
    }
  }
  return guides;
}

}  // namespace gridova

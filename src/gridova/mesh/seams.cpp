/*
 * Finds the thin bands between the rims of neighbouring zones, and later the element beside a band
 * for a position inside it. `find_seams` collects the edges that belong to one element alone and,
 * in each plane that two zones share, matches them by nearest node. `find_cell_in_seam` then
 * searches the bands of one pair, tests their hulls and ranks the hits by distance to the edge.
 * Zones go by their index in the span given to `find_seams`, so a query has to number them the
 * same way.
 */
#include "gridova/mesh/seams.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "gridova/polygon.hpp"
#include "gridova/tree/kd_search.hpp"

namespace gridova {
namespace {

/// Edges face each other if each end lies no farther from its counterpart than this share of the
/// shorter edge. The gap along a seam is a tiny share of an edge; rims that lie farther apart are
/// no seam.
constexpr double facing_share = 0.1;

struct RimEdge {
  std::array<std::size_t, 2> nodes;  ///< the lower number first
  std::size_t element;

  bool operator<(const RimEdge& other) const { return nodes < other.nodes; }
};

/// The edges that belong to one element only, in the order of their nodes.
std::vector<RimEdge> rim_of(const SeamZone& zone) {
  std::vector<RimEdge> edges;
  for (std::size_t element = 0; element < zone.element_count; ++element) {
    const auto corners = zone.zone.mesh.corners(element);
    for (std::size_t i = 0; i < corners.size(); ++i) {
      // The modulo closes the outline: with three corners, the last edge runs from corner 2 to
      // corner 0. Two elements may run along their common edge in opposite directions; the lower
      // number first makes both entries equal.
      const std::size_t a = corners[i], b = corners[(i + 1) % corners.size()];
      edges.push_back({{std::min(a, b), std::max(a, b)}, element});
    }
  }
  std::sort(edges.begin(), edges.end());
  std::vector<RimEdge> rim;
  for (std::size_t i = 0; i < edges.size(); ++i) {
    // After the sort equal edges are neighbours, so one look to each side is enough. The edges
    // that remain are still in order, which the binary search in `add_bands` needs.
    const bool shared = (i > 0 && edges[i - 1].nodes == edges[i].nodes) ||
                        (i + 1 < edges.size() && edges[i + 1].nodes == edges[i].nodes);
    if (!shared) rim.push_back(edges[i]);
  }
  return rim;
}

std::vector<std::size_t> nodes_of(const std::vector<RimEdge>& rim) {
  std::vector<std::size_t> nodes;
  for (const RimEdge& edge : rim) nodes.insert(nodes.end(), edge.nodes.begin(), edge.nodes.end());
  std::sort(nodes.begin(), nodes.end());
  nodes.erase(std::unique(nodes.begin(), nodes.end()), nodes.end());
  return nodes;
}

bool has_plane(const SeamZone& zone, Pair pair) {
  return index_of(pair) < zone.zone.planes.plane_count;
}

/// The bands between the rims of two zones in one plane.
void add_bands(const std::array<const SeamZone*, 2>& zones, const std::array<std::size_t, 2>& ids,
               const std::array<const std::vector<RimEdge>*, 2>& rims, Pair pair,
               std::vector<SeamBand>& bands) {
  const auto at = [&](int side, std::size_t node) {
    return zones[side]->zone.planes.at(pair, node);
  };
  const std::vector<std::size_t> others = nodes_of(*rims[1]);
  if (others.size() < 2) return;
  std::vector<Point> points;
  for (const std::size_t node : others) points.push_back(at(1, node));
  const auto tree = make_plane_tree(points);
  const auto counterpart = [&](std::size_t node) -> std::optional<std::size_t> {
    const auto match = nearest_point(*tree, at(0, node));
    if (!match) return std::nullopt;
    // The tree counts its points from 0 in the order of `others`, so its index must go through
    // `others` to become a node number of the second zone.
    return others[match->index()];
  };

  for (const RimEdge& edge : *rims[0]) {
    const auto b0 = counterpart(edge.nodes[0]), b1 = counterpart(edge.nodes[1]);
    // If both ends have the same nearest node, there is no opposite edge to span a band.
    if (!b0 || !b1 || *b0 == *b1) continue;
    const RimEdge wanted{{std::min(*b0, *b1), std::max(*b0, *b1)}, 0};
    const auto facing = std::lower_bound(rims[1]->begin(), rims[1]->end(), wanted);
    // `lower_bound` gives the first edge that is not before the wanted one, which may be a
    // different edge, hence the comparison of the nodes.
    if (facing == rims[1]->end() || facing->nodes != wanted.nodes) continue;

    const SeamBand band{ids,
                        {edge.element, facing->element},
                        {at(0, edge.nodes[0]), at(0, edge.nodes[1]), at(1, *b0), at(1, *b1)}};
    const auto& c = band.corners;
    const double shorter = std::min(squared_distance(c[0], c[1]), squared_distance(c[2], c[3]));
    const double apart = std::max(squared_distance(c[0], c[2]), squared_distance(c[1], c[3]));
    // Squares are compared, so the share is squared too: for edges of 0.02 and 0.03 a gap of up to
    // 0.002 passes, since 0.000004 is 0.01 times 0.0004.
    if (apart <= facing_share * facing_share * shorter) bands.push_back(band);
  }
}

}  // namespace

bool SeamBand::holds(Point position) const {
  const auto [x_low, x_high] =
      std::minmax({corners[0].x, corners[1].x, corners[2].x, corners[3].x});
  const auto [y_low, y_high] =
      std::minmax({corners[0].y, corners[1].y, corners[2].y, corners[3].y});
  // The bounding box is a cheap first test. Written as a negation it also turns away a NaN
  // coordinate, for which the comparisons are false.
  if (!(x_low <= position.x && position.x <= x_high && y_low <= position.y &&
        position.y <= y_high)) {
    return false;
  }
  // Whatever the order of the corners, the hull of four points is the union of the triangles of
  // any three of them.
  for (std::size_t left_out = 0; left_out < corners.size(); ++left_out) {
    // Skips one corner: with `left_out` at 1, the indices 0, 1, 2 become the corners 0, 2, 3.
    const auto corner_at = [&](std::size_t i) { return corners[i < left_out ? i : i + 1]; };
    if (convex_polygon_holds(3, corner_at, position)) return true;
  }
  return false;
}

double SeamBand::squared_distance_to_edge(std::size_t side, Point position) const {
  const Point a = corners[2 * side], b = corners[2 * side + 1];
  const Point along{b.x - a.x, b.y - a.y};
  const double length2 = along.x * along.x + along.y * along.y;
  // The foot of the perpendicular, held between the ends of the edge. An edge without length would
  // divide by zero, so its first end is used.
  const double t =
      length2 > 0
          ? std::clamp(((position.x - a.x) * along.x + (position.y - a.y) * along.y) / length2, 0.0,
                       1.0)
          : 0;
  return squared_distance(position, {a.x + t * along.x, a.y + t * along.y});
}

Seams find_seams(std::span<const SeamZone> zones) {
  Seams seams;
  if (zones.size() < 2) return seams;
  std::vector<std::vector<RimEdge>> rims;
  for (const SeamZone& zone : zones) rims.push_back(rim_of(zone));
  for (std::size_t k = 0; k < pair_count; ++k) {
    const Pair pair = pair_at(k);
    for (std::size_t a = 0; a < zones.size(); ++a) {
      for (std::size_t b = a + 1; b < zones.size(); ++b) {
        if (!has_plane(zones[a], pair) || !has_plane(zones[b], pair)) continue;
        add_bands({&zones[a], &zones[b]}, {a, b}, {&rims[a], &rims[b]}, pair, seams[k]);
      }
    }
  }
  return seams;
}

std::optional<SeamCell> find_cell_in_seam(const Seams& seams, std::span<const std::size_t> zones,
                                          Pair pair, Point position) {
  const std::vector<SeamBand>& bands = seams[index_of(pair)];
  // The order of the zones is a preference: a hit in an earlier zone wins even if a later one has
  // a nearer edge.
  for (const std::size_t zone : zones) {
    std::optional<SeamCell> nearest;
    double least = std::numeric_limits<double>::infinity();
    for (const SeamBand& band : bands) {
      for (std::size_t side = 0; side < 2; ++side) {
        if (band.zones[side] != zone || !band.holds(position)) continue;
        const double d = band.squared_distance_to_edge(side, position);
        // Of equally near edges, the first in the list stays.
        if (d < least) {
          least = d;
          nearest = SeamCell{zone, band.elements[side]};
        }
      }
    }
    if (nearest) return nearest;
  }
  return std::nullopt;
}

}  // namespace gridova

// Finds the triangle of a zone that holds a state. Searches allocate nothing.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "gridova/mesh/maps.hpp"
#include "gridova/mesh/mesh.hpp"
#include "gridova/mesh/node_grid.hpp"
#include "gridova/mesh/planes.hpp"
#include "gridova/tree/kd_tree.hpp"

namespace gridova {

inline constexpr std::string_view outside_table =
    "Gridova: input outside the range of the table...";

/// By `index_of(pair)`; null for a pair without a plane.
using PairTrees = std::array<std::unique_ptr<KdTree>, pair_count>;

PairTrees build_pair_trees(const PlanesView& planes);
PairGrids build_pair_grids(const PlanesView& planes);

/// The elements around each node, in the order of the mesh's lists, each with its corners: the
/// search around a node reads one short run of memory in place of four lists.
struct NodeFans {
  struct Element {
    std::int32_t index;
    std::array<std::int32_t, corner_count> corners;
  };

  std::vector<std::int32_t> first;  ///< by node, and one past the last
  std::vector<Element> elements;

  std::span<const Element> around(std::size_t node) const {
    return {elements.data() + first[node], elements.data() + first[node + 1]};
  }
};

NodeFans gather_fans(const Connectivity& mesh, std::size_t node_count);

struct SearchZone {
  Connectivity mesh;
  PlanesView planes;
  const PairTrees& trees;
  const PairGrids* grids = nullptr;  ///< over the same nodes, if there are any
  const NodeFans* fans = nullptr;    ///< of the same mesh, if there are any
};

/// The element that holds a position in the unit square of a pair, among those around ever more of
/// the nearest nodes. There is none for a position that is not finite, nor for a pair without a
/// tree.
std::optional<std::size_t> find_cell(const SearchZone& zone, Pair pair, Point position);

/// The same around the one nearest node. That is much faster, and nearly always enough. The grids
/// find that node in a few steps; where they cannot tell it for certain, the tree does.
std::optional<std::size_t> find_cell_nearby(const SearchZone& zone, Pair pair, Point position);

/// The first element around a node that holds the position.
std::optional<std::size_t> find_cell_around(const Connectivity& mesh, const PlanesView& planes,
                                            Pair pair, std::size_t node, Point position);

/// (v, s) of an element's centroid in (log10 v, s): where an inversion starts.
Point cell_centre(const SearchZone& zone, const Ranges& ranges, std::size_t element);

/// How far the box of a `CellGuide` reaches from the middle of its element's corners in the unit
/// square of "vs", in distances of the farthest corner from there.
inline constexpr double guide_reach = 4;

/// How far the P of a state may lie beyond that of its element's corners, as a factor. Within an
/// element P changes little more than between its corners. A polynomial of u(v, s) that is solved
/// for a liquid, whose P changes by orders of magnitude with a small change of v, can give a P
/// many times too high or too low, or below zero, while v and s lie in the element; such a P means
/// nothing. A factor of 2 leaves room for the bend of P between the corners, and for the bands
/// between zones, which lie a hair beyond their elements.
inline constexpr double pressure_margin = 2;

/// What a request needs to know of its element besides the polynomials, worked out with the table.
/// One fits in a line of the processor's cache.
struct alignas(64) CellGuide {
  Point start;  ///< `cell_centre`
  /// (v, s) from `low` to `high` lies within `guide_reach` of the middle along each axis, whatever
  /// the rounding: a state there needs no logarithm to tell that it is near its element.
  Point low, high;
  /// The P that a state of the element may have: that of its corners, widened by
  /// `pressure_margin` each way [Pa]. A P that is not a number is left to the check of every
  /// result.
  double p_low = 0, p_high = INFINITY;

  bool surely_within(Point vs) const {
    return low.x <= vs.x && vs.x <= high.x && low.y <= vs.y && vs.y <= high.y;
  }
  bool holds_pressure(double P) const { return !(P < p_low || P > p_high); }
};
static_assert(sizeof(CellGuide) == 64);

/// The middle of an element's corners in the unit square of "vs", and the squared distance from
/// there to the farthest corner.
struct CellReach {
  Point middle;
  double radius2;
};

CellReach cell_reach(const SearchZone& zone, std::size_t element);

std::vector<CellGuide> guide_cells(const SearchZone& zone, const Ranges& ranges,
                                   std::size_t element_count);

}  // namespace gridova

// A kd-tree over a fixed set of points: built once, searched many times.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <memory_resource>
#include <optional>
#include <span>
#include <vector>

#include "gridova/point.hpp"

namespace gridova {

/// Points that someone else owns, each with its coordinates side by side.
struct PointSet {
  const double* coordinates = nullptr;
  std::ptrdiff_t stride = 0;  ///< from one point to the next
  std::int32_t dimension = 0;
  std::int32_t count = 0;

  /// The coordinates of a point, by its number counted from 1.
  const double* point(std::int32_t number) const { return coordinates + (number - 1) * stride; }
};

struct KdInterval {
  double lower;
  double upper;
};

struct KdNode {
  std::int32_t cut_dimension = 0;  ///< counted from 1; 0 in a leaf
  double cut_value = 0;            ///< half-way between the next two
  double left_cut_value = 0;       ///< largest cut coordinate of the left child
  double right_cut_value = 0;      ///< smallest cut coordinate of the right child
  std::int32_t first = 0;          ///< the node holds the positions first..last, counted from 1
  std::int32_t last = 0;
  const KdNode* left = nullptr;
  const KdNode* right = nullptr;
  KdInterval* box = nullptr;  ///< exact bounds of the node's points, by coordinate

  bool is_leaf() const { return left == nullptr; }
};

struct KdTree {
  PointSet points;                  ///< the caller's; only read later if there is no copy
  std::vector<std::int32_t> index;  ///< the number of the point at each position
  bool sort = false;                ///< searches return their results in rising distance
  bool rearrange = true;            ///< there is a copy
  std::vector<double> rearranged;   ///< the copy: the points in the order of their positions
  const KdNode* root = nullptr;     ///< null without points
  std::optional<std::pmr::monotonic_buffer_resource> storage;  ///< of the nodes and their boxes
};

/// A sorting tree over points of a plane. It keeps its own copy of them.
std::unique_ptr<KdTree> make_plane_tree(std::span<const Point> points);

std::unique_ptr<KdTree> make_tree(PointSet points, bool sort, bool rearrange);

/// Builds the index, the nodes and the copy anew from the tree's points.
void rebuild(KdTree& tree);

/// Makes the copy follow the index.
void copy_points(KdTree& tree);

/// Orders the positions first..last and returns their node; null for an empty range.
const KdNode* build_range(KdTree& tree, std::int32_t first, std::int32_t last,
                          const KdNode* parent);

// The steps below work on a list of point numbers and one coordinate, counted from 0.

/// The smallest and largest coordinate of at least one point.
KdInterval spread(PointSet points, std::span<const std::int32_t> numbers, int coordinate);

/// Moves the points whose coordinate is at most `limit` to the front, and returns their count.
std::int32_t partition(PointSet points, std::span<std::int32_t> numbers, int coordinate,
                       double limit);

/// Puts the point of a rank (from 0) in its place, smaller ones before it and larger ones after.
void select_rank(PointSet points, std::span<std::int32_t> numbers, int coordinate,
                 std::ptrdiff_t rank);

}  // namespace gridova

// Searches of a kd-tree. Distances are squared. Nothing here allocates.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>

#include "gridova/tree/heap.hpp"
#include "gridova/tree/kd_tree.hpp"

namespace gridova {

/// Fills the front of `results` with the points of a plane tree that are nearest to the query, and
/// returns that part: fewer than asked for if the tree has fewer, none if the query is not finite.
std::span<KdMatch> nearest_points(const KdTree& tree, Point query, std::span<KdMatch> results);

/// The same for the one nearest point, and faster.
std::optional<KdMatch> nearest_point(const KdTree& tree, Point query);

/// A search in any dimension: for a number of nearest points, or for all points inside a ball.
struct KdSearch {
  static constexpr double unbounded = std::numeric_limits<double>::max();

  const KdTree* tree = nullptr;
  const double* query = nullptr;
  std::span<KdMatch> results = {};  ///< of a search for nearest points: as many as are wanted
  bool fixed_ball = false;
  double ball = unbounded;   ///< squared radius; shrinks unless it is fixed
  std::int32_t centre = -1;  ///< points whose number is closer to this one than...
  std::int32_t window = 0;   ///< ...this are left out
  std::int32_t found = 0;    ///< in a fixed ball, also those that `results` has no room for
};

/// The results that a search holds.
inline std::span<KdMatch> stored(const KdSearch& search) {
  return search.results.first(std::min<std::size_t>(search.found, search.results.size()));
}

/// Searches the whole tree, and returns the stored results, sorted if the tree says so.
std::span<KdMatch> run(KdSearch& search);

/// Carries a search on below a node.
void descend(KdSearch& search, const KdNode& node);

/// Offers all points of a node to a search for nearest points, or to one in a fixed ball.
void scan_for_nearest(KdSearch& search, const KdNode& node);
void scan_for_ball(KdSearch& search, const KdNode& node);

/// Whether the ball of a search reaches the box of a node.
bool reaches(const KdSearch& search, const KdNode& node);

inline double distance_between(const double* a, const double* b, int dimension) {
  double sum = 0;
  for (int k = 0; k < dimension; ++k) sum += (a[k] - b[k]) * (a[k] - b[k]);
  return sum;
}

inline double distance_to(KdInterval interval, double x) {
  const double gap = x - std::min(std::max(x, interval.lower), interval.upper);
  return gap * gap;
}

}  // namespace gridova

// One descent serves all searches. They differ in what they do with a point inside their ball.
#include "gridova/tree/kd_search.hpp"

#include <array>
#include <cstdlib>

namespace gridova {
namespace {

/// Keeps the nearest points so far. Once there are enough, the ball ends at the farthest of them.
struct KeepNearest {
  double ball;
  KdResultHeap heap;
  std::ptrdiff_t wanted;

  void take(KdMatch match) {
    if (heap.size < wanted) {
      heap.insert(match);
      if (heap.size < wanted) return;
    } else {
      heap.replace_top(match);
    }
    ball = heap.top().distance;
  }
};

struct KeepOne {
  double ball = KdSearch::unbounded;
  std::int32_t number = 0;

  void take(KdMatch match) {
    ball = match.distance;
    number = match.number;
  }
};

/// Counts all points, and stores those that there is room for.
struct KeepAll {
  double ball;
  std::span<KdMatch> results;
  std::int32_t found;

  void take(KdMatch match) {
    if (found < std::ssize(results)) results[found] = match;
    ++found;
  }
};

/// A query of the kind that tables make: a plane tree with its own copy, and no point left out.
struct PlaneQuery {
  const KdTree& tree;
  std::array<double, 2> at;

  static bool suits(const KdSearch& search) {
    return search.tree->points.dimension == 2 && search.tree->rearrange && search.centre <= 0;
  }

  static constexpr int dimension() { return 2; }
  static constexpr bool admits(std::int32_t) { return true; }
  const double* point(std::ptrdiff_t i) const { return tree.rearranged.data() + 2 * i; }
};

struct GeneralQuery {
  const KdTree& tree;
  const double* at;
  std::int64_t centre;
  std::int64_t window;

  explicit GeneralQuery(const KdSearch& search)
      : tree(*search.tree), at(search.query), centre(search.centre), window(search.window) {}

  int dimension() const { return tree.points.dimension; }
  bool admits(std::int32_t number) const {
    return centre <= 0 || std::abs(number - centre) >= window;
  }
  const double* point(std::ptrdiff_t i) const {
    return tree.rearrange ? &tree.rearranged[i * dimension()] : tree.points.point(tree.index[i]);
  }
};

template <class Query, class Keeper>
void scan(const Query& query, const KdNode& node, Keeper& keeper) {
  for (std::ptrdiff_t i = node.first - 1, end = node.last; i < end; ++i) {
    const double distance = distance_between(query.point(i), &query.at[0], query.dimension());
    const std::int32_t number = query.tree.index[i];
    if (distance <= keeper.ball && query.admits(number)) keeper.take({distance, number});
  }
}

template <class Query>
double distance_to_box(const Query& query, const KdNode& node) {
  double distance = 0;
  for (int k = 0; k < query.dimension(); ++k) distance += distance_to(node.box[k], query.at[k]);
  return distance;
}

/// The nearer child comes first, so that the ball has shrunk when the farther one is considered.
template <class Query, class Keeper>
void visit(const Query& query, const KdNode& node, Keeper& keeper) {
  if (node.is_leaf()) return scan(query, node, keeper);
  const int cut = node.cut_dimension - 1;
  const bool on_left = query.at[cut] < node.cut_value;
  visit(query, on_left ? *node.left : *node.right, keeper);

  const KdNode& farther = on_left ? *node.right : *node.left;
  const double gap = (on_left ? node.right_cut_value : node.left_cut_value) - query.at[cut];
  if (gap * gap <= keeper.ball && distance_to_box(query, farther) <= keeper.ball) {
    visit(query, farther, keeper);
  }
}

/// Lets an action carry a search on, with the keeper that takes its points.
template <class Action>
void keep_nearest(KdSearch& search, Action action) {
  if (search.results.empty()) return;
  const auto held = static_cast<std::int32_t>(stored(search).size());
  KeepNearest keeper{search.ball, {held, search.results.data()}, std::ssize(search.results)};
  action(keeper);
  search.ball = keeper.ball;
  search.found = keeper.heap.size;
}

template <class Action>
void keep_all(KdSearch& search, Action action) {
  KeepAll keeper{search.ball, search.results, search.found};
  action(keeper);
  search.found = keeper.found;
}

/// Sorts a few matches without a branch to mispredict: the place of each is the count of nearer
/// ones. Gives up if two are equally far, so that their order is always that of the heap sort.
bool sort_by_rank(std::span<KdMatch> matches) {
  std::array<KdMatch, 16> sorted;
  if (matches.size() > sorted.size()) return false;
  unsigned places_taken = 0;
  for (const KdMatch& match : matches) {
    std::size_t place = 0;
    for (const KdMatch& other : matches) place += other.distance < match.distance;
    sorted[place] = match;
    places_taken |= 1u << place;
  }
  if (places_taken + 1 != 1u << matches.size()) return false;
  std::copy_n(sorted.begin(), matches.size(), matches.begin());
  return true;
}

}  // namespace

std::span<KdMatch> nearest_points(const KdTree& tree, Point query, std::span<KdMatch> results) {
  const double coordinates[] = {query.x, query.y};
  KdSearch search{&tree, coordinates, results};
  return run(search);
}

std::optional<KdMatch> nearest_point(const KdTree& tree, Point query) {
  KeepOne keeper;
  if (tree.root) visit(PlaneQuery{tree, {query.x, query.y}}, *tree.root, keeper);
  if (keeper.number == 0) return std::nullopt;
  return KdMatch{keeper.ball, keeper.number};
}

std::span<KdMatch> run(KdSearch& search) {
  if (search.tree->root) descend(search, *search.tree->root);
  const std::span<KdMatch> results = stored(search);
  if (search.tree->sort && !sort_by_rank(results)) sort_matches(results);
  return results;
}

void descend(KdSearch& search, const KdNode& node) {
  const auto action = [&](auto& keeper) {
    if (!PlaneQuery::suits(search)) return visit(GeneralQuery(search), node, keeper);
    visit(PlaneQuery{*search.tree, {search.query[0], search.query[1]}}, node, keeper);
  };
  if (search.fixed_ball) return keep_all(search, action);
  keep_nearest(search, action);
}

void scan_for_nearest(KdSearch& search, const KdNode& node) {
  keep_nearest(search, [&](auto& keeper) { scan(GeneralQuery(search), node, keeper); });
}

void scan_for_ball(KdSearch& search, const KdNode& node) {
  keep_all(search, [&](auto& keeper) { scan(GeneralQuery(search), node, keeper); });
}

bool reaches(const KdSearch& search, const KdNode& node) {
  return distance_to_box(GeneralQuery(search), node) <= search.ball;
}

}  // namespace gridova

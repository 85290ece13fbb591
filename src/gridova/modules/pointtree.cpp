/*
 * Builds a kd-tree over the host's points and answers nearest-neighbour and ball queries on it,
 * translating between numbers from 1 outside and offsets from 0 inside. A query through the tree
 * is copied into the one shared state sr, gets its room for results and is run from there. The
 * single steps, such as search, continue on that same state. Each such query therefore replaces
 * the one before, and queries must run one at a time. The brute-force routines go through the
 * points directly and leave sr alone.
 */
#include "gridova/modules/pointtree.hpp"

#include <algorithm>
#include <vector>

#include "gridova/modules/edge.hpp"
#include "gridova/modules/priority_queue.hpp"

namespace gridova::pointtree {
namespace {

using support::write_record;

constexpr KdMatch no_match{KdSearch::unbounded, -1};

// The last query, and the size of the array that it was given.
constinit KdSearch sr;
// Kept apart from sr because validate_query_storage receives nothing but a count and has to
// compare it with something.
constinit std::ptrdiff_t storage = 0;

// The number of rows remains the distance between points even if fewer coordinates are used: with
// 5 rows and dimension 3, the next point still starts 5 numbers later.
PointSet point_set(const orvalis_matrix& points, std::ptrdiff_t dimension) {
  return {points.data, points.rows, static_cast<int32_t>(dimension),
          static_cast<int32_t>(points.columns)};
}

[[noreturn]] void refuse_shape(PointSet points) {
  write_record(stdout, "KD_TREE_TRANS: likely user error.");
  write_record(stdout, "KD_TREE_TRANS: You passed in matrix with D=", points.dimension);
  write_record(stdout, "KD_TREE_TRANS: and N=", points.count);
  write_record(stdout, "KD_TREE_TRANS: note, that new format is data(1:D,1:N)");
  write_record(stdout, "KD_TREE_TRANS: with usually N >> D.   If N =approx= D, then a k-d tree");
  stop("KD_TREE_TRANS: is not an appropriate data structure.");
}

// Both ends are included: positions 3 to 5 give three entries from index + 2. A last before first
// gives an empty span; without the max, a negative length would turn into a huge size.
std::span<int32_t> positions(int32_t* index, int32_t first, int32_t last) {
  return {index + (first - 1), static_cast<std::size_t>(std::max(last - first + 1, 0))};
}

// Limits the count to what the array holds, and a negative count to 0 before it becomes unsigned.
std::span<KdMatch> front(const orvalis_array& results, std::ptrdiff_t count) {
  const std::ptrdiff_t size = std::max<std::ptrdiff_t>(std::min(count, results.extent), 0);
  return {static_cast<KdMatch*>(results.data), static_cast<std::size_t>(size)};
}

// The size must be stored first, since the check reads it and stops the program if the count does
// not fit.
std::span<KdMatch> room_for(int32_t count, const orvalis_array& results) {
  storage = results.extent;
  validate_query_storage(count);
  return front(results, count);
}

// The query is the tree's own point, so it lasts no longer than the tree. By the window rule,
// centre 10 with window 3 leaves out points 8 to 12; window 1 leaves out just the centre, and
// window 0 nothing.
KdSearch around(const KdTree* tree, int32_t centre, int32_t window) {
  return {.tree = tree, .query = tree->points.point(centre), .centre = centre, .window = window};
}

void find_nearest(const KdSearch& query, int32_t nn, const orvalis_array& results) {
  // Replaces the whole state, so that a ball from an earlier query does not limit this search.
  sr = query;
  sr.results = room_for(nn, results);
  priority_queue::pq_create(results);
  const std::size_t found = run(sr).size();
  // Fewer points than asked for may qualify. With 5 wanted and 3 found, the last two entries are
  // overwritten here, so the host does not read leftovers as matches.
  std::fill(sr.results.begin() + found, sr.results.end(), no_match);
}

// Without results this is a pure count. With them, found still includes the points for which there
// was no room, and find_in_ball detects an overflow by that.
int32_t count_in_ball(const KdSearch& query, double r2, std::span<KdMatch> results = {}) {
  sr = query;
  sr.fixed_ball = true;
  sr.ball = r2;
  sr.results = results;
  run(sr);
  return sr.found;
}

int32_t find_in_ball(const KdSearch& query, double r2, int32_t nalloc,
                     const orvalis_array& results) {
  const int32_t found = count_in_ball(query, r2, room_for(nalloc, results));
  // The full count is returned even then, so the host may read no more than the smaller of nfound
  // and nalloc entries.
  if (found > std::ssize(sr.results)) {
    write_record(stdout,
                 "KD_TREE_TRANS: warning! return from pointtree_r_nearest found more neighbors");
    write_record(stdout,
                 "KD_TREE_TRANS: than storage was provided for.  Answer is NOT smallest ball");
    write_record(stdout, "KD_TREE_TRANS: with that number of neighbors!  I.e. it is wrong.");
  }
  return found;
}

KdMatch match_of(const KdTree& tree, const double* query, int32_t number) {
  return {distance_between(tree.points.point(number), query, tree.points.dimension), number};
}

}  // namespace

KdTree* create(const orvalis_matrix& points, const int32_t* dimension, const Logical* sort,
               const Logical* rearrange) {
  const PointSet set = point_set(points, dimension ? *dimension : points.rows);
  // More coordinates than points is taken for a transposed matrix: 3 rows with 100 columns pass,
  // 100 rows with 3 columns are refused.
  if (set.dimension > set.count || set.dimension < 1 || set.dimension > points.rows) {
    refuse_shape(set);
  }
  // The host owns the released tree and has to give it back through destroy.
  return or_stop([&] {
    return make_tree(set, sort && support::is_true(*sort),
                     !rearrange || support::is_true(*rearrange))
        .release();
  });
}

void destroy(KdTree*& tree) {
  // Forgets the last query if it ran on this tree, so that the step routines find no tree instead
  // of a dangling pointer. A null tree is accepted, as deleting it does nothing.
  if (sr.tree == tree) sr = {};
  delete tree;
  tree = nullptr;
}

void build_tree(KdTree* const& tree) {
  or_stop([&] { rebuild(*tree); });
}

const KdNode* build_tree_for_range(KdTree* const& tree, const int32_t& first, const int32_t& last,
                                   const KdNode* const& parent) {
  const KdNode* const node = or_stop([&] { return build_range(*tree, first, last, parent); });
  if (tree->rearrange) copy_points(*tree);  // the positions have moved
  return node;
}

void spread_in_coordinate(KdTree* const& tree, const int32_t& coordinate, const int32_t& first,
                          const int32_t& last, KdInterval& interval) {
  // A last before first is raised to first, so that the spread has at least one point to start
  // from.
  const auto numbers = positions(tree->index.data(), first, std::max(first, last));
  interval = spread(tree->points, numbers, coordinate - 1);
}

int32_t select_on_coordinate_value(const orvalis_matrix& points, int32_t* index,
                                   const int32_t& coordinate, const double& limit,
                                   const int32_t& first, const int32_t& last) {
  const PointSet set = point_set(points, points.rows);
  // Turns the number of points within the limit into a position. For positions 5 to 9 with two
  // such points the result is 6; with none it is 4, one before the range.
  return first - 1 + partition(set, positions(index, first, last), coordinate - 1, limit);
}

void select_on_coordinate(const orvalis_matrix& points, int32_t* index, const int32_t& coordinate,
                          const int32_t& position, const int32_t& first, const int32_t& last) {
  const PointSet set = point_set(points, points.rows);
  // The rank counts from 0 within the range: position 7 of 5 to 9 is rank 2.
  select_rank(set, positions(index, first, last), coordinate - 1, position - first);
}

void n_nearest(KdTree* const& tree, const double* query, const int32_t& nn,
               const orvalis_array& results) {
  find_nearest({tree, query}, nn, results);
}

void n_nearest_around_point(KdTree* const& tree, const int32_t& centre, const int32_t& window,
                            const int32_t& nn, const orvalis_array& results) {
  find_nearest(around(tree, centre, window), nn, results);
}

void r_nearest(KdTree* const& tree, const double* query, const double& r2, int32_t& nfound,
               const int32_t& nalloc, const orvalis_array& results) {
  nfound = find_in_ball({tree, query}, r2, nalloc, results);
}

void r_nearest_around_point(KdTree* const& tree, const int32_t& centre, const int32_t& window,
                            const double& r2, int32_t& nfound, const int32_t& nalloc,
                            const orvalis_array& results) {
  nfound = find_in_ball(around(tree, centre, window), r2, nalloc, results);
}

int32_t r_count(KdTree* const& tree, const double* query, const double& r2) {
  // Gives no results, so storage keeps the size from the last query that had an array.
  return count_in_ball({tree, query}, r2);
}

int32_t r_count_around_point(KdTree* const& tree, const int32_t& centre, const int32_t& window,
                             const double& r2) {
  return count_in_ball(around(tree, centre, window), r2);
}

void n_nearest_brute_force(KdTree* const& tree, const double* query, const int32_t& nn,
                           const orvalis_array& results) {
  const std::span<KdMatch> nearest = front(results, nn);
  // Filled up front, so that the list is full and in order from the start and the insertion below
  // needs no count of its own.
  std::fill(nearest.begin(), nearest.end(), no_match);
  for (int32_t number = 1; number <= tree->points.count; ++number) {
    const KdMatch match = match_of(*tree, query, number);
    // Finds the first entry that is farther away, so equal distances stay ahead. With 1, 4, 9 a
    // new 4 goes to index 2 and the 9 drops out. A distance that is not a number is less than none
    // and is passed over.
    const auto place = std::partition_point(nearest.begin(), nearest.end(), [&](const KdMatch& m) {
      return !(match.distance < m.distance);
    });
    // Also covers an empty list, for which the end - 1 below would not be valid.
    if (place == nearest.end()) continue;
    std::move_backward(place, nearest.end() - 1, nearest.end());
    *place = match;
  }
}

void r_nearest_brute_force(KdTree* const& tree, const double* query, const double& r2,
                           int32_t& nfound, const orvalis_array& results) {
  const std::span<KdMatch> room = front(results, results.extent);
  nfound = 0;
  // Stops once the room is full, so what it then holds are the matches with the lowest numbers,
  // not the nearest.
  for (int32_t number = 1; number <= tree->points.count && nfound < std::ssize(room); ++number) {
    const KdMatch match = match_of(*tree, query, number);
    if (match.distance < r2) room[nfound++] = match;
  }
  // Sorted in any case, whatever the tree was told about sorting.
  sort_results(nfound, results);
}

void validate_query_storage(const int32_t& n) {
  if (storage < n) stop("KD_TREE_TRANS:  you did not provide enough storage for results(1:n)");
}

void search(const KdNode* const& node) {
  // Does nothing before the first query or after the tree of the last one was destroyed.
  if (sr.tree && node) descend(sr, *node);
}

void process_terminal_node(const KdNode* const& node) {
  if (sr.tree && node) scan_for_nearest(sr, *node);
}

void process_terminal_node_fixedball(const KdNode* const& node) {
  if (sr.tree && node) scan_for_ball(sr, *node);
}

Logical box_in_search_range(const KdNode* const& node, const KdSearch& state) {
  return support::to_logical(reaches(state, *node));
}

double square_distance(const int32_t& dimension, const double* a, const double* b) {
  return distance_between(a, b, dimension);
}

double dis2_from_bnd(const double& x, const double& lower, const double& upper) {
  return distance_to({lower, upper}, x);
}

void sort_results(const int32_t& nfound, const orvalis_array& results) {
  sort_matches(front(results, nfound));
}

void heapsort_struct(KdMatch* matches, const int32_t& n) { sort_results(n, {matches, n, 1}); }

void heapsort(double* values, int32_t* numbers, const int32_t& n) {
  // The two arrays are sorted as pairs, so that each number follows its value. The vector may fail
  // to allocate, hence or_stop. With n of 0 or less it is empty and both loops are skipped.
  auto matches = or_stop([&] { return std::vector<KdMatch>(std::max(n, 0)); });
  for (int32_t i = 0; i < n; ++i) matches[i] = {values[i], numbers[i]};
  sort_matches(matches);
  for (int32_t i = 0; i < n; ++i) {
    values[i] = matches[i].distance;
    numbers[i] = matches[i].number;
  }
}

}  // namespace gridova::pointtree

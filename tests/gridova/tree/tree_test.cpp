#include <gmock/gmock.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <functional>
#include <numeric>
#include <random>
#include <set>
#include <vector>

#include "common/allocations.hpp"
#include "common/output.hpp"
#include "gridova/modules/pointtree.hpp"

namespace {

using namespace gridova;
using namespace gridova::pointtree;
using testing::ElementsAre;
using Matches = std::vector<KdMatch>;

double uniform() {
  static std::mt19937 random(1);
  return std::uniform_real_distribution<double>()(random);
}

struct Cloud {
  const char* name;
  int dimension;
  int count;
  std::function<double(int point, int coordinate)> coordinate;
};

const Cloud clouds[] = {
    {"random", 2, 500, [](int, int) { return uniform(); }},
    {"space", 3, 300, [](int, int) { return uniform(); }},
    {"line", 1, 100, [](int, int) { return uniform(); }},
    {"gridded", 2, 400, [](int j, int k) { return (k == 0 ? j % 20 : j / 20) / 16.0; }},
    {"collinear", 2, 200, [](int j, int k) { return k == 0 ? 0.1 : j / 200.0; }},
    {"coincident", 2, 100, [](int, int) { return 0.1; }},
    {"clusters", 2, 200, [](int j, int k) { return 0.1 * (j % (3 + k)); }},
    {"last_bit", 2, 60, [](int j, int) { return j % 30 ? 0.1 : std::nextafter(0.1, 0); }},
    // The right arm inherits a box that is widest where its points do not differ.
    {"two_arms", 2, 100, [](int j, int k) { return j < 50 ? k * j / 5.0
                                                   : k    ? 0
                                                          : 20 + j / 64.0; }},
    {"two_points", 2, 2, [](int, int) { return uniform(); }},
};

struct Tree {
  std::vector<double> coordinates;
  orvalis_matrix points;
  KdTree* tree;

  explicit Tree(const Cloud& cloud, Logical sort = ORVALIS_TRUE, Logical copy = ORVALIS_TRUE) {
    for (int j = 0; j < cloud.count; ++j) {
      for (int k = 0; k < cloud.dimension; ++k) coordinates.push_back(cloud.coordinate(j, k));
    }
    points = {coordinates.data(), cloud.dimension, cloud.count};
    tree = create(points, nullptr, &sort, &copy);
  }
  Tree(const Tree&) = delete;
  ~Tree() { destroy(tree); }

  const double* point(int number) const { return &coordinates[(number - 1) * points.rows]; }

  double distance(const double* query, int number) const {
    return square_distance(static_cast<int32_t>(points.rows), point(number), query);
  }

  /// The distances of all points outside the window, rising.
  std::vector<double> all_distances(const double* query, int centre = 0, int window = 0) const {
    std::vector<double> distances;
    for (int number = 1; number <= points.columns; ++number) {
      if (std::abs(number - centre) >= window) distances.push_back(distance(query, number));
    }
    std::sort(distances.begin(), distances.end());
    return distances;
  }

  /// The first `count` results are different points at the expected distances.
  void expect(const Matches& results, int count, const double* query,
              const std::vector<double>& expected) const {
    std::set<int> seen;
    for (int i = 0; i < count; ++i) {
      ASSERT_EQ(results[i].distance, expected[i]);
      ASSERT_EQ(distance(query, results[i].number), expected[i]);
      ASSERT_TRUE(seen.insert(results[i].number).second);
    }
  }
};

orvalis_array array_of(Matches& matches) { return {matches.data(), std::ssize(matches), 1}; }

int count_within(const std::vector<double>& distances, double r2) {
  return static_cast<int>(std::upper_bound(distances.begin(), distances.end(), r2) -
                          distances.begin());
}

void check_queries_from(const Tree& t, const double* query, int nn) {
  const auto all = t.all_distances(query);
  Matches results(all.size());
  for (const auto nearest : {n_nearest, n_nearest_brute_force}) {
    nearest(t.tree, query, nn, array_of(results));
    t.expect(results, nn, query, all);
  }
  const double r2 = all[nn - 1];  // a point lies exactly on the ball
  int32_t found = 0;
  r_nearest(t.tree, query, r2, found, t.tree->points.count, array_of(results));
  ASSERT_EQ(found, count_within(all, r2));
  ASSERT_EQ(r_count(t.tree, query, r2), found);
  t.expect(results, found, query, all);
  r_nearest_brute_force(t.tree, query, r2, found, array_of(results));
  ASSERT_EQ(found, count_within(all, std::nextafter(r2, -1)));
  t.expect(results, found, query, all);

  if (t.points.rows != 2 || !t.tree->rearrange) return;
  t.expect({nearest_point(*t.tree, {query[0], query[1]}).value()}, 1, query, all);
}

void check_queries_around(const Tree& t, int centre, int window, int nn) {
  const auto all = t.all_distances(t.point(centre), centre, window);
  const int existing = std::min<int>(nn, all.size());
  Matches results(t.points.columns);
  n_nearest_around_point(t.tree, centre, window, nn, array_of(results));
  t.expect(results, existing, t.point(centre), all);
  for (int i = existing; i < nn; ++i) ASSERT_EQ(results[i].number, -1);

  int32_t found = 0;
  r_nearest_around_point(t.tree, centre, window, 0.02, found, t.tree->points.count,
                         array_of(results));
  ASSERT_EQ(found, count_within(all, 0.02));
  ASSERT_EQ(r_count_around_point(t.tree, centre, window, 0.02), found);
  t.expect(results, found, t.point(centre), all);
}

TEST(KdTree, EveryQueryAgreesWithBruteForce) {
  for (const Cloud& cloud : clouds) {
    SCOPED_TRACE(cloud.name);
    for (const Logical copy : {ORVALIS_TRUE, ORVALIS_FALSE}) {
      const Tree t(cloud, ORVALIS_TRUE, copy);
      for (int i = 0; i < 40; ++i) {
        const int nn = std::min(std::array{1, 8, 17, 1000}[i % 4], cloud.count);
        const int centre = 1 + i * 37 % cloud.count;
        const double query[] = {2 * uniform() - 0.5, 2 * uniform() - 0.5, uniform()};
        ASSERT_NO_FATAL_FAILURE(check_queries_from(t, query, nn));
        ASSERT_NO_FATAL_FAILURE(check_queries_from(t, t.point(centre), nn));
        ASSERT_NO_FATAL_FAILURE(check_queries_around(t, centre, i % 3, nn));
      }
    }
  }
}

void check_subtree(const Tree& t, const KdNode& node) {
  bool coincide = true;
  for (int k = 0; k < t.points.rows; ++k) {
    KdInterval exact{};
    spread_in_coordinate(t.tree, k + 1, node.first, node.last, exact);
    EXPECT_EQ(node.box[k].lower, exact.lower);
    EXPECT_EQ(node.box[k].upper, exact.upper);
    coincide &= exact.lower == exact.upper;
  }
  ASSERT_EQ(node.is_leaf(), node.last - node.first < 13 || coincide);
  if (node.is_leaf()) return;
  EXPECT_EQ(node.left->last + 1, node.right->first);
  EXPECT_LT(node.left_cut_value, node.right_cut_value);
  check_subtree(t, *node.left);
  check_subtree(t, *node.right);
}

TEST(KdTree, BoxesAreExactAndOnlyCoincidentPointsShareALargeLeaf) {
  for (const Cloud& cloud : clouds) {
    SCOPED_TRACE(cloud.name);
    const Tree t(cloud);
    check_subtree(t, *t.tree->root);
    check_subtree(t, *build_tree_for_range(t.tree, 2, cloud.count, nullptr));
    EXPECT_EQ(build_tree_for_range(t.tree, 2, 1, nullptr), nullptr);
    build_tree(t.tree);
    check_queries_from(t, t.point(1), 2);
  }
}

int depth_of(const KdNode& node) {
  return node.is_leaf() ? 0 : 1 + std::max(depth_of(*node.left), depth_of(*node.right));
}

// Sums of such coordinates overflow, and cuts at the mean of geometric ones are lopsided. Where
// squared distances are finite, the searches still find what brute force finds.
TEST(KdTree, StaysShallowWhateverThePoints) {
  const int side = 317;
  const struct {
    Cloud cloud;
    bool finite_distances;
  } cases[] = {
      {{"huge", 2, side * side,
        [](int j, int k) { return k == 0 ? (j % side) * 1e303 : (j / side) / 16.0; }},
       true},
      {{"geometric", 2, 2000,
        [](int j, int k) { return k == 0 ? std::exp2((j - 1000) / 4.0) : 0; }},
       true},
      {{"huge_random", 2, 100000,
        [](int, int k) { return k == 0 ? uniform() * 1e308 : uniform(); }},
       false},
      {{"infinite", 2, 5000, [](int j, int k) { return j % 2 ? uniform() : INFINITY * (k - 0.5); }},
       false},
      {{"not_numbers", 2, 5000, [](int j, int k) { return j % 3 ? uniform() : NAN * k; }}, false},
  };
  for (const auto& [cloud, finite_distances] : cases) {
    SCOPED_TRACE(cloud.name);
    const Tree t(cloud);
    EXPECT_LE(depth_of(*t.tree->root), 3 * std::bit_width(unsigned(cloud.count)) + 8);
    if (!finite_distances) continue;
    check_subtree(t, *t.tree->root);
    for (int i = 0; i < 3; ++i) {
      ASSERT_NO_FATAL_FAILURE(check_queries_from(t, t.point(1 + i * 7919 % cloud.count), 17));
    }
  }
}

TEST(KdTree, CutsTheWidestCoordinateAtItsMean) {
  const Tree tall({"tall", 2, 15, [](int j, int k) { return j * (1.0 + k); }});
  EXPECT_EQ(tall.tree->root->cut_dimension, 2);
  EXPECT_EQ(tall.tree->root->cut_value, 15) << "the point at the mean, 14, goes left";
  const Tree square({"square", 2, 14, [](int j, int) { return j; }});
  EXPECT_EQ(square.tree->root->cut_dimension, 1);
}

TEST(KdTree, SelectsWithinARange) {
  double values[] = {9, 5, 1, 7, 3, 8, 2, 0};
  std::vector<int32_t> index(8);
  std::iota(index.begin(), index.end(), 1);
  EXPECT_EQ(select_on_coordinate_value({values, 1, 8}, index.data(), 1, 3, 2, 7), 4);
  EXPECT_THAT(index, ElementsAre(1, 7, 3, 5, 6, 4, 2, 8));
  select_on_coordinate({values, 1, 8}, index.data(), 1, 5, 2, 7);
  EXPECT_EQ(values[index[4] - 1], 5);
}

TEST(KdTree, ByDefaultCopiesThePointsAndDoesNotSort) {
  std::vector<double> points{0, 99, 3, 99, 1, -99, 2, 0};
  const int32_t dimension = 1;
  KdTree* tree = create({points.data(), 2, 4}, &dimension, nullptr, nullptr);
  points.assign(8, NAN);
  Matches results(3);
  const double query = 0;
  n_nearest(tree, &query, 3, array_of(results));
  EXPECT_EQ(results[0].distance, 4) << "the top of the heap";
  sort_results(3, array_of(results));
  EXPECT_EQ(results[1].number, 3);
  destroy(tree);
  EXPECT_EQ(tree, nullptr);
}

TEST(KdTree, TheStepsOfAQueryCarryTheLastOneOn) {
  const Tree t(clouds[0], ORVALIS_FALSE);
  const double query[] = {0.5, 0.5};
  Matches results(2000, KdMatch{0, 0});
  const auto stored = [&] {
    return std::count_if(results.begin(), results.end(), [](KdMatch m) { return m.number > 0; });
  };
  int32_t found = 0;
  r_nearest(t.tree, query, 0.01, found, 2000, array_of(results));
  search(t.tree->root);
  process_terminal_node_fixedball(t.tree->root);
  EXPECT_EQ(stored(), 3 * found);

  n_nearest(t.tree, query, 2, array_of(results));
  process_terminal_node(t.tree->root);
  EXPECT_EQ(results[0].distance, t.all_distances(query)[0]) << "the nearest point, once more";

  const double outside[] = {3, 0.5};
  EXPECT_TRUE(box_in_search_range(t.tree->root, {.tree = t.tree, .query = outside, .ball = 4.1}));
  EXPECT_FALSE(box_in_search_range(t.tree->root, {.tree = t.tree, .query = outside, .ball = 3.9}));
  EXPECT_EQ(dis2_from_bnd(-1, 1, 2), 4);
}

TEST(KdTree, WarnsOfABallThatHoldsMoreThanThereIsRoomFor) {
  const Tree t(clouds[0]);
  Matches results(3);
  int32_t found = 0;
  EXPECT_EQ(test::stdout_of([&] { r_nearest(t.tree, t.point(1), 9, found, 3, array_of(results)); }),
            " KD_TREE_TRANS: warning! return from pointtree_r_nearest found more neighbors\n"
            " KD_TREE_TRANS: than storage was provided for.  Answer is NOT smallest ball\n"
            " KD_TREE_TRANS: with that number of neighbors!  I.e. it is wrong.\n");
  EXPECT_EQ(found, 500);
}

TEST(KdTree, MisuseEndsTheProcessAsAFailure) {
  const auto failed = testing::ExitedWithCode(1);
  const auto show_stdout = [] { ::dup2(STDERR_FILENO, STDOUT_FILENO); };
  const Tree t(clouds[0]);
  Matches results(3);
  EXPECT_EXIT((show_stdout(), create({t.points.data, 2, 1}, nullptr, nullptr, nullptr)), failed,
              "with D= +2\n KD_TREE_TRANS: and N= +1\n.*not an appropriate data structure");
  EXPECT_EXIT((show_stdout(), n_nearest(t.tree, t.point(1), 4, array_of(results))), failed,
              " KD_TREE_TRANS:  you did not provide enough storage");
}

TEST(KdTree, TheTreesOfATableTakeAnyPointsAndQueries) {
  Matches results(8);
  EXPECT_TRUE(nearest_points(*make_plane_tree({}), {0, 0}, results).empty());
  EXPECT_EQ(nearest_points(*make_plane_tree(std::vector<Point>(1)), {0, 0}, results).size(), 1u);

  std::vector<Point> points(100, {1, 1});
  for (int j = 0; j < 99; ++j)
    points[j] = {std::array<double, 3>{NAN, INFINITY, -1e308}[j % 3], 1e308};
  const auto tree = make_plane_tree(points);
  EXPECT_LE(nearest_points(*tree, {0, 0}, results).size(), 1u);
  EXPECT_TRUE(nearest_points(*tree, {NAN, 0}, results).empty());
  EXPECT_FALSE(nearest_point(*tree, {0, INFINITY}));
}

// Two coordinates near the largest double have no finite sum, but a cut between them.
TEST(KdTree, FindsPointsUpToTheLargestDouble) {
  constexpr int count = 100;
  std::vector<Point> points;
  for (int j = 0; j < count; ++j) points.push_back({j * (1.5e308 / (count - 1)), 0});
  const auto tree = make_plane_tree(points);
  Matches results(1);
  for (int j = 0; j < count; ++j) {
    const Point beside{points[j].x, 1e-3};
    const auto nearest = nearest_point(*tree, beside);
    ASSERT_TRUE(nearest) << j;
    EXPECT_EQ(nearest->number, j + 1);
    EXPECT_EQ(nearest->distance, 1e-3 * 1e-3);
    ASSERT_EQ(nearest_points(*tree, beside, results).size(), 1u) << j;
    EXPECT_EQ(results[0].number, j + 1);
  }
}

TEST(KdTree, AQueryAllocatesNothing) {
  const Tree t(clouds[0]);
  Matches results(500);
  int32_t found = 0;
  const auto queries = [&] {
    n_nearest(t.tree, t.point(1), 256, array_of(results));
    n_nearest_around_point(t.tree, 1, 1, 8, array_of(results));
    r_nearest_around_point(t.tree, 1, 1, 0.1, found, 500, array_of(results));
    n_nearest_brute_force(t.tree, t.point(1), 8, array_of(results));
  };
  EXPECT_EQ(test::allocations_during(queries), 0u);
}

}  // namespace

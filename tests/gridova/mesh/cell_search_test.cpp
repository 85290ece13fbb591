/*
 * Checks how a state given by a pair of properties is traced to a mesh element, against answers
 * worked out by plain geometry. Lattice and Strip build small meshes whose normalised plane looks
 * the same for the pairs they have, so one expected element serves whichever pair asks. A Lattice
 * also writes the ranges of the global table, through which the searches turn property values into
 * plane coordinates, so it must be built before values are converted. Nodes, elements and offsets
 * in the mesh lists count from 1 and element 0 means none, while the seam search counts zones and
 * elements from 0.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <random>
#include <vector>

#include "common/allocations.hpp"
#include "common/output.hpp"
#include "gridova/error_text.hpp"
#include "gridova/mesh/seams.hpp"
#include "gridova/modules/search.hpp"
#include "gridova/table.hpp"
#include "gridova/tree/heap.hpp"
#include "gridova/tree/kd_search.hpp"

namespace {

using namespace gridova;
using std::int32_t;

/// A lattice that fills the unit square of every pair, each rectangle cut along its rising
/// diagonal.
struct Lattice {
  int columns, rows;  // of rectangles
  MeshZone mesh;
  std::vector<double> coordinates;
  // Points into coordinates, with a row per plane and the x columns of the nodes before their y
  // columns. If that vector grew later, this pointer could dangle, and a copied Lattice would
  // still look at the storage of the first.
  orvalis_matrix pxy;
  PairTrees trees;
  test::ErrorText errmsg;

  // With 10 planes instead of 11 the last pair, pt, has no plane, which is how the tests model a
  // two-phase zone.
  Lattice(int columns, int rows, int planes = 11) : columns(columns), rows(rows) {
    // The ranges are global and outlive the lattice. With them s = 150 lies at 0.5, and P and v
    // are scaled by their base-10 logarithm, so P = 2 lies at 0.301.
    current_table().mfac.columns.fill({0, 1});
    current_table().mfac[Variable::s] = {100, 200};
    // Must come before the loops, which need the node count that it sets.
    connect();
    for (int axis = 0; axis < 2; ++axis) {
      for (int j = 0; j < mesh.nnod; ++j) {
        // For 2 columns, node index 5 gives row 1 and place 2, that is x = 1 and y = 0.5.
        const std::div_t place = std::div(j, columns + 1);
        const double x = axis == 0 ? 1.0 * place.rem / columns : 1.0 * place.quot / rows;
        coordinates.insert(coordinates.end(), planes, x);
      }
    }
    pxy = {coordinates.data(), planes, 2 * mesh.nnod};
    search::buildtabletree(pxy, trees);
  }

  // Fills the lists in both directions, from elements to their corners and from nodes to the
  // elements around them.
  void connect() {
    mesh.nel = 2 * columns * rows;
    mesh.nnod = (columns + 1) * (rows + 1);
    for (int r = 0; r < columns * rows; ++r) {
      // A row has one node more than it has rectangles, hence the extra r / columns. With 20
      // columns, rectangle 20 starts the second row and gets node 1 + 20 + 1 = 22, just after the
      // 21 nodes of the first.
      const int low = 1 + r + r / columns;
      const int high = low + columns + 1;
      // The triangle below the diagonal comes first and the one above it second; element_at()
      // relies on this order.
      mesh.e2n.insert(mesh.e2n.end(), {low, low + 1, high + 1, low, high, high + 1});
    }
    // There is one offset more than there are elements, so that the end of the last one can be
    // read like the others.
    for (int e = 0; e <= mesh.nel; ++e) mesh.ie2n.push_back(1 + 3 * e);
    mesh.in2e = {1};
    for (int node = 1; node <= mesh.nnod; ++node) {
      // Scanning all corners in order lists the elements around a node by rising number, which
      // decides the answer for a point exactly at a node.
      for (int k = 0; k < 3 * mesh.nel; ++k) {
        if (mesh.e2n[k] == node) mesh.n2e.push_back(1 + k / 3);
      }
      mesh.in2e.push_back(1 + static_cast<int32_t>(mesh.n2e.size()));
    }
  }

  // Both coordinates must lie from 0 to below 1, as 1 would give a column or row past the last. On
  // 20 by 15 rectangles (0.4142, 0.1416) lies in column 8 and row 2, 0.28 across and 0.12 up, so
  // below the diagonal: 2 * (8 + 20 * 2) + 1 = 97.
  int32_t element_at(Point p) const {
    const int i = static_cast<int>(p.x * columns);
    const int j = static_cast<int>(p.y * rows);
    return 2 * (i + columns * j) + (p.y * rows - j > p.x * columns - i ? 2 : 1);
  }

  int32_t find(const char* pair, Point values, Point& guess) {
    // No search answers -1, so a 0 in the tests shows that the routine wrote its result.
    int32_t element = -1;
    search::qv2el(pair, values, mesh.ie2n.data(), mesh.e2n.data(), mesh.in2e.data(),
                  mesh.n2e.data(), pxy, trees, element, guess, errmsg.fresh(), 2, errmsg.length);
    return element;
  }
};

TEST(CellSearch, FindsTheTriangleByEveryPair) {
  Lattice lattice(20, 15);
  ASSERT_TRUE(has_sound_lists(lattice.mesh));
  for (int i = 1; i <= 330; ++i) {
    const Pair pair = pair_at(i % pair_count);
    // Multiples of irrational numbers spread the points over the square and keep them off the
    // edges, where two elements would be right.
    const Point position{std::fmod(i * M_SQRT2, 1), std::fmod(i * M_PI, 1)};
    const Point values = from_unit_square(current_table().mfac, pair, position);
    Point guess;
    EXPECT_EQ(lattice.find(definition(pair).name.data(), values, guess),
              lattice.element_at(position));
    EXPECT_TRUE(lattice.errmsg.ok());
  }
}

TEST(CellSearch, StartsFromTheCentroidAndLeavesTheRangesOfVs) {
  Lattice lattice(2, 2);
  Point guess;
  ASSERT_EQ(lattice.find("ph", {2, 0.1}, guess), 1);
  // Element 1 has the corners (0, 0), (0.5, 0) and (0.5, 0.5), so its centroid is (1/3, 1/6).
  // Although the request was in P and h, the guess comes back as v and s, with v raised from its
  // logarithm.
  EXPECT_DOUBLE_EQ(guess.x, std::pow(10, 1.0 / 3));
  EXPECT_DOUBLE_EQ(guess.y, 100 + 100.0 / 6);
  search::pair2map(1, guess);
  EXPECT_NEAR(guess.y, 1.0 / 6, 1e-15);
  EXPECT_EQ(lattice.find("ts", {0.5, 150}, guess), 1) << "at a node, the first element around it";
}

TEST(CellSearch, WidensWhenTheNearestNodesBelongToOtherTriangles) {
  // Sheared so far that a hundred nodes lie nearer to a point than the corners around it.
  Lattice lattice(1, 400);
  const auto x = lattice.coordinates.begin();
  const auto y = x + std::ssize(lattice.coordinates) / 2;
  // The shear moves x = 1 up by 0.25 and leaves x = 0 in place. Being affine, it keeps a point in
  // its triangle, so element_at() can still be asked with the unsheared position.
  for (int k = 0; k < y - x; ++k) y[k] += 0.25 * x[k];
  // The trees were built from the coordinates before the shear and have to follow them.
  search::buildtabletree(lattice.pxy, lattice.trees);

  Point guess;
  // In the plane the point has y = 0.6126, but its own corners on x = 0 have 0.5 and 0.5025. Nodes
  // there are 0.0025 apart, so dozens of them come before the right ones.
  const Point values{0.45, 100 + 100 * (0.5001 + 0.25 * 0.45)};
  int32_t element = 0;
  EXPECT_EQ(test::allocations_during([&] { element = lattice.find("ts", values, guess); }), 0u);
  EXPECT_EQ(element, lattice.element_at({0.45, 0.5001}));
}

TEST(CellSearch, RefusesWhatNoTriangleHolds) {
  // These are just past the edge, not finite, or have a P without a finite logarithm. The last one
  // is within the ranges and fails only because ten planes leave out pt.
  const struct {
    const char* pair;
    Point values;
  } outside[] = {{"ts", {1.001, 150}}, {"ts", {NAN, 150}}, {"ts", {0.5, INFINITY}},
                 {"ts", {1e200, 150}}, {"ph", {-2, 0.5}},  {"ph", {0, 0.5}},
                 {"pt", {2, 0.5}}};
  // The smaller lattice has just four nodes, the larger one 441.
  for (const int size : {1, 20}) {
    Lattice two_phase(size, size, 10);
    Point guess{7, 7};
    for (const auto& request : outside) {
      EXPECT_EQ(two_phase.find(request.pair, request.values, guess), 0);
      EXPECT_EQ(two_phase.errmsg.text(), "Gridova: input outside the range of the table...");
    }
    // Pair names are case-sensitive. The blank that starts the message belongs to it, and the
    // guess still holds the 7 from before the loop, so no failed search has written its x.
    EXPECT_EQ(two_phase.find("PT", {2, 0.5}, guess), 0);
    EXPECT_EQ(two_phase.errmsg.text(), " Gridova: Input specification PT not supported....");
    EXPECT_EQ(guess.x, 7);
  }
}

TEST(CellSearch, NearestNodesNeedTheKdtreeAlgorithmAndAKnownPair) {
  Lattice lattice(2, 2);
  KdMatch results[10] = {};
  // The query is converted in place and handed back, which shows the mapping apart from the
  // search: s = 160 becomes 0.6.
  const auto ask = [&](const char* pair) {
    Point query{10, 160};
    search::qv2nd(10, pair, query, lattice.trees, {results, 10, 1}, 2);
    return query;
  };
  // Under another algorithm the query is still normalised, but no result is written; the check for
  // number 0 below covers this call and the unknown pair together.
  current_table().settings.search_alg = "other";
  EXPECT_DOUBLE_EQ(ask("ps").y, 0.6);
  current_table().settings.search_alg = "kdtree";
  EXPECT_EQ(test::stdout_of([&] { ask("xy"); }), "  Pair not recognized xy\n");
  EXPECT_EQ(results[0].number, 0);

  ask("ps");
  // The query lies at (1, 0.6), and node 6 at (1, 0.5) is nearest to it.
  EXPECT_EQ(results[0].number, 6);
  EXPECT_EQ(results[9].number, -1) << "there are only nine";
  Point xy;
  search::xy2nwi(6, lattice.pxy, xy);
  EXPECT_EQ(xy.x, 1);
  EXPECT_EQ(xy.y, 0.5);
  // Node 10 is the first past the nine of this lattice; a number outside gives NaN for both
  // coordinates.
  for (const int32_t outside : {0, -1, 10, 1 << 30}) {
    search::xy2nwi(outside, lattice.pxy, xy);
    EXPECT_TRUE(std::isnan(xy.x) && std::isnan(xy.y)) << outside;
  }
}

// The grid must name the very node that the tree names, or leave the question to it: a lattice
// gives equally near nodes, a cloud squeezed along one axis gives sparse and crowded cells.
TEST(CellSearch, TheGridNamesTheNearestNodeOrLeavesItToTheTree) {
  std::mt19937 random(7);
  std::uniform_real_distribution<double> share(0, 1);
  std::vector<Point> nodes;
  for (int i = 0; i < 30; ++i) {
    for (int j = 0; j < 30; ++j) nodes.push_back({i / 29.0, j / 29.0});
  }
  // The fourth power crowds the cloud towards y = 0, and the factor keeps it below 0.3.
  for (int k = 0; k < 1500; ++k) nodes.push_back({share(random), 0.3 * std::pow(share(random), 4)});
  const NodeGrid grid(nodes);
  const auto tree = make_plane_tree(nodes);

  int named = 0, queries = 0;
  const auto ask = [&](Point q) {
    ++queries;
    double least = INFINITY;
    int at_least = 0;
    for (const Point& node : nodes) {
      const double d = (node.x - q.x) * (node.x - q.x) + (node.y - q.y) * (node.y - q.y);
      // Counts the nodes that share the least distance: a nearer one restarts the count at 1, an
      // equal one adds to it.
      at_least = d < least ? 1 : at_least + (d == least);
      least = std::min(least, d);
    }
    const auto node = grid.nearest(q);
    // No answer is allowed here, but a named node must be the only nearest one.
    if (!node) return;
    ++named;
    EXPECT_EQ(at_least, 1) << q.x << " " << q.y;
    EXPECT_EQ(*node, nearest_point(*tree, q)->index()) << q.x << " " << q.y;
  };
  for (int k = 0; k < 20000; ++k) ask({1.2 * share(random) - 0.1, 1.2 * share(random) - 0.1});
  // The height is 15/29, a row of the lattice, so the two nodes beside the point are equally far
  // but for rounding.
  for (int i = 0; i < 29; ++i) ask({(i + 0.5) / 29, 0.5 + 0.5 / 29});  // between lattice nodes
  // Without this a grid that declined every query would pass.
  EXPECT_GT(named, queries * 9 / 10);

  for (const Point far : {Point{NAN, 0.5}, Point{0.5, INFINITY}, Point{1e300, 0}, Point{40, 40}}) {
    EXPECT_FALSE(grid.nearest(far)) << far.x << " " << far.y;
  }
  // A grid without nodes, or with a node that is not a number, declines even a query exactly at a
  // sound node.
  EXPECT_FALSE(NodeGrid(std::vector<Point>{}).nearest({0.5, 0.5}));
  EXPECT_FALSE(NodeGrid(std::vector<Point>{{0, 0}, {NAN, 1}}).nearest({0, 0}));
}

/// A rectangle of two triangles from y = low to y = high, at the same place in the plane of every
/// pair that it has.
struct Strip {
  MeshZone mesh;
  Planes planes;
  PairTrees trees;

  // Element 1 has the bottom edge of the rectangle and element 2 the top edge, which decides who
  // owns a band above or below. A two-phase strip has no pt plane.
  Strip(double low, double high, bool two_phase = false) : planes(two_phase, 4) {
    mesh.nel = 2;
    mesh.nnod = 4;
    mesh.ie2n = {1, 4, 7};
    mesh.e2n = {1, 2, 3, 1, 3, 4};
    mesh.in2e = {1, 3, 4, 6, 7};
    mesh.n2e = {1, 2, 1, 1, 2, 2};
    const Point corners[] = {{0, low}, {1, low}, {1, high}, {0, high}};
    for (std::size_t k = 0; k < planes.plane_count(); ++k) {
      for (std::size_t node = 0; node < 4; ++node) planes.set(pair_at(k), node, corners[node]);
    }
  }

  SeamZone zone() const { return {{mesh.connectivity(), planes.view(), trees}, 2}; }
};

TEST(CellSearch, TheBandBetweenTwoZonesBelongsToTheCellsBesideIt) {
  constexpr double gap = 1e-6;
  const Strip below(0, 0.5), above(0.5 + gap, 1, true);
  ASSERT_TRUE(has_sound_lists(below.mesh) && has_sound_lists(above.mesh));
  const SeamZone zones[] = {below.zone(), above.zone()};
  const Seams seams = find_seams(zones);
  const std::size_t first_below[] = {0, 1}, first_above[] = {1, 0};
  // 10 zone + element, or -1 for none.
  const auto found = [&](std::span<const std::size_t> order, Point position, Pair pair) {
    // The order gives the zones by preference, and a zone left out of it cannot answer.
    const auto cell = find_cell_in_seam(seams, order, pair, position);
    return cell ? static_cast<int>(10 * cell->zone + cell->element) : -1;
  };

  // The element whose edge is the band's: the second below, the first above.
  const Point between{0.3, 0.5 + gap / 2};
  EXPECT_EQ(found(first_below, between, Pair::ph), 1);
  EXPECT_EQ(found(first_above, between, Pair::ph), 10);
  // Only the upper zone may answer here. The end of the seam and the edge of the lower zone still
  // count as the band.
  EXPECT_EQ(found(std::span(first_above).first(1), {0, 0.5}, Pair::vs), 10);
  // Not in the band: within a zone, beyond the ends of the seam, not a number, or in a plane
  // that one of the zones lacks.
  for (const Point elsewhere : {Point{0.3, 0.25}, Point{0.3, 0.5 + 2 * gap}, Point{1.1, 0.5},
                                Point{-1e-3, 0.5}, Point{0.3, 0.5 - gap}, Point{NAN, 0.5}}) {
    EXPECT_EQ(found(first_below, elsewhere, Pair::ph), -1) << elsewhere.x << ' ' << elsewhere.y;
  }
  EXPECT_EQ(found(first_below, between, Pair::pt), -1);

  // Zones that lie apart by a good share of a cell have no seam.
  const Strip far_above(0.7, 1);
  // The gap of 0.2 lies beside cells 0.5 and 0.3 high, and the point is in its middle.
  const SeamZone apart[] = {below.zone(), far_above.zone()};
  EXPECT_FALSE(find_cell_in_seam(find_seams(apart), first_below, Pair::ph, {0.3, 0.6}));
}

TEST(CellSearch, PolygonsHoldTheirEdges) {
  const Lattice lattice(1, 1);
  double nodes[] = {0, 1, 0, 1, /* y: */ 0, 0, 1, 1};
  // Looks only at the elements around the given node. The coordinates have a row per node here,
  // unlike pxy.
  const auto around = [&](int32_t node, Point point) {
    const MeshZone& m = lattice.mesh;
    int32_t element = -1;
    search::nod2nodel_nodel2el(node, m.ie2n.data(), m.e2n.data(), m.in2e.data(), m.n2e.data(),
                               point, {nodes, 4, 2}, element);
    return element;
  };
  EXPECT_EQ(around(1, {0.2, 0.7}), 2);
  // Node 2 belongs to element 1 alone, and the point lies above the diagonal.
  EXPECT_EQ(around(2, {0.2, 0.7}), 0);
  // The point is on the diagonal, which belongs to both triangles, so the node asked decides the
  // answer.
  EXPECT_EQ(around(2, {0.3, 0.3}), 1);
  EXPECT_EQ(around(3, {0.3, 0.3}), 2);
  for (const int32_t outside : {0, -1, 5, 1 << 30}) EXPECT_EQ(around(outside, {0.3, 0.3}), 0);

  const double x[] = {0, 2, 2, 0}, y[] = {0, 0, 1, 1};
  EXPECT_TRUE(search::inpolygon(x, y, 4, 2, 0.5));
  // The point is in line with the bottom edge but beyond its end.
  EXPECT_FALSE(search::inpolygon(x, y, 4, 3, 0));
  EXPECT_FALSE(search::inpolygon(x, y, 4, NAN, 0));
  // With a corner count of 0 the answer is true, even for a point that the rectangle does not
  // hold.
  EXPECT_TRUE(search::inpolygon(x, y, 0, 3, 0));
}

}  // namespace

/*
 * Checks the scaling of properties to the range 0 to 1 and back, for whole nodes, for lists and
 * for the values of a pair. Test nodes come from node_at(t), built so that the normalised
 * properties equal t, P and v by way of their base-10 logarithm. The ranges are found first and
 * then used in both directions, some through the global table and some passed directly.
 */
#include <gmock/gmock.h>

#include <vector>

#include "gridova/modules/ctable.hpp"
#include "gridova/modules/search.hpp"
#include "gridova/table.hpp"

namespace {

using namespace gridova;
using testing::DoubleNear;
using testing::Pointwise;

/// Every variable has a range of its own; t is the place in all of them.
NodeState node_at(double t) {
  // P runs from 1e4 to 1e6 and v from 1e-3 to 10, so their logarithms are linear in t like the
  // other properties.
  NodeState n{};
  n.P = std::pow(10, 4 + 2 * t);
  n.v = std::pow(10, -3 + 4 * t);
  std::tie(n.T, n.s, n.u, n.h) = std::tuple(300 + 100 * t, -50 + 70 * t, 1e5 * t, 9 + 2e5 * t);
  std::tie(n.cv, n.cp, n.c) = std::tuple(700 + t, 1000 + 2000 * t, 200 + 50 * t);
  std::tie(n.d, n.kappa, n.theta) = std::tuple(1 / n.v, 5 + t, 7 + t);
  return n;
}

// The letter must be one of the six, since any other would index past the array.
double value_of(char letter, const NodeState& n) {
  return std::array{n.P, n.T, n.v, n.h, n.s, n.u}[std::string_view("ptvhsu").find(letter)];
}

TEST(Maps, NodesAreNormalisedOverAllZonesAndListsRestored) {
  // The empty zone in the middle must add nothing to the ranges.
  NodeStates zones{{node_at(0.25), node_at(0)}, {}, {node_at(1)}};
  std::vector<orvalis_array> th;
  for (auto& zone : zones) th.push_back({zone.data(), std::ssize(zone), 1});
  Ranges& mfac = current_table().mfac;

  // With no zones the ranges keep their starting values, a minimum above the maximum, so that the
  // first value met replaces both.
  ctable::mappingtable(0, th.data(), mfac);
  EXPECT_EQ(mfac[Variable::c].min, 1e12);
  EXPECT_EQ(mfac[Variable::c].max, -1e12);

  // Finds the ranges over the three zones together and normalises the nodes in place, which is why
  // the list below is taken from zones.
  ctable::mappingtable(3, th.data(), mfac);
  std::vector<double> maxima;
  for (const Range& range : mfac.columns) maxima.push_back(range.max);
  EXPECT_THAT(maxima, Pointwise(DoubleNear(1e-12),
                                {1., 20., 6., 400., 1e5, 200009., 701., 6., 8., 3000., 250.}));

  const NodeState& n = zones[0][0];
  NodeList list{n.P, n.T, n.v, n.h, n.s, n.u, n.cv, n.cp, n.c, n.d, n.kappa, n.theta};
  EXPECT_THAT(std::vector(list.begin(), list.begin() + 9), testing::Each(DoubleNear(0.25, 1e-12)));
  search::maplist2list({list.data(), 24, 1});
  const NodeState o = node_at(0.25);
  // P and v come back as logarithms: 4 + 2 * 0.25 = 4.5 and -3 + 4 * 0.25 = -2.
  const NodeList expected{4.5, o.T, -2, o.h, o.s, o.u, o.cv, o.cp, o.c, o.d, o.kappa, o.theta};
  EXPECT_THAT(list, Pointwise(DoubleNear(1e-9), expected));
}

TEST(Maps, EveryPairGoesToItsUnitSquareAndBack) {
  current_table().mfac = find_ranges({{node_at(0), node_at(1)}});
  std::int32_t expected = 0;
  // The order matters, as the pairs are numbered from 1 in just this sequence.
  for (const char* name : {"vs", "ps", "ts", "hs", "vh", "vu", "pv", "tv", "ph", "pu", "pt"}) {
    SCOPED_TRACE(name);
    std::int32_t number = 0;
    search::setpair(name, number, 2);
    ASSERT_EQ(number, ++expected);
    search::setmap(number);
    search::setmap(12);  // is no pair, and changes nothing

    // Different places on the two axes would reveal swapped coordinates.
    const Point given{value_of(name[0], node_at(0.25)), value_of(name[1], node_at(0.75))};
    Point values = given;
    search::pair2map(number, values);
    EXPECT_NEAR(values.x, 0.25, 1e-14);
    EXPECT_NEAR(values.y, 0.75, 1e-14);
    search::map2pair(number, values);
    EXPECT_NEAR(values.x / given.x, 1, 1e-13);
    EXPECT_NEAR(values.y / given.y, 1, 1e-13);
  }
  search::setpair("PT", expected, 2);
  EXPECT_EQ(expected, 0);
}

TEST(Maps, AVariableOfThePairsNeedsAFiniteRange) {
  NodeState other = node_at(1);
  // Both nodes now have T = 300, a range without width, by which nothing can be divided.
  other.T = 300;
  EXPECT_THAT(
      [&] {
        require_usable(find_ranges({{node_at(0), other}}));
      },
      testing::ThrowsMessage<TableError>(testing::HasSubstr("range of T is empty")));
  other.P = -1;
  // The third node gives T a width again, so the negative P, which has no logarithm, is what
  // fails.
  EXPECT_THROW(require_usable(find_ranges({{node_at(0), other, node_at(1)}})), TableError);
  EXPECT_THROW(require_usable(find_ranges({})), TableError);
}

TEST(Maps, AConstantCvAndAnInfiniteCpSpoilNoNode) {
  NodeStates zones{{node_at(0), node_at(0.5), node_at(1)}};
  for (NodeState& node : zones[0]) node.cv = 700;
  // No pair uses cv or cp, so neither may make the table unusable. An infinite limit would also
  // turn the finite cp of other nodes into NaN on the way back.
  zones[0][0].cp = INFINITY;
  const Ranges ranges = find_ranges(zones);
  require_usable(ranges);

  NodeState& node = zones[0][1];
  normalise(node, ranges);
  NodeList list{};
  list[slot::cv] = node.cv;
  list[slot::cp] = node.cp;
  denormalise(list, ranges);
  // The zero width of cv must come back as the constant itself, not as the result of a division by
  // zero.
  EXPECT_EQ(list[slot::cv], 700);
  EXPECT_EQ(list[slot::cp], 2000);
}

}  // namespace

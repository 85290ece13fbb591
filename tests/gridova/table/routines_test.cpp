// The steps of generation and evaluation that are exported on their own.
#include <numeric>

#include "gridova/modules/gridova_props.hpp"
#include "gridova/modules/gridova_table.hpp"
#include "gridova/modules/treegen.hpp"
#include "gridova/table/fixture.hpp"

namespace test {
namespace {

using namespace gridova::gridova_props;
using testing::ElementsAre;
using testing::HasSubstr;

struct Results {
  enum { T = 0, sigma = 22 };
  std::array<double, 23> values{};
  ErrorText error;
};

template <class Routine, class... Arguments>
Results call(Routine routine, const char* pair, Arguments... arguments) {
  Results results;
  std::apply(
      [&](auto&... values) {
        routine(pair, arguments..., values..., results.error.fresh(untouched), 2,
                ErrorText::length);
      },
      results.values);
  return results;
}

using Routines = TableTest;

TEST_F(Routines, AnswerFromTheZoneTheyAreGiven) {
  use_mesh(dome_mesh());
  ASSERT_EQ(generate({.file = "co2.gdv"}), no_errors);
  const auto x = model("Tv", 320, 0.02);
  const gridova::Point ph{x.P, x.h};
  auto mask = AllProps().mask;

  const Results chosen = call(calc_props, "ph", mask.data(), x.P, x.h);
  const double expected[] = {x.T,    x.P,     x.v,     x.u,     x.h,   x.s,      x.q,      x.cv,
                             x.cp,   x.c,     x.alpha, x.beta,  x.chi, x.phi,    x.ksi,    x.psi,
                             x.zeta, x.theta, x.kappa, x.gamma, x.eta, x.lambda, undefined};
  for (int i = 0; i < 23; ++i) EXPECT_THAT(chosen.values[i], Near(expected[i], 0.1)) << i;

  for (const auto routine : {calc_props_consistent, calc_props_consistent_dirty}) {
    EXPECT_EQ(call(routine, "ph", ph, 1).values, chosen.values);
    EXPECT_EQ(call(routine, "ph", ph, 3).error.text(), outside);
    for (const int zone : {0, 4}) {
      EXPECT_THAT(call(routine, "ph", ph, zone).error.text(), HasSubstr("no such zone"));
    }
  }
  for (const auto routine : {calc_props_non_consist_bicubic, calc_props_non_consist_shepard}) {
    const Results results = call(routine, "ph", mask.data(), ph, 1);
    EXPECT_THAT(results.values[Results::T], Near(x.T, 1e-2));
    EXPECT_EQ(results.values[Results::sigma], undefined);
    EXPECT_EQ(call(routine, "ph", mask.data(), ph, 3).error.text(), outside);
  }

  // Only the line knows that saturated liquid lies beyond the vapour zone.
  const gridova::Point boiling{281, 0};
  EXPECT_TRUE(call(calc_props_consistent, "tq", boiling, 1).error.ok());
  EXPECT_EQ(call(calc_props_consistent_dirty, "tq", boiling, 1).error.text(), outside);

  ASSERT_EQ(use_table("co2.gdv"), no_errors);
  EXPECT_THAT(call(calc_props_non_consist_bicubic, "ph", mask.data(), ph, 1).error.text(),
              HasSubstr("no nodes"));
}

TEST_F(Routines, AMissingArgumentIsAnErrorOnEveryType) {
  const auto x = model("Tv", 351, 0.0123);
  const gridova::Point ph{x.P, x.h};
  const std::string missing = "Gridova: an argument is missing...";
  for (const std::string_view type : types) {
    SCOPED_TRACE(type);
    ASSERT_EQ(generate({.type = type}), no_errors);
    support::Logical* const none = nullptr;
    EXPECT_EQ(call(calc_props, "ph", none, x.P, x.h).error.text(), missing);
    for (const auto routine : {calc_props_non_consist_bicubic, calc_props_non_consist_shepard}) {
      EXPECT_EQ(call(routine, "ph", none, ph, 1).error.text(), missing);
    }

    AllProps all = allprops("ph", x);
    std::array<double, GRIDOVA_MAX_COMPONENTS> unused;
    const auto with = [&](orvalis_logical* mask, double* array) {
      gridova_mp_gdv_allprops_("ph", mask, &all.T, &all.P, &all.v, &all.u, &all.h, &all.s, &all.q,
                               &all.cv, &all.dpdt, &all.dpdv, &all.alpha, &all.beta, &all.c2,
                               &all.d3udv3, unused.data(), array, unused.data(), &all.eta,
                               &all.lambda, &all.sigma, all.error.fresh(untouched), 2,
                               ErrorText::length);
      return all.error.text();
    };
    EXPECT_EQ(with(nullptr, unused.data()), missing);
    EXPECT_EQ(with(all.mask.data(), nullptr), missing);
    EXPECT_EQ(with(all.mask.data(), unused.data()), no_errors);

    ErrorText error;
    gridova_mp_gdv_prop_("ph", "t", &x.P, &x.h, nullptr, error.fresh(), 2, 1, ErrorText::length);
    EXPECT_EQ(error.text(), missing);
  }
}

TEST(Lists, AreCopiedFromStatesAndFits) {
  // Each real holds its place in a record, counted from 1; those of the second record 100 more.
  double states[2][69];
  std::iota(std::begin(states[0]), std::end(states[0]), 1);
  std::iota(std::begin(states[1]), std::end(states[1]), 101);
  const orvalis_array th[] = {{}, {states, 2, 1}};

  std::array<double, 2 * 24> nodes{};
  gridova::treegen::buildtablelist2umb(2, 2, th, {nodes.data(), 24, 2});
  EXPECT_THAT(std::vector(nodes.begin() + 24, nodes.end()),
              ElementsAre(101, 102, 103, 106, 104, 109, 112, 111, 110, 107, 0, 0, 154, 113, 155,
                          156, 157, 158, 159, 161, 162, 163, 164, 165));

  gridova::treegen::CellFit fits[3][2] = {};
  for (int i = 0; i < 6; ++i) fits[i / 2][i % 2].c[15] = 1 + i;
  const orvalis_array wg[] = {{}, {fits[0], 2, 1}}, wgm[] = {{}, {fits[1], 2, 1}},
                      wgk[] = {{}, {fits[2], 2, 1}};
  const orvalis_logical is_twophase[] = {ORVALIS_FALSE, ORVALIS_TRUE, ORVALIS_FALSE};
  double pxy[2][2][10], c[3][16 * 2];
  gridova::treegen::buildtablelistumb(is_twophase, 2, 2, th, wg, wgm, wgk, {pxy[0][0], 10, 4},
                                      {c[0], 2, 16}, {c[1], 2, 16}, {c[2], 2, 16});
  EXPECT_THAT(pxy[0][1], ElementsAre(103, 101, 102, 106, 103, 103, 101, 102, 101, 101));
  EXPECT_THAT(pxy[1][0], ElementsAre(4, 4, 4, 4, 6, 9, 3, 3, 6, 9));
  EXPECT_THAT((std::array{c[0][30], c[0][31], c[1][30], c[2][31]}), ElementsAre(1, 2, 3, 6));

  std::int32_t second = 2;
  double x[11];
  gridova::gridova_table::allocutilvec(1);
  gridova::gridova_table::setcellstate({&second, 1, 1}, th[1], &x[0], &x[1], &x[2], &x[3], &x[4],
                                       &x[5], &x[6], &x[7], &x[8], &x[9], &x[10]);
  EXPECT_THAT(x, ElementsAre(103, 104, 109, 101, 102, 110, 162, 161, 112, 164, 165));
}

}  // namespace
}  // namespace test

/*
 * Tests how a table is generated from a host, the source of the fluid's properties, which here is
 * a spy that records calls and can refuse them or alter their results. A test sets up the spy and
 * a mesh, generates, and then checks the calls, the printed report, the error, or how closely the
 * table answers. The spy and the current table are shared by all code in the process, so whatever
 * is set on the spy acts until it is reset with spy = {}. Failures must leave the table of an
 * earlier success in use.
 */
#include <malloc.h>

#include <filesystem>
#include <functional>

#include "gridova/table/accuracy.hpp"
#include "gridova/table/cell_fits.hpp"
#include "gridova/table/fixture.hpp"

namespace test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;
using Generation = TableTest;

TEST_F(Generation, TalksToTheHostInOrderAndReportsTheZones) {
  use_mesh(dome_mesh());
  // Only the calls that generate makes are to count, not those from building the mesh.
  spy.calls.clear();
  EXPECT_EQ(stdout_of([] { EXPECT_EQ(generate({.file = "x"}), no_errors); }),
            "\n Zone information\n ----------------\n Zone 1: vapor phase zone\n"
            " Zone 2: 2-phase VLE zone\n Zone 3: liquid phase zone\n\n");

  auto dialogue = spy.dialogue();
  // These calls are dropped before repeats are merged. One of them between two "allprops Tv" calls
  // would otherwise split the run and leave the name in the list twice.
  std::erase(dialogue, "allprops Tv_1ph");
  // Merges each run of equal calls into one, so the list shows the order of the steps whatever the
  // number of nodes.
  dialogue.erase(std::unique(dialogue.begin(), dialogue.end()), dialogue.end());
  EXPECT_THAT(dialogue, ElementsAre("init", "setunits SI", "setfluid Velquor-smooth carbon_dioxide",
                                    "allinfo", "vaporqual Tv", "specvolume PT", "allprops Tv",
                                    "allprops Tq", "setunits OV", "releaseobjects"));
  EXPECT_TRUE(support::file_exists("gdvmesh.tec"));
  EXPECT_NE(content_of("gdvmesh_mapped.tec"), content_of("gdvmesh.tec"));
  // This name gets no table file, although the same call writes both plots.
  EXPECT_FALSE(support::file_exists("x"));

  EXPECT_TRUE(prop("tq", "p", 217, 0).error.ok()) << "without a range, the line is whole";
  EXPECT_THAT(prop("tq", "p", 304.21, 1).value, Near(73.8243e5, 1e-9));
}

// A zone's phase is that of its middle node. Generation tells of a zone of one phase that holds
// nodes of two, and of a zone of two that holds nodes of one; the zones of a dome mesh hold none.
TEST_F(Generation, TellsOfNodesInAnotherPhaseThanTheirZone) {
  // The first two meshes cross the edge of the two-phase region from either side, with 12 * 12 =
  // 144 and 60 * 60 = 3600 nodes. The count of strays is left open in the pattern, while the total
  // must match.
  const struct {
    mesh_maker::Mesh mesh;
    std::string phase, others;
  } cases[] = {
      {mesh_maker::one_zone(
           {.v_min = 0.002, .v_max = 0.05, .t_min = 250, .t_max = 320, .columns = 12, .rows = 12}),
       " Zone 1: vapor phase zone\n",
       " Zone 1: [0-9]+ of 144 nodes lie in two phases, but the zone has one\n"},
      {mesh_maker::one_zone({.v_min = 0.00078,
                             .v_max = 0.00086,
                             .t_min = 220,
                             .t_max = 240,
                             .columns = 60,
                             .rows = 60}),
       " Zone 1: 2-phase VLE zone\n",
       " Zone 1: [0-9]+ of 3600 nodes lie in one phase, but the zone has two\n"},
      {dome_mesh(), " Zone 2: 2-phase VLE zone\n", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.phase);
    use_mesh(c.mesh);
    const std::string report = stdout_of([] { EXPECT_EQ(generate({}), no_errors); });
    EXPECT_THAT(report, HasSubstr(c.phase));
    // An empty pattern stands for a report that has no such line for any zone.
    if (c.others.empty()) {
      EXPECT_THAT(report, Not(HasSubstr(" nodes lie in ")));
    } else {
      EXPECT_THAT(report, testing::ContainsRegex(c.others));
    }
  }
  use_mesh(cases[0].mesh);
  ASSERT_EQ(generate({}), no_errors);
  // The zone counts as one phase, so q is exactly 1 here and not the share of a mixture.
  const Property q = prop("tv", "q", 260, 0.01);
  EXPECT_TRUE(q.error.ok());
  EXPECT_EQ(q.value, 1) << "as one phase";
}

TEST_F(Generation, SamplesTheCriticalPointAsOnePhase) {
  const auto critical = model("PT", 73.8243e5, 304.21);
  const double T = critical.T, v = critical.v;
  // Four nodes straddle both limits: 4.9 and 5.1 percent above the critical volume, 0.9 and 1.1
  // millionths above the critical temperature. Only the corner that is nearer in both may be asked
  // for as one phase, hence exactly one such call.
  use_mesh(mesh_maker::one_zone({v * 1.049, v * 1.051, T * (1 + 0.9e-6), T * (1 + 1.1e-6), 2, 2}));
  spy.calls.clear();
  ASSERT_EQ(generate({}), no_errors);
  std::erase_if(spy.calls, [](const HostCall& call) { return call.name != "allprops Tv_1ph"; });
  ASSERT_EQ(spy.calls.size(), 1u);
  EXPECT_THAT(spy.calls[0].first, Near(T * (1 + 0.9e-6), 1e-12));
  EXPECT_THAT(spy.calls[0].second, Near(v * 1.049, 1e-12));
}

TEST_F(Generation, AFailureKeepsTheTableAndRestoresTheHost) {
  const mesh_maker::Mesh dome = dome_mesh();
  // 3 by 3 nodes are enough for most cases here but too few for bicubic2, which one case below
  // relies on.
  const mesh_maker::Zone gas = mesh_maker::one_zone(with_side(patch, 3))[0];
  mesh_maker::write(dome, "dome");
  mesh_maker::write({dome[1]}, "wet");
  mesh_maker::write({}, "none");
  mesh_maker::write({gas}, "small");
  mesh_maker::write({gas, gas}, "two");
  mesh_maker::write({gas, gas, gas, gas}, "four");
  // 317 * 317 = 100489 nodes in one zone.
  mesh_maker::Zone huge = mesh_maker::one_zone(with_side(patch, 317))[0];
  huge.unit.log_v *= 1e-303;  // the same nodes, at mesh coordinates of 1e303
  mesh_maker::write({huge}, "huge");
  folder.write("broken", "title\nzones 1\nzone one\n");

  struct Case {
    TableSettings settings;
    std::string refused_call;
    std::string error;
  };
  // Each case names settings, a host call to refuse and a part of the expected message. Together
  // they stop generation at different stages, from the first call to the host to the writing of
  // the file.
  const Case cases[] = {
      {{}, "setunits SI", "refused"},
      {{}, "setfluid Velquor-smooth carbon_dioxide", "refused"},
      {{}, "allprops Tv", "Gridova: Table generation aborted because of errors..."},
      {{.mesh = "dome"}, "allprops Tq", "refused"},
      {{.mesh = "wet"}, "allprops Tq", "refused"},
      {{.mesh = "small"}, "setunits OV", "refused"},
      {{.method = "Bicubic1"}, "", " Gridova: Interpolation method not supported Bicubic1"},
      {{.mesh = "missing"}, "", "missing"},
      {{.mesh = "broken"}, "", "broken, line 3"},
      {{.mesh = "none"}, "", "1 to 3 zones"},
      {{.mesh = "four"}, "", "1 to 3 zones"},
      {{.method = "bicubic2", .mesh = "small"}, "", "too few nodes"},
      {{.mesh = "huge"}, "", "too far from the nodes"},
      {{.file = "two.gdv", .mesh = "two"}, "", "one of zones 1 and 2"},
      {{.file = "no/folder", .mesh = "small"}, "", "cannot write the table file no/folder"},
  };
  ASSERT_EQ(generate({}), no_errors);
  const auto before = answers();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.error + " " + c.refused_call);
    spy.refuse_all(c.refused_call, "refused");
    EXPECT_THAT(generate(c.settings), HasSubstr(c.error));
    const auto dialogue = spy.dialogue();
    // However early or late generation fails, the last two calls give the host its units back and
    // release its objects. That holds even when "setunits OV" is itself the call refused.
    EXPECT_THAT(std::vector(dialogue.end() - 2, dialogue.end()),
                ElementsAre("setunits OV", "releaseobjects"));
    // Lifts the refusal before the answers are compared and the next case begins.
    spy = {};
    EXPECT_EQ(answers(), before);
  }

  // A host that succeeds but gives a pressure below zero is caught too, by the check of the
  // ranges.
  spy.tamper = [](HostResults results) { results.P = -1; };
  EXPECT_THAT(generate({}), HasSubstr("range of P"));
  spy = {};
  // Two equal zones do make a table as long as no file is asked for.
  EXPECT_EQ(generate({.mesh = "two"}), no_errors) << "only its file is refused";
}

TEST_F(Generation, ReportsRefusedNodesUpTo501) {
  spy.refuse_all("allprops Tv", "too dense");
  // Counts refusals by the slash of "kg/m3", which each report holds once. The first node has v =
  // 0.001, which is printed as a density of 1 / 0.001 = 1000.
  const auto reports = [](int columns, int rows, std::string_view error) {
    use_mesh(mesh_maker::one_zone({0.001, 0.002, 300, 310, columns, rows}));
    const std::string output = stdout_of([&] { EXPECT_EQ(generate({}), error); });
    EXPECT_THAT(output, HasSubstr("\n Input state: T = , 300.000 K, ⍴ = 1000.00000 kg/m3\n"
                                  " too dense\n"));
    return std::count(output.begin(), output.end(), '/');
  };
  // 20 * 25 = 500 refused nodes are all reported, and generation then fails for errors in general.
  // With 20 * 26 = 520 it stops at the 501st, under another message.
  EXPECT_EQ(reports(20, 25, "Gridova: Table generation aborted because of errors..."), 500);
  EXPECT_EQ(reports(20, 26, "Gridova: Table generation aborted because of too many errors..."),
            501);
}

TEST_F(Generation, InOnePhaseAGapInTheLineFailsOnlyTheRequestsThatNeedIt) {
  use_mesh(mesh_maker::one_zone({0.05, 0.08, 250, 290, 12, 12}));
  // Refuses saturated states strictly between 260 and 270 K. The mesh itself runs from 250 to 290
  // K in the vapour, so its nodes are not touched.
  spy.refuse = [](const HostCall& call) {
    const bool in_gap = call.name == "allprops Tq" && 260 < call.first && call.first < 270;
    return in_gap ? std::optional("refused") : std::nullopt;
  };
  ASSERT_EQ(generate({.file = "gap.gdv"}), no_errors);
  // The refusal ends here, because model() asks the same host for the expected values below.
  spy = {};
  // The first round asks the generated table. The load at the end of the body puts the one from
  // the file in its place for the second round, which must answer alike.
  for (const bool loaded : {false, true}) {
    SCOPED_TRACE(loaded);
    EXPECT_FALSE(prop("tq", "p", 265, 1).error.ok());
    EXPECT_FALSE(prop("pq", "t", model("Tq", 265, 0).P, 0).error.ok());
    // Pressure at this state comes from the zone alone, as the next line shows, but q needs the
    // saturation line and so fails inside the gap.
    EXPECT_FALSE(prop("tv", "q", 265, 0.06).error.ok());
    EXPECT_THAT(prop("tv", "p", 265, 0.06).value, Near(model("Tv", 265, 0.06).P, 1e-4));
    AllProps with_q{.T = 265, .v = 0.06};
    EXPECT_FALSE(with_q.solve("tv").error.ok()) << "the mask's q decides";
    AllProps without_q{.T = 265, .v = 0.06};
    // With q masked out the same state succeeds, and q stays undefined rather than holding a
    // guess.
    without_q.mask[GRIDOVA_Q] = ORVALIS_FALSE;
    EXPECT_TRUE(without_q.solve("tv").error.ok());
    EXPECT_EQ(without_q.q, undefined);
    EXPECT_THAT(prop("pq", "t", model("Tq", 280, 0).P, 0).value, Near(280, 1e-5));
    EXPECT_EQ(prop("tv", "q", 280, 0.06).value, 1);
    ASSERT_EQ(use_table("gap.gdv"), no_errors);
  }
}

TEST_F(Generation, ASaturatedStateThatIsNotFiniteCountsAsRefused) {
  // Spoils only the saturated states. A zone of one phase can do without them, so generation
  // succeeds and just the requests along the line fail; the dome has a zone of two phases and is
  // refused.
  spy.tamper = [](HostResults x) { x.P = x.pair == "Tq" ? INFINITY : x.P; };
  ASSERT_EQ(generate({.file = "co2.gdv"}), no_errors) << "one zone of one phase";
  EXPECT_EQ(use_table("co2.gdv"), no_errors);
  EXPECT_FALSE(prop("tq", "p", 280, 1).error.ok());
  use_mesh(dome_mesh());
  EXPECT_EQ(generate({}),
            "Gridova: no saturation line: Gridova: the host's saturated state is not finite");
}

TEST_F(Generation, FitsTwoPhasesWithoutTheHostsCrossDerivative) {
  const mesh_maker::Mesh wet{dome_mesh()[1]};
  use_mesh(wet);
  // Computed before the host is altered, so that every table is measured against the same
  // undisturbed states.
  const auto states = states_on(wet, 300);
  // Four ways in which the derivatives can be of no use: undefined, zero or infinite. Each of them
  // must still give a table that is close to the model.
  const std::function<void(HostResults)> hosts[] = {
      [](HostResults x) { x.theta = x.kappa = undefined; },
      [](HostResults x) { x.cv = undefined; },
      [](HostResults x) { x.cv = 0; },
      [](HostResults x) { x.theta = x.kappa = INFINITY; },
  };
  for (const auto& host : hosts) {
    spy.tamper = host;
    ASSERT_EQ(generate({}), no_errors);
    const Accuracy accuracy = measure(states);
    EXPECT_LT(accuracy.percentile_99.P, 2e-3);
    EXPECT_LT(accuracy.percentile_99.T, 2e-3);
    EXPECT_LT(accuracy.refused, 0.01);
  }
}

// Like many real hosts, this one has no theta, kappa and cv in two phases, so the nodes there give
// no cross derivative of u(v, s). The polynomials that are fitted to the corners of a cell then
// have fewer conditions than terms.
TEST_F(Generation, EveryMethodFitsTwoPhasesWithAHostThatLacksTheirDerivatives) {
  mesh_maker::select_fluid("Velquor-smooth-sparse", "carbon_dioxide");
  // At q = 0 the host still gives theta; it lacks the derivatives only inside the two-phase
  // region.
  const auto wet = mesh_maker::state("Tq", 281, 0.4), boiling = mesh_maker::state("Tq", 281, 0);
  EXPECT_THAT((std::array{wet.theta, wet.kappa, wet.cv}), testing::Each(undefined));
  EXPECT_NE(boiling.theta, undefined);
  // dome_mesh() selects the plain carbon dioxide again, so the reference states come from the host
  // that has every derivative.
  const auto states = states_on(dome_mesh(), 400);
  const struct {
    std::string_view type, method;
    double P, refused;  // at most, the 99th percentile of its error and the share refused
  } cases[] = {
      {"consistent", "bicubic1", 1e-3, 0.01},     {"consistent", "bicubic2", 5e-3, 0.01},
      {"consistent", "biquadratic", 2e-2, 0.01},  {"consistent", "bilinear", 0.2, 0.75},
      {"non-consistent", "bicubic2", 5e-2, 0.02}, {"non-consistent-shepard", "bicubic2", 0.3, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.type) + " " + std::string(c.method));
    // The round before generated with the sparse host, so the plain one is selected again before
    // the mesh is built.
    select_carbon_dioxide();
    use_mesh(mesh_maker::three_zones(small_dome, mesh_maker::block_for(c.method)));
    std::string error;
    const std::string output = stdout_of([&] {
      error =
          generate({.type = c.type, .method = c.method}, "carbon_dioxide", "Velquor-smooth-sparse");
    });
    // DGELSY is LAPACK's least-squares solver for systems that may lack full rank. Its name in the
    // output would be a complaint about its arguments or result.
    EXPECT_THAT(output, Not(HasSubstr("DGELSY")));
    ASSERT_EQ(error, no_errors);
    const Accuracy accuracy = measure(states);
    EXPECT_LT(accuracy.percentile_99.P, c.P);
    // Less or equal, because the last case allows no refusals at all and 0 < 0 would fail.
    EXPECT_LE(accuracy.refused, c.refused);
  }
}

// On an edge of a lattice the 4th and the 5th nearest node are equally far, and a search for 4
// takes another one than a search for 16.
TEST(CellFits, Bicubic1TakesTheFourNearestOfSixteen) {
  std::vector<gridova::Point> lattice;
  for (int k = 0; k < 16; ++k) lattice.push_back({k % 4 * 1.0, k / 4 * 1.0});
  const auto tree = gridova::make_plane_tree(lattice);
  // Nodes 4 and 5 lie at a squared distance of 0.25; nodes 0, 1, 8 and 9 all lie at 1.25. Places
  // three to six are thus a tie, and which two of the four are taken depends on the search.
  const gridova::Point edge{0.5, 1};
  std::array<gridova::KdMatch, 16> sixteen, room;
  ASSERT_EQ(gridova::nearest_points(*tree, edge, sixteen).size(), 16u);
  const auto taken = gridova::fit_nodes(gridova::Method::bicubic1, *tree, edge, room);
  ASSERT_EQ(taken.size(), 4u);
  // Compares numbers and their order, not distances, since distances could not tell the tied nodes
  // apart.
  for (int k = 0; k < 4; ++k) EXPECT_EQ(taken[k].number, sixteen[k].number);
  EXPECT_EQ(gridova::fit_nodes(gridova::Method::biquadratic, *tree, edge, room).size(), 9u);
}

TEST_F(Generation, WhatTheHostLacksStaysUndefined) {
  // The pressure at the very state asked for below. Viscosity is thus lacking at the nodes on its
  // high-pressure side, and the answer there must be undefined instead of being made from the
  // nodes that remain.
  const double limit = model("Tv", 350, 0.012).P;
  spy.tamper = [&](HostResults x) { x.eta = x.P > limit ? undefined : x.eta; };
  for (const std::string_view type : types) {
    ASSERT_EQ(generate({.file = "co2.gdv", .type = type}), no_errors);
    ASSERT_EQ(use_table("co2.gdv"), no_errors);
    EXPECT_EQ(prop("tv", "eta", 350, 0.012).value, undefined) << type;
    // Farther down in pressure the viscosity is whole, and lambda, which was not altered, is there
    // at both states.
    EXPECT_GT(prop("tv", "eta", 345, 0.0145).value, 0) << type;
    EXPECT_GT(prop("tv", "lambda", 350, 0.012).value, 0) << type;
  }
}

TEST_F(Generation, AFailureAfterTheMapsLeavesBothPlotsOfTheNewMesh) {
  ASSERT_EQ(generate({}), no_errors);
  mesh_maker::Zone far = mesh_maker::one_zone(with_side(patch, 5))[0];
  far.unit.log_v *= 1e-303;  // squared distances overflow: no node is near a cell's point
  use_mesh({far});
  EXPECT_THAT(generate({}), HasSubstr("too far from the nodes"));
  for (const std::string_view plot : {"gdvmesh.tec", "gdvmesh_mapped.tec"}) {
    // The new mesh has 5 * 5 = 25 nodes and the one before it 144, so the count tells whose plot
    // is on disk.
    EXPECT_THAT(content_of(std::string(plot)), HasSubstr("N=          25,")) << plot;
  }
}

// Under the sanitizers, which replace the allocator, their own leak check takes over.
TEST_F(Generation, AgainAndAgainLeaksNothing) {
  // One round writes a table, loads it, and also tries to load the mesh file as a table, so that
  // the memory of a refused load is counted too.
  const auto bytes_after = [](int rounds) {
    for (int i = 0; i < rounds; ++i) {
      EXPECT_EQ(generate({.file = "co2.gdv"}), no_errors);
      EXPECT_EQ(use_table("co2.gdv"), no_errors);
      EXPECT_THAT(use_table(GRIDOVA_DEFAULT_MESH), StartsWith("Gridova: table file"));
      // Drops the recorded calls, which would otherwise pile up and look like a leak.
      spy = {};
    }
    // uordblks is what glibc's malloc has handed out and not got back. As a double, a fall in use
    // gives a small negative difference instead of wrapping round.
    return static_cast<double>(::mallinfo2().uordblks);
  };
  // The first 8 rounds let buffers that are made once come into being. The next 8 may then differ
  // by 8000 bytes at most, about 1000 a round.
  const double settled = bytes_after(8);
  EXPECT_NEAR(bytes_after(8), settled, 8000);
}

}  // namespace
}  // namespace test

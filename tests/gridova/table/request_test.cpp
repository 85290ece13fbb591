/*
 * Puts single requests to a generated look-up table and compares the answers with the host's
 * model, with exact error texts or with sums worked out by hand. A test usually picks a mesh,
 * generates a table of one type on it, and then asks by an input pair, either for one property
 * with `prop` or for the whole set with `allprops`. The mesh and the table in use are shared state
 * that a later `use_mesh` or `generate` replaces, so the order of these calls decides which table
 * answers. The tests on the dome also feed the table's own saturated states back to it by the
 * other pairs.
 */
#include <filesystem>

#include "common/allocations.hpp"
#include "gridova/table.hpp"
#include "gridova/table/accuracy.hpp"
#include "gridova/table/fixture.hpp"
#include "gridova/table/text_records.hpp"

namespace test {
namespace {

using mesh_maker::Properties;
using testing::Each;
using testing::HasSubstr;
using testing::Not;
using Request = TableTest;

// Pairs each output name with the model's field, so that one loop can check them all. Pressure and
// temperature appear in both cases because either letter must give the same property.
const std::pair<std::string_view, double Properties::*> named[] = {
    {"p", &Properties::P},          {"P", &Properties::P},         {"t", &Properties::T},
    {"T", &Properties::T},          {"v", &Properties::v},         {"d", &Properties::d},
    {"h", &Properties::h},          {"s", &Properties::s},         {"u", &Properties::u},
    {"q", &Properties::q},          {"cv", &Properties::cv},       {"cp", &Properties::cp},
    {"c", &Properties::c},          {"alpha", &Properties::alpha}, {"beta", &Properties::beta},
    {"chi", &Properties::chi},      {"phi", &Properties::phi},     {"ksi", &Properties::ksi},
    {"psi", &Properties::psi},      {"zeta", &Properties::zeta},   {"theta", &Properties::theta},
    {"kappa", &Properties::kappa},  {"gamma", &Properties::gamma}, {"eta", &Properties::eta},
    {"lambda", &Properties::lambda}};

// Asks for each name in turn and allows an error relative to the model's value. Where that value
// is 0, as q is in a saturated liquid, the allowance is 0 too and the answer must be exact.
void expect_properties(std::string_view pair, const Properties& state, double tolerance) {
  for (const auto& [name, field] : named) {
    const Property answer = prop(pair, name, state);
    EXPECT_EQ(answer.error.text(), no_errors);
    const double share = name == "gamma" ? std::max(tolerance, 0.1) : tolerance;  // from u_vvv
    // The floor matters where h or u passes near zero: at a tolerance of 1e-3, an h of 2e4 may be
    // out by 100 and not just by 20.
    const double scale = name == "h" || name == "u" ? 1e5 : 0;  // their zero is arbitrary
    EXPECT_NEAR(answer.value, state.*field, share * std::max(std::abs(state.*field), scale))
        << name << " by " << pair;
  }
}

TEST_F(Request, GivesEveryPropertyOfTheModelByEveryPair) {
  const Properties state = model("Tv", 351, 0.0123);
  for (const auto& [type, tolerance] :
       {std::pair{types[0], 2e-3}, {types[1], 1e-4}, {types[2], 5e-2}}) {
    SCOPED_TRACE(type);
    ASSERT_EQ(generate({.type = type}), no_errors);
    for (const std::string_view pair : pairs) expect_properties(pair, state, tolerance);
  }
}

TEST_F(Request, DerivesSlopesFromTheProperties) {
  const Properties x = model("Tv", 351, 0.0123);
  // With kappa as -(dv/dP)/v at constant T and theta as (dv/dT)/v at constant P, their ratio is
  // dP/dT at constant v. In an ideal gas kappa is 1/P, and dpdv comes to -P/v as it should.
  const double dpdt = x.theta / x.kappa, dpdv = -1 / (x.v * x.kappa);
  // P is -du/dv at constant s, so the third derivative of u is minus the second derivative of P.
  // Gamma is v^3/(2 c^2) times the latter, which gives the minus sign and the factor 2.
  const double d3udv3 = -2 * x.gamma * x.c * x.c / (x.v * x.v * x.v);
  ASSERT_EQ(generate({.type = "non-consistent"}), no_errors);

  const AllProps all = allprops("ph", x);
  EXPECT_THAT(all.dpdt, Near(dpdt, 1e-4));
  EXPECT_THAT(all.dpdv, Near(dpdv, 1e-4));
  EXPECT_THAT(all.d3udv3, Near(d3udv3, 1e-4));
  EXPECT_THAT(all.c2, Near(x.c * x.c, 1e-4));
  EXPECT_THAT((std::array{all.u, all.s, all.q, all.cv, all.alpha, all.beta, all.eta, all.lambda}),
              testing::ElementsAre(Near(x.u, 1e-4), Near(x.s, 1e-4), Near(1, 1e-4),
                                   Near(x.cv, 1e-4), Near(x.alpha, 1e-4), Near(x.beta, 1e-4),
                                   Near(x.eta, 1e-4), Near(x.lambda, 1e-4)));
  EXPECT_EQ(all.sigma, undefined);
  EXPECT_THAT(all.unused, Each(Each(undefined)));

  // Single requests must match the full set to the last bit, hence the plain equality. Each slope
  // goes by several spellings, and blanks after a name do not count.
  for (const auto name : {"dpdt", "dp_dt"}) EXPECT_EQ(prop("ph", name, x).value, all.dpdt);
  for (const auto name : {"dpdv", "dp_dv"}) EXPECT_EQ(prop("ph", name, x).value, all.dpdv);
  for (const auto name : {"d3udv3", "d3u_dv3", "d3udv3_s", "d3u_dv3_s  "}) {
    EXPECT_EQ(prop("ph", name, x).value, all.d3udv3);
  }
  // These names are known but have no value here: the answer is `undefined` without an error,
  // unlike an unknown name, which is refused.
  for (const auto name : {"sigma", "d2pdt2", "d2p_dv2", "d2pdtdv", "dcv_dt"}) {
    EXPECT_EQ(prop("ph", name, x).value, undefined);
    EXPECT_TRUE(prop("ph", name, x).error.ok());
  }
}

TEST_F(Request, OnlyTheInterpolatingTypesHeedTheMask) {
  const Properties x = model("Tv", 351, 0.0123);
  for (const std::string_view type : types) {
    SCOPED_TRACE(type);
    ASSERT_EQ(generate({.type = type}), no_errors);
    // The 7s are markers: an output that is masked off must still hold its 7 after the call, and
    // one that is computed will not.
    AllProps all{.P = x.P, .v = 7, .h = x.h, .cv = 7};
    all.mask[GRIDOVA_V] = all.mask[GRIDOVA_CV] = ORVALIS_FALSE;
    all.solve("ph");
    EXPECT_THAT(all.T, Near(x.T, 1e-2));
    const bool heeded = type != "consistent";
    EXPECT_EQ(all.v == 7 && all.cv == 7, heeded);
    EXPECT_EQ(all.dpdv == undefined, heeded) << "never from what the caller left in v and cv";
    // The interpolating types also clear the mask of the two inputs, P and H, so a caller who
    // reuses the struct has to set it again. The mask of T, which was asked for, stays set.
    EXPECT_EQ(!all.mask[GRIDOVA_P] && !all.mask[GRIDOVA_H], heeded);
    EXPECT_TRUE(all.mask[GRIDOVA_T]);
  }
}

TEST_F(Request, ShepardWeighsTheNeighboursOfTheNearestNode) {
  // Two columns by eleven rows, with the rows 1 K apart, so the neighbours of the corner node can
  // be listed by hand.
  use_mesh(mesh_maker::one_zone({0.01, 0.02, 340, 350, 2, 11}));
  ASSERT_EQ(generate({.type = "non-consistent-shepard"}), no_errors);
  // Seen from the first node, a neighbour i columns and j rows away is j kelvin warmer.
  double weights = 0, warmer = 0;
  // Counts the 16 nearest in order of distance: k = 1 is (1, 0), k = 2 is (0, 1), k = 3 is (1, 1),
  // and k = 16 is (0, 8). The node itself, k = 0, is left out, since its weight would be infinite.
  for (int k = 1; k <= 16; ++k) {
    const int i = k % 2, j = k / 2;
    weights += std::pow(std::hypot(i, j), -5);
    warmer += std::pow(std::hypot(i, j), -5) * j;
  }
  // Distances are taken from the nearest node and not from the state, so 340.0 and 340.2 K, both
  // nearest to the first row, get the same answer, about 340.586 K.
  for (const double T : {340.0, 340.2}) {
    EXPECT_THAT(prop("ph", "t", model("Tv", T, 0.01001)).value,
                Near(340 + warmer / weights, 1e-12));
  }
}

// On a lattice, the 16th and the 17th neighbour of a node can be nearly as far from it, so which is
// taken depends on where exactly the node is: where its state, by the maps, puts it, as the table
// file holds that state.
TEST_F(Request, ShepardFindsTheNeighboursWhereTheNodesStatePutsThem) {
  ASSERT_EQ(generate({.type = "non-consistent-shepard"}), no_errors);
  const gridova::Table& table = gridova::current_table();
  const gridova::MeshZone& mesh = table.msh[0];
  int compared = 0;
  for (const gridova::NodeList& node : table.ptc[0].nodes) {
    // The slot of v holds log10 v. Both coordinates are rounded as the file's records are before
    // they are mapped, since an unrounded state could swap two neighbours that are almost equally
    // far.
    const gridova::Point at{mesh.xmap.coordinate(gridova::as_fixed_record(node[gridova::slot::v])),
                            mesh.ymap.coordinate(gridova::as_fixed_record(node[gridova::slot::T]))};
    std::vector<std::pair<double, std::size_t>> by_distance;
    for (std::size_t j = 0; j < mesh.xy.size(); ++j) {
      const double dx = mesh.xy[j].x - at.x, dy = mesh.xy[j].y - at.y;
      by_distance.push_back({dx * dx + dy * dy, j});
    }
    // Sorting puts the node itself first, at or next to distance zero, so places 1 to 16 are its
    // neighbours.
    std::sort(by_distance.begin(), by_distance.end());
    // At an exact tie either node could rightly be the 16th, so no single expected value exists.
    if (by_distance[16].first == by_distance[17].first) continue;
    double weights = 0, weighted = 0;
    for (int k = 1; k <= 16; ++k) {
      const auto [d2, j] = by_distance[k];
      // The distance is still squared here, so the power -2.5 is the same weight as distance to
      // the power -5.
      weights += std::pow(d2, -2.5);
      weighted += std::pow(d2, -2.5) * table.ptc[0].nodes[j][gridova::slot::h];
    }
    const double T = node[gridova::slot::T], v = std::pow(10.0, node[gridova::slot::v]);
    EXPECT_THAT(prop("tv", "h", T, v).value, Near(weighted / weights, 1e-12));
    ++compared;
  }
  // Keeps the test from passing on nothing, should ties skip nearly all the nodes.
  EXPECT_GT(compared, 100);
}

TEST_F(Request, RefusesWhatLiesOutside) {
  const Properties x = model("Tv", 351, 0.0123);
  // Covers T, v and P beyond the mesh, values with no logarithm, NaN and infinity, and q above 1.
  // The last case is a proper mixture of carbon dioxide, but this table has none to give.
  const struct {
    std::string_view pair;
    double first, second;
  } cases[] = {{"tv", 380, 0.0123}, {"tv", 351, 0.1}, {"ph", 1e9, x.h},    {"ph", 0, x.h},
               {"tv", 351, -0.01},  {"ph", x.P, NAN}, {"ts", INFINITY, 0}, {"vs", 1e300, 1e300},
               {"tq", 280, 1.2},    {"tq", 280, NAN}, {"pq", -1, 0},       {"tq", 280, 0.5}};
  for (const std::string_view type : types) {
    ASSERT_EQ(generate({.type = type}), no_errors);
    for (const auto& [pair, first, second] : cases) {
      for (const auto name : {"t", "d", "q", "kappa", "dpdt", "dpdv", "d3udv3"}) {
        const Property answer = prop(pair, name, first, second);
        EXPECT_EQ(answer.error.text(), outside) << type << ' ' << pair << ' ' << first;
        EXPECT_EQ(answer.value, undefined) << name;
      }
    }
    const AllProps all = AllProps{.T = 380, .v = 0.0123, .u = 7}.solve("tv");
    EXPECT_THAT((std::array{all.dpdt, all.dpdv, all.c2, all.d3udv3}), Each(undefined));
    // On a refusal the consistent type overwrites the outputs with `undefined`, while the
    // interpolating types leave the caller's value in place. The slopes above are `undefined` for
    // all three.
    EXPECT_EQ(all.u, type == "consistent" ? undefined : 7);
    EXPECT_EQ(prop("tv", "p", 361, 0.0123).error.ok(), type != "consistent") << "half a cell out";
  }
}

TEST_F(Request, NamesWhatIsNotSupported) {
  const auto error_of = [](std::string_view pair) {
    return prop(pair, "h", 45e5, 351).error.text();
  };
  // Has to come before the first `generate`, while no table is in use.
  EXPECT_EQ(error_of("pt"), "Gridova: no look-up table has been generated or loaded...");
  set_table({.type = "exact"});
  EXPECT_EQ(error_of("pt"), " Gridova: Table type \"exact\" not supported....");
  set_table({});
  EXPECT_EQ(error_of("pt"), "Gridova: no look-up table has been generated or loaded...");
  set_fluid("Velquor", "methane");

  const std::string_view misspelt = " Gridova: Table type \"consistant\" not supported....";
  EXPECT_EQ(generate({.file = "co2.gdv", .type = "consistant"}), misspelt) << "as a method";
  // The type is checked before anything is written, so a refused request leaves no file behind.
  EXPECT_FALSE(std::filesystem::exists("co2.gdv"));
  EXPECT_THAT(error_of("pt"), Not(HasSubstr("Table type"))) << "the table in use stays";

  for (const std::string_view type : types) {
    SCOPED_TRACE(type);
    ASSERT_EQ(generate({.type = type}), no_errors);
    EXPECT_EQ(stdout_of([&] {
                EXPECT_EQ(error_of("Ph"), " Gridova: Input specification Ph not supported....");
              }),
              type == "consistent" ? "" : "  Pair not recognized Ph\n");
    EXPECT_THAT(error_of("vq"), HasSubstr("Input specification"));
    // Only "non-consistent" takes both spellings; each of the other types refuses at least one of
    // them.
    EXPECT_EQ(error_of("PT") == no_errors && error_of("pT") == no_errors, type == "non-consistent");

    ASSERT_EQ(generate({.type = type, .search = "linear"}), no_errors);
    EXPECT_EQ(error_of("pt") == no_errors, type == "consistent");
    // Four nodes a side make 16, which leaves a node 15 others, one short of the 16 neighbours
    // that Shepard weighs. Both interpolating types refuse such a mesh, while the consistent type
    // still answers.
    mesh_maker::write(mesh_maker::one_zone(with_side(patch, 4)), "sixteen");
    ASSERT_EQ(generate({.type = type, .mesh = "sixteen"}), no_errors);
    EXPECT_EQ(error_of("pt") == no_errors, type == "consistent");
  }

  EXPECT_EQ(prop("pt", "V ", 45e5, 351).error.text(),
            " Gridova: Output specification \"V\" not supported....");
  const AllProps all = AllProps{.P = 45e5}.solve("pq");
  EXPECT_EQ(all.error.text(), "Gridova: xy2all error, input pair = \"pq\" not supported...");
  // An unsupported pair leaves sigma at its initial 0; an answered request sets it to `undefined`.
  EXPECT_EQ(all.sigma, 0);
}

TEST_F(Request, ABilinearCellAnswersOnlyWhatItCan) {
  ASSERT_EQ(generate({.method = "bilinear"}), no_errors);
  const Properties x = model("Tv", 351, 0.0123);
  EXPECT_THAT(prop("vu", "p", x).value, Near(x.P, 3e-2));
  // A bilinear u(v, s) is straight in s, so its second derivative by s is 0, and cv, which is T
  // divided by that derivative, has no finite value. That counts as an answer and not as an error.
  const Property cv = prop("vu", "cv", x);
  EXPECT_EQ(cv.value, undefined) << "infinite";
  EXPECT_TRUE(cv.error.ok());
  EXPECT_EQ(prop("vu", "gamma", x).value, undefined);
  EXPECT_THAT(prop("ph", "t", x).error.text(), HasSubstr("converg. failure in -Ph-"));
  EXPECT_THAT(prop("pu", "v", x).error.text(), HasSubstr("far outside its cell"));
}

TEST_F(Request, FindsTheZoneInEveryOrderOfZones) {
  const mesh_maker::Mesh dome = dome_mesh();
  const auto &vapour = dome[0], &wet = dome[1], &liquid = dome[2];
  // The last two orders leave out a zone, the liquid and then the vapour. The states are drawn
  // from the same mesh, so none is asked for in the zone that is absent.
  const mesh_maker::Mesh orders[] = {
      {vapour, wet, liquid}, {wet, liquid, vapour}, {wet, vapour}, {liquid, wet}};
  for (const mesh_maker::Mesh& mesh : orders) {
    use_mesh(mesh);
    ASSERT_EQ(generate({}), no_errors);
    const Accuracy accuracy = measure(states_on(mesh, 200));
    EXPECT_LT(accuracy.refused, 0.01);
    EXPECT_LT(accuracy.percentile_99.T, 2e-3);
  }
}

TEST_F(Request, AroundTheDome) {
  use_mesh(dome_mesh());
  const Properties wet = model("Tq", 281, 0.4), hot_gas = model("Tv", 320, 0.02);
  for (const std::string_view type : types) {
    SCOPED_TRACE(type);
    ASSERT_EQ(generate({.type = type}), no_errors);
    EXPECT_THAT(prop("pt", "v", hot_gas).value, Near(hot_gas.v, 5e-2)) << "first sought as liquid";
    EXPECT_NEAR(prop("ph", "q", wet).value, 0.4, 2e-2);
    for (const auto name : {"cp", "dpdt", "dpdv"})
      EXPECT_EQ(prop("ph", name, wet).value, undefined);
    for (const double q : {0.0, 0.4, 1.0}) {
      const Properties x = model("Tq", 281, q);
      for (const auto pair : {"pq", "tq"}) {
        // Exact, because q is given by the pair and must come back untouched by any interpolation.
        EXPECT_EQ(prop(pair, "q", x).value, q);
        EXPECT_THAT(prop(pair, "h", x).value, Near(x.h, 8e-2)) << pair << q;
      }
    }
    // The critical temperature of carbon dioxide is near 304.1 K, so at 305 K there is no
    // saturation line to read.
    EXPECT_THAT(prop("tq", "h", 305, 0.5).error.text(), HasSubstr("T > Tcr"));
    EXPECT_THAT(prop("pq", "h", 1e5, 1).error.text(), HasSubstr("P < Pmin"));
    // The states are worked out beforehand, so that only the requests themselves are counted; they
    // must not touch the heap.
    EXPECT_EQ(allocations_during([&] {
                allprops("ph", wet);
                prop("pt", "c", 1e3, 320);
                prop("pq", "h", wet);
              }),
              0u);
  }
}

TEST_F(Request, SaturatedStatesComeFromTheLineAndWetOnesFromTheCells) {
  use_mesh(dome_mesh());
  ASSERT_EQ(generate({}), no_errors);
  for (const auto pair : {"pq", "tq"}) {
    for (const double q : {0, 1}) expect_properties(pair, model("Tq", 281, q), 1e-3);
  }
  Properties wet = model("Tq", 281, 0.4);
  // In a mixture P and T are not independent, so the table gives no theta or kappa, and the
  // expected state is changed to match whatever the model returns for them.
  wet.theta = wet.kappa = undefined;
  expect_properties("ph", wet, 5e-3);
  EXPECT_EQ(prop("ph", "q", model("PT", 100e5, 280)).value, 0);
  EXPECT_EQ(prop("ph", "q", model("PT", 30e5, 290)).value, 1);
}

/// The saturated state at T and q as the table's own line gives it, by "tq".
AllProps line_state(double T, double q) {
  // Only T and the five letters are filled in. They come from the table and not from the model, so
  // asking them again by another pair tests whether the line and the cells agree.
  AllProps line;
  line.T = T;
  for (const char letter : {'p', 'v', 'u', 'h', 's'}) {
    const Property x = prop("tq", std::string(1, letter), T, q);
    EXPECT_EQ(x.error.text(), no_errors) << T << ' ' << q;
    by_letter(line, letter) = x.value;
  }
  return line;
}

/// Water on three zones, whose saturated liquids lie where the cells' polynomials are fragile.
void generate_water_dome() {
  // The fluid is selected first because the zones are laid out from the model's saturation line
  // for it.
  mesh_maker::select_fluid("Velquor-smooth", "water");
  use_mesh(mesh_maker::three_zones(
      {.t_min = 380, .t_max = 800, .p_max = 300e5, .v_max = 3, .saturation_intervals = 60}));
  ASSERT_EQ(generate({}, "water"), no_errors);
}

/// The saturated states that the table's own line gives, every half kelvin below the top of the
/// dome, each of them asked again by every pair.
TEST_F(Request, TheLinesOwnSaturatedStatesByEveryPair) {
  select_carbon_dioxide();
  use_mesh(mesh_maker::three_zones(dome_region));
  ASSERT_EQ(generate({}), no_errors);
  // About 56,700 J/kg, a floor for the scale of h: near its arbitrary zero, 1e-3 still allows an
  // error of some 57 J/kg.
  const double RT = 8.314 / 0.04401 * 300;
  int asked = 0;
  for (double T = 232; T <= 300; T += 0.5) {
    for (const double q : {0.0, 1.0}) {
      const AllProps line = line_state(T, q);
      for (const std::string_view pair : pairs) {
        const AllProps answer = allprops(pair, line);
        // P and T alone do not tell the saturated liquid from the vapour: either will do.
        const double side = pair != "pt" ? q : answer.q;
        // For "pt" the model is taken on the side that the table chose. If the answer's q is
        // neither 0 nor 1, the q asked for is used, and the check of q below then fails unless it
        // is close.
        const Properties x = model("Tq", T, side == 0 || side == 1 ? side : q);
        ++asked;
        ASSERT_EQ(answer.error.text(), no_errors) << pair << " at " << T << " K, q = " << q;
        EXPECT_NEAR(answer.T, x.T, 0.1) << pair << " at " << T << ", q = " << q;
        EXPECT_THAT(answer.P, Near(x.P, 1e-2)) << pair << " at " << T << ", q = " << q;
        // Near the critical point a saturated liquid's h changes fast with P at a given T.
        const double share = pair == "pt" ? 1e-2 : 1e-3;
        EXPECT_NEAR(answer.h, x.h, share * std::max(std::abs(x.h), RT)) << pair << " at " << T;
        EXPECT_NEAR(answer.q, x.q, 1e-2) << pair << " at " << T << ", q = " << q;
      }
    }
    // Just inside the dome, where the line and the edges of the zones are a hair apart.
    for (const double q : {1e-6, 1 - 1e-6}) {
      const Properties x = model("Tq", T, q);
      const Property P = prop("tq", "p", T, q), h = prop("tq", "h", T, q);
      ASSERT_EQ(P.error.text(), no_errors) << T << ' ' << q;
      EXPECT_THAT(P.value, Near(x.P, 1e-2)) << T << ' ' << q;
      EXPECT_NEAR(h.value, x.h, 1e-3 * std::max(std::abs(x.h), RT)) << T << ' ' << q;
    }
  }
  // From 232 to 300 K by halves is 137 temperatures, with 2 sides and 11 pairs each. A pair added
  // to or dropped from the list shows up here.
  EXPECT_EQ(asked, 137 * 2 * 11);

  // A tenth of a kelvin below the mesh, the same states stay outside the table.
  for (const double q : {0.0, 1.0}) {
    const Properties x = model("Tq", 229.9, q);
    for (const std::string_view pair : pairs) {
      EXPECT_EQ(allprops(pair, x).error.text(), outside) << pair << ' ' << q;
    }
  }
}

/// In water, the cell on the side that the saturation line picks cannot hold some saturated liquids
/// by (P, h), (P, u) or (P, s): they lie where its polynomial is unstable. The cell across the band
/// holds them.
TEST_F(Request, BesideTheBandTheCellAcrossAnswersWhereTheFirstCannot) {
  generate_water_dome();
  // A failed ASSERT in the helper ends only the helper, so the test has to stop itself before it
  // asks a table that was not made.
  if (HasFatalFailure()) return;
  for (double T = 386; T <= 447; T += 0.5) {
    const AllProps line = line_state(T, 0);
    mesh_maker::select_fluid("Velquor-smooth", "water");
    const Properties x = mesh_maker::state("Tq", T, 0);
    for (const std::string_view pair : {"ph", "pu", "ps"}) {
      const AllProps answer = allprops(pair, line);
      ASSERT_EQ(answer.error.text(), no_errors) << pair << " at " << T << " K";
      EXPECT_NEAR(answer.T, T, 2) << pair << " at " << T << " K";
      EXPECT_THAT(answer.h, Near(x.h, 1e-2)) << pair << " at " << T << " K";
    }
  }
}

/// Given v, the P of a liquid is the slope of its cell's u(v, s), and a small fault of the fit is
/// a large one in P. Beside the line, water's cells near 382 K gave P below zero.
TEST_F(Request, TheSaturatedLiquidsPressureIsTheModelsOrRefused) {
  generate_water_dome();
  if (HasFatalFailure()) return;
  int asked = 0, answered = 0;
  for (double T = 382; T <= 640; T += 0.5) {
    const AllProps line = line_state(T, 0);
    mesh_maker::select_fluid("Velquor-smooth", "water");
    const Properties x = mesh_maker::state("Tq", T, 0);
    for (const std::string_view pair : pairs) {
      if (pair == "pt") continue;  // on the line, (P, T) names no phase
      ++asked;
      const AllProps answer = allprops(pair, line);
      if (!answer.error.ok()) continue;
      ++answered;
      EXPECT_GT(answer.P, x.P / 2) << pair << " at " << T << " K";
      EXPECT_LT(answer.P, x.P * 2) << pair << " at " << T << " K";
    }
  }
  // Refusals are allowed but must stay rare: 517 temperatures by 10 pairs make 5170 requests, of
  // which at most 258 may be refused.
  EXPECT_GT(answered, 0.95 * asked);
}

TEST_F(Request, InATwoPhaseZone) {
  // Only the middle zone of the dome is kept, so no cell of pure vapour or liquid can help with a
  // state on its edge.
  use_mesh({dome_mesh()[1]});
  const Properties dew = model("Tq", 281, 1), wet = model("Tq", 281, 0.4);
  ASSERT_EQ(generate({}), no_errors);
  expect_properties("pt", dew, 1e-3);

  // Set before `generate`, since the nodes take their properties from the host at that time. A
  // finite cp makes the mixture look like a single phase to anything that judges by cp.
  spy.tamper = [](HostResults x) { x.cp = 1e6; };
  ASSERT_EQ(generate({.type = "non-consistent"}), no_errors);
  // By P and T the dew point is answered from the line in the default table above, but the
  // interpolating type would have to mix nodes that share P and T at different v, and refuses.
  EXPECT_THAT(prop("pt", "v", dew).error.text(), HasSubstr("two phases"));
  EXPECT_EQ(prop("ph", "dpdv", wet).value, undefined) << "whatever the host calls cp there";
}

}  // namespace
}  // namespace test

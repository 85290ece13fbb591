// Tables that interpolate between nodes: which states they answer, and with what.
#include <cmath>

#include "gridova/table/fixture.hpp"

namespace test {
namespace {

using testing::HasSubstr;

/// The names of `gdv_prop` whose values `gdv_allprops` gives too, and the others.
const std::pair<std::string_view, double AllProps::*> shared_outputs[] = {
    {"t", &AllProps::T},       {"p", &AllProps::P},     {"v", &AllProps::v},
    {"u", &AllProps::u},       {"h", &AllProps::h},     {"s", &AllProps::s},
    {"q", &AllProps::q},       {"cv", &AllProps::cv},   {"alpha", &AllProps::alpha},
    {"beta", &AllProps::beta}, {"eta", &AllProps::eta}, {"lambda", &AllProps::lambda}};
constexpr std::string_view other_outputs[] = {"cp",  "c",    "chi",   "phi",   "ksi",
                                              "psi", "zeta", "theta", "kappa", "gamma"};

/// A three-zone table of carbon dioxide, and states all over it.
struct Interpolation : TableTest {
  Interpolation() {
    select_carbon_dioxide();
    use_mesh(mesh);
  }

  const mesh_maker::Mesh mesh = [] {
    select_carbon_dioxide();
    return mesh_maker::three_zones(dome_region);
  }();
  const std::vector<mesh_maker::Properties> states = states_on(mesh, 300);
};

// The same neighbourhood is judged on the same grounds, whatever the host asks of it.
TEST_F(Interpolation, AStateIsAnsweredOrRefusedWhateverIsAsked) {
  for (const std::string_view type : {"non-consistent", "non-consistent-shepard"}) {
    SCOPED_TRACE(type);
    ASSERT_EQ(generate({.type = type}), no_errors);
    int refused = 0, other_errors = 0, other_values = 0;
    std::string example;
    for (const auto& x : states) {
      for (const std::string_view pair : pairs) {
        const AllProps all = allprops(pair, x);
        refused += !all.error.ok();
        const auto count = [&](std::string_view name, const Property& one, bool other_value) {
          const bool other_error = one.error.text() != all.error.text();
          other_errors += other_error;
          other_values += other_value;
          if ((other_error || other_value) && example.empty()) {
            example = std::string(pair) + " " + std::string(name) + ": " + one.error.text() +
                      " against " + all.error.text();
          }
        };
        for (const auto& [name, member] : shared_outputs) {
          const Property one = prop(pair, name, x);
          count(name, one, all.error.ok() && one.value != all.*member);
        }
        for (const std::string_view name : other_outputs) count(name, prop(pair, name, x), false);
      }
    }
    EXPECT_EQ(other_errors, 0) << example;
    EXPECT_EQ(other_values, 0) << example;
    if (type == "non-consistent") {
      EXPECT_GT(refused, 0) << "some states lie beside rows of nodes";
    }
  }
}

// A mixture has the v and s of the saturation line at its P or T, by the lever rule, and not
// what the neighbours of its nearest node make of them.
TEST_F(Interpolation, AMixtureHasTheVolumeAndEntropyOfTheLeverRule) {
  for (const std::string_view type : {"non-consistent", "non-consistent-shepard"}) {
    SCOPED_TRACE(type);
    ASSERT_EQ(generate({.type = type}), no_errors);
    for (double T = 231; T < 304; T += 2.5) {
      for (const double q : {0.0, 0.1, 0.5, 0.9, 1.0}) {
        const mesh_maker::Properties x = model("Tq", T, q);
        for (const auto& [pair, given] : {std::pair{"tq", x.T}, {"pq", x.P}}) {
          SCOPED_TRACE(std::string(pair) + " " + std::to_string(T) + " " + std::to_string(q));
          const Property v = prop(pair, "v", given, q);
          const Property s = prop(pair, "s", given, q);
          EXPECT_EQ(v.error.text(), s.error.text());
          if (!v.error.ok()) {
            EXPECT_THAT(v.error.text(), HasSubstr("far outside")) << "the rest is judged";
            continue;
          }
          // The table's line is straight between its records, which lie 0.36 K apart.
          EXPECT_THAT(v.value, Near(x.v, 1e-3));
          EXPECT_NEAR(s.value, x.s, 1e-3 * std::abs(x.s) + 1);
        }
      }
    }
  }
}

// In the compressed liquid a small error of log10 P is a large one of P. No answer is out by a
// factor of 10.
TEST_F(Interpolation, RefusesAPressureFarFromThoseOfItsNodes) {
  ASSERT_EQ(generate({.type = "non-consistent"}), no_errors);
  int answered = 0, far_off = 0;
  for (const auto& x : states) {
    for (const std::string_view pair : pairs) {
      const AllProps all = allprops(pair, x);
      const bool wet = 0 < x.q && x.q < 1;
      if (!all.error.ok() || (wet && pair == "pt")) continue;  // P and T fix no mixture
      ++answered;
      far_off += !(x.P / 10 < all.P && all.P < 10 * x.P) || !(x.v / 10 < all.v && all.v < 10 * x.v);
    }
  }
  const mesh_maker::Properties liquid = model("Tv", 251.107, 0.00091919);
  const Property p = prop("tv", "p", liquid);
  EXPECT_TRUE(!p.error.ok() || (liquid.P / 10 < p.value && p.value < 10 * liquid.P)) << p.value;
  EXPECT_EQ(far_off, 0) << "of " << answered;
}

/// A liquid's P is steep in v. Where the neighbours of a state lie nearly in a row in the plane of
/// its pair, a P between them can come out many times too high or too low, and still lie within
/// their values; v likewise.
struct LiquidPressure : TableTest {
  static constexpr mesh_maker::DomeRegion propane_region{
      .t_min = 250, .t_max = 500, .p_max = 100e5, .v_max = 0.5, .saturation_intervals = 60};

  static mesh_maker::Mesh generate_on(std::string_view fluid,
                                      const mesh_maker::DomeRegion& region) {
    mesh_maker::select_fluid("Velquor-smooth", fluid);
    const mesh_maker::Mesh mesh = mesh_maker::three_zones(region);
    use_mesh(mesh);
    EXPECT_EQ(generate({.type = "non-consistent"}, fluid), no_errors);
    mesh_maker::select_fluid("Velquor-smooth", fluid);
    return mesh;
  }

  static bool within_two_times(double value, double exact) {
    return exact / 2 < value && value < 2 * exact;
  }
};

// Two liquid states that were answered with a P 74 and 25 times too low: each is refused or
// answered within a factor of 2 of the model's P.
TEST_F(LiquidPressure, StatesWhoseNodesLieInARowAreRefused) {
  const struct {
    std::string_view fluid;
    mesh_maker::DomeRegion region;
    std::string_view pair;
    double first, second;
    double model_P;  // [Pa]
  } cases[] = {
      {"propane", propane_region, "vu", 0.0016461211043698352, -489348.06963096233, 7.86e6},
      {"carbon_dioxide", dome_region, "hs", -395991.0719059988, -2107.9920334042545, 7.60e6},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fluid);
    generate_on(c.fluid, c.region);
    const Property p = prop(c.pair, "p", c.first, c.second);
    EXPECT_TRUE(!p.error.ok() || within_two_times(p.value, c.model_P)) << p.value;
  }
}

// Judged by the host's model: every answer's P and v lie within a factor of 2, and nearly every
// state is answered.
TEST_F(LiquidPressure, NoAnsweredPressureOrVolumeIsFarOff) {
  const auto states = states_on(generate_on("propane", propane_region), 4000, "propane");
  int requests = 0, refused = 0, far_off = 0;
  std::string example;
  for (const auto& x : states) {
    for (const std::string_view pair : pairs) {
      if (pair == "pt" && 0 < x.q && x.q < 1) continue;  // P and T fix no mixture
      ++requests;
      const AllProps all = allprops(pair, x);
      if (!all.error.ok()) {
        ++refused;
        continue;
      }
      if (within_two_times(all.P, x.P) && within_two_times(all.v, x.v)) continue;
      if (far_off++ == 0) {
        example = std::string(pair) + " at T " + std::to_string(x.T) + ", v " +
                  std::to_string(x.v) + ": P " + std::to_string(all.P) + " for " +
                  std::to_string(x.P);
      }
    }
  }
  EXPECT_EQ(far_off, 0) << example;
  EXPECT_LT(refused, requests * 3 / 100);
}

}  // namespace
}  // namespace test

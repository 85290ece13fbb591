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

}  // namespace
}  // namespace test

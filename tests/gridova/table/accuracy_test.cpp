// The two reference tables against their model, as generated and in a process without a host.
#include "gridova/table/accuracy.hpp"
#include "gridova/table/fixture.hpp"

namespace test {
namespace {

constexpr int state_count = 2000;

struct Reference : TableTest {
  std::array<Accuracy, 2> generated_and_loaded(const std::vector<mesh_maker::Properties>& states) {
    EXPECT_EQ(generate({.file = "co2.gdv"}), no_errors);
    folder.write("states",
                 {reinterpret_cast<const char*>(states.data()), states.size() * sizeof states[0]});
    EXPECT_EQ(std::system("'" WITHOUT_HOST "' co2.gdv <states >accuracy"), 0);
    Accuracy loaded{.percentile_99 = {}, .largest = {}, .refused = 1};
    content_of("accuracy").copy(reinterpret_cast<char*>(&loaded), sizeof loaded);
    return {measure(states), loaded};
  }
};

void expect_within(const Errors& errors, const Errors& limits) {
  EXPECT_LE(errors.P, limits.P);
  EXPECT_LE(errors.T, limits.T);
  EXPECT_LE(errors.h, limits.h);
  EXPECT_LE(errors.c, limits.c);
  EXPECT_LE(errors.cv, limits.cv);
}

TEST_F(Reference, OneZone) {
  use_mesh(mesh_maker::one_zone(gas_region));
  for (const Accuracy& accuracy : generated_and_loaded(states_within(gas_region, state_count))) {
    expect_within(accuracy.largest, {.P = 1e-4, .T = 3e-5, .h = 2e-4, .c = 6e-3, .cv = 3e-3});
    EXPECT_EQ(accuracy.refused, 0);
  }
}

TEST_F(Reference, ThreeZones) {
  select_carbon_dioxide();
  const mesh_maker::Mesh mesh = mesh_maker::three_zones(dome_region);
  use_mesh(mesh);
  for (const Accuracy& accuracy : generated_and_loaded(states_on(mesh, state_count))) {
    expect_within(accuracy.percentile_99, {.P = 2e-4, .T = 1e-4, .h = 2e-4, .c = 3e-3, .cv = 3e-3});
    EXPECT_LE(accuracy.refused, 1e-3);
  }
}

// The nearest nodes of many of these cells lie in one or two rows.
TEST_F(Reference, LongNarrowCellsGiveNoWildAnswers) {
  select_carbon_dioxide();
  const auto states = states_on(mesh_maker::three_zones(dome_region), state_count);
  const TableSettings variants[] = {
      {.method = "bicubic2"}, {.method = "biquadratic"}, {.type = "non-consistent"}};
  for (const TableSettings& variant : variants) {
    SCOPED_TRACE(std::string(variant.type) + " " + std::string(variant.method));
    select_carbon_dioxide();
    use_mesh(
        mesh_maker::three_zones(dome_region, mesh_maker::block_for(std::string(variant.method))));
    ASSERT_EQ(generate(variant), no_errors);
    const Accuracy accuracy = measure(states);
    EXPECT_LE(accuracy.percentile_99.P, 0.02);
    EXPECT_LE(accuracy.largest.h, 0.5);
    EXPECT_LE(accuracy.refused, 0.02);
  }
}

}  // namespace
}  // namespace test

// Small tables of carbon dioxide in a scratch folder.
#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "common/output.hpp"
#include "common/scratch_folder.hpp"
#include "gridova/table/carbon_dioxide.hpp"
#include "gridova/table/client.hpp"
#include "gridova/table/setup.hpp"
#include "gridova/table/spy_host.hpp"
#include "support/file.hpp"

namespace test {

inline constexpr std::string_view no_errors = ORVALIS_NO_ERRORS;
inline constexpr std::string_view outside = GRIDOVA_OUTSIDE_TABLE;
inline constexpr double undefined = ORVALIS_UNDEFINED;

inline constexpr std::array<std::string_view, 3> types{"consistent", "non-consistent",
                                                       "non-consistent-shepard"};

/// Fine cells over a small region.
inline constexpr mesh_maker::Rectangle patch{
    .v_min = 0.01, .v_max = 0.015, .t_min = 340, .t_max = 360, .columns = 12, .rows = 12};

inline constexpr mesh_maker::DomeRegion small_dome{
    .t_min = 260, .t_max = 330, .p_max = 200e5, .v_max = 0.03, .saturation_intervals = 24};

inline mesh_maker::Properties model(std::string_view pair, double first, double second) {
  select_carbon_dioxide();
  return mesh_maker::state(pair, first, second);
}

inline mesh_maker::Mesh dome_mesh() {
  select_carbon_dioxide();
  return mesh_maker::three_zones(small_dome);
}

inline void use_mesh(const mesh_maker::Mesh& mesh) {
  mesh_maker::write(mesh, GRIDOVA_DEFAULT_MESH);
}

inline std::string content_of(const std::string& path) { return support::read_file(path).value(); }

/// What the current table says of one state within `patch`, by every pair.
inline std::vector<double> answers() {
  const mesh_maker::Properties state = model("Tv", 351, 0.0123);
  std::vector<double> values;
  for (const std::string_view pair : pairs) {
    const AllProps all = allprops(pair, state);
    values.insert(values.end(), {all.T, all.P, all.v, all.h, all.eta, all.error.ok() ? 1.0 : 0.0});
  }
  return values;
}

inline auto Near(double value, double tolerance) {
  return testing::DoubleNear(value, tolerance * std::abs(value));
}

/// Each test begins with the library as at load, the host as it is, and a mesh of `patch`.
struct TableTest : testing::Test {
  TableTest() {
    gridova::forget_all();
    spy = {};
    use_mesh(mesh_maker::one_zone(patch));
  }
  ~TableTest() override { spy = {}; }

  ScratchFolder folder;
};

}  // namespace test

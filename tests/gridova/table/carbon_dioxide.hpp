// The two reference meshes for carbon dioxide, and random states on a mesh.
#pragma once

#include <cmath>
#include <random>
#include <string_view>
#include <vector>

#include "mesh_maker/mesh_maker.hpp"
#include "mesh_maker/model.hpp"

namespace test {

inline constexpr mesh_maker::Rectangle gas_region{
    .v_min = 0.003, .v_max = 0.5, .t_min = 320, .t_max = 500, .columns = 100, .rows = 100};

inline constexpr mesh_maker::DomeRegion dome_region{
    .t_min = 230, .t_max = 500, .p_max = 200e5, .v_max = 0.1, .saturation_intervals = 60};

/// The same region with another number of nodes along each side.
constexpr mesh_maker::Rectangle with_side(mesh_maker::Rectangle region, int nodes) {
  region.columns = region.rows = nodes;
  return region;
}

inline void select_carbon_dioxide() {
  mesh_maker::select_fluid("Velquor-smooth", "carbon_dioxide");
}

/// Each triangle of the mesh is equally likely, and so is each place within it.
inline std::vector<mesh_maker::Properties> states_on(const mesh_maker::Mesh& mesh, int count,
                                                     std::string_view fluid = "carbon_dioxide") {
  std::vector<std::array<mesh_maker::Point, 3>> triangles;
  for (const auto& zone : mesh) {
    for (const auto& [corners, centre] : zone.triangles) {
      triangles.push_back({zone.nodes[corners[0]], zone.nodes[corners[1]], zone.nodes[corners[2]]});
    }
  }
  std::mt19937 random;
  const auto share = [&] { return (static_cast<double>(random()) + 0.5) / 0x1p32; };

  mesh_maker::select_fluid("Velquor-smooth", fluid);
  std::vector<mesh_maker::Properties> states;
  for (int i = 0; i < count; ++i) {
    const auto& [a, b, c] = triangles[random() % triangles.size()];
    const double outwards = std::sqrt(share()), across = share();
    const double T = std::lerp(a.T, std::lerp(b.T, c.T, across), outwards);
    const double log_v = std::lerp(a.log_v, std::lerp(b.log_v, c.log_v, across), outwards);
    states.push_back(mesh_maker::state("Tv", T, std::pow(10.0, log_v)));
  }
  return states;
}

/// The same on a rectangle, a hundredth of a cell away from its rim. The rim is curved in the plane
/// of a pair, but a cell's edge is straight, so it cuts slivers off.
inline std::vector<mesh_maker::Properties> states_within(mesh_maker::Rectangle region, int count) {
  const double v_margin = std::pow(region.v_max / region.v_min, 0.01 / (region.columns - 1));
  const double t_margin = (region.t_max - region.t_min) * 0.01 / (region.rows - 1);
  return states_on(mesh_maker::one_zone({region.v_min * v_margin, region.v_max / v_margin,
                                         region.t_min + t_margin, region.t_max - t_margin, 2, 2}),
                   count);
}

}  // namespace test

// Makes the triangle meshes that look-up tables are generated on: lattices in (log v, T).
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace mesh_maker {

struct Point {
  double log_v;  // log10 of the specific volume [m3/kg]
  double T;      // [K]
};

struct Triangle {
  std::array<int, 3> corners;  // nodes, counted from 0
  Point fit_centre;            // the nodes nearest to it give the triangle its polynomial
};

struct Zone {
  std::vector<Point> nodes;
  std::vector<Triangle> triangles;
  Point unit;  // what counts as a distance of 1 along each axis: the mean size of a cell
};

using Mesh = std::vector<Zone>;

/// Nodes along each side of the block that a table's method fits a polynomial through.
enum class Block { two_by_two = 2, three_by_three = 3, four_by_four = 4 };

/// The block for "bilinear", "biquadratic", "bicubic1" or "bicubic2".
Block block_for(std::string_view method);

/// A rectangle with evenly spaced nodes. It should lie in one phase.
struct Rectangle {
  double v_min, v_max;  // [m3/kg]
  double t_min, t_max;  // [K]
  int columns, rows;    // nodes
};

Mesh one_zone(const Rectangle& rectangle, Block block = Block::two_by_two);

/// A region around the whole two-phase dome above `t_min`.
struct DomeRegion {
  double t_min, t_max;  // [K], below and above the critical temperature
  double p_max;         // [Pa]
  double v_max;         // [m3/kg], beyond the saturated vapour at t_min
  int saturation_intervals;
};

/// The vapour, the two-phase and the liquid zone of the fluid that the host has selected. Above the
/// dome, the critical volume divides the liquid zone from the vapour zone.
Mesh three_zones(const DomeRegion& region, Block block = Block::two_by_two);

/// Writes the mesh file that libgridova reads, or throws.
void write(const Mesh& mesh, const std::string& path);

}  // namespace mesh_maker

// Where the columns and rows of a mesh lie, and which triangles each zone has.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

#include "mesh_maker/lattice.hpp"
#include "mesh_maker/mesh_maker.hpp"
#include "mesh_maker/model.hpp"

namespace mesh_maker {
namespace {

/// A node on the saturation line moves into its own zone by this share of its temperature, so that
/// the host gives it that zone's heat capacity and speed of sound.
constexpr double line_shift = 1e-6;
/// The top of the two-phase zone stays clear of the states that are sampled as one phase.
constexpr double apex_shift = 1e-5;
/// Each row above the dome is this much higher than the one below.
constexpr double row_growth = 1.02;

enum class Phase { vapour, two_phase, liquid };

std::vector<double> evenly(double first, double last, int count) {
  std::vector<double> values;
  for (int i = 0; i < count; ++i) values.push_back(std::lerp(first, last, i / (count - 1.0)));
  return values;
}

/// Continues rising values to `last`, in steps that start near the last one and grow.
void extend(std::vector<double>& values, double last, double growth) {
  const double first = values.back();
  std::vector<double> offsets{first - values[values.size() - 2]};
  for (double step = offsets[0]; offsets.back() < last - first;) {
    step *= growth;
    offsets.push_back(offsets.back() + step);
  }
  for (const double offset : offsets) {
    values.push_back(std::lerp(first, last, offset / offsets.back()));
  }
}

bool is_below(double p_max, Point point) {
  const auto found = find_state("Tv", point.T, std::pow(10.0, point.log_v));
  return found && found->P <= p_max;
}

/// The columns are the saturated volumes of the rows, so the saturation line runs along the
/// diagonals of the cells. The ridge is the critical volume.
Lattice lattice_around_dome(const DomeRegion& region, double t_critical) {
  Lattice lattice;
  auto& log_v = lattice.log_v;
  lattice.T = evenly(region.t_min, t_critical, region.saturation_intervals + 1);
  for (const double T : lattice.T) log_v.push_back(std::log10(state("Tq", T, 0).v));
  // The critical volume is ill-determined. The middle of the dome's top is inside it for certain.
  log_v.back() = std::log10(state("Tq", t_critical * (1 - apex_shift), 0.5).v);

  const double step = log_v[1] - log_v[0];
  while (is_below(region.p_max, {log_v[0] - step, region.t_min})) {
    log_v.insert(log_v.begin(), log_v[0] - step);
  }
  lattice.ridge = static_cast<int>(log_v.size()) - 1;

  for (int row = region.saturation_intervals - 1; row >= 0; --row) {
    log_v.push_back(std::log10(state("Tq", lattice.T[row], 1).v));
  }
  if (std::log10(region.v_max) <= log_v.back()) {
    throw std::invalid_argument("mesh maker: the largest volume lies inside the dome");
  }
  extend(log_v, std::log10(region.v_max), 1);
  extend(lattice.T, region.t_max, row_growth);
  return lattice;
}

/// Per row, the first column whose pressure is within the limit.
std::vector<int> first_columns(const Lattice& lattice, double p_max) {
  std::vector<int> columns;
  for (const double T : lattice.T) {
    const auto too_dense = [&](double log_v) { return !is_below(p_max, {log_v, T}); };
    const auto first = std::partition_point(lattice.log_v.begin(), lattice.log_v.end(), too_dense);
    columns.push_back(static_cast<int>(first - lattice.log_v.begin()));
  }
  return columns;
}

class Dome {
 public:
  Dome(const DomeRegion& region, double t_critical)
      : lattice_(lattice_around_dome(region, t_critical)),
        first_columns_(first_columns(lattice_, region.p_max)),
        apex_row_(region.saturation_intervals) {}

  Zone zone(Phase phase, Block block) const {
    return cut_zone(
        lattice_, block,
        [&](const Corners& corners) { return within_limit(corners) && phase_of(corners) == phase; },
        [&](Site node) { return place(node, phase); });
  }

 private:
  /// Rows above the saturation line; negative inside the dome.
  int height(Site node) const {
    return node.row - apex_row_ + std::abs(node.column - lattice_.ridge);
  }

  static int left_column(const Corners& corners) {
    return std::min({corners[0].column, corners[1].column, corners[2].column});
  }

  /// The highest pressure of a cell is at its upper left corner.
  bool within_limit(const Corners& corners) const {
    return left_column(corners) >= first_columns_[corners[0].row + 1];
  }

  Phase phase_of(const Corners& corners) const {
    if (height(corners[0]) + height(corners[1]) + height(corners[2]) < 0) return Phase::two_phase;
    return left_column(corners) < lattice_.ridge ? Phase::liquid : Phase::vapour;
  }

  Point place(Site node, Phase phase) const {
    Point point = lattice_.point(node);
    if (height(node) != 0) return point;
    const double inwards = node.row == apex_row_ ? apex_shift : line_shift;
    point.T *= phase == Phase::two_phase ? 1 - inwards : 1 + line_shift;
    return point;
  }

  Lattice lattice_;
  std::vector<int> first_columns_;
  int apex_row_;
};

}  // namespace

Block block_for(std::string_view method) {
  if (method == "bicubic2") return Block::four_by_four;
  return method == "biquadratic" ? Block::three_by_three : Block::two_by_two;
}

Mesh one_zone(const Rectangle& rectangle, Block block) {
  const Lattice lattice{
      .log_v = evenly(std::log10(rectangle.v_min), std::log10(rectangle.v_max), rectangle.columns),
      .T = evenly(rectangle.t_min, rectangle.t_max, rectangle.rows)};
  return {cut_zone(
      lattice, block, [](const Corners&) { return true; },
      [&](Site node) { return lattice.point(node); })};
}

Mesh three_zones(const DomeRegion& region, Block block) {
  const double t_critical = fluid_constants().t_critical;
  if (!(region.t_min < t_critical && t_critical < region.t_max) ||
      region.saturation_intervals < 1) {
    throw std::invalid_argument("mesh maker: the region does not hold the top of the dome");
  }
  const Dome dome(region, t_critical);
  return {dome.zone(Phase::vapour, block), dome.zone(Phase::two_phase, block),
          dome.zone(Phase::liquid, block)};
}

}  // namespace mesh_maker

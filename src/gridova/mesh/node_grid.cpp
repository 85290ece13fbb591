// A search looks at the cell of the position, then at the rings of cells around it, until no node
// beyond the cells seen can be as near as the nearest found.
#include "gridova/mesh/node_grid.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace gridova {
namespace {

constexpr double nodes_per_cell = 1;
/// Further out, a tree is faster: positions that far from any node lie outside the table anyway.
constexpr std::int32_t max_ring = 4;
/// Of a cell's width: far more than rounding can move a node across the edge of its cell.
constexpr double edge_margin = 1e-9;

}  // namespace

std::int32_t NodeGrid::cell_at(std::int32_t column, std::int32_t row) const {
  return (row + max_ring) * (columns_ + 2 * max_ring) + column + max_ring;
}

std::int32_t NodeGrid::clamped(double cells, std::int32_t count) {
  if (!(cells >= 0)) return 0;
  return cells < count ? static_cast<std::int32_t>(cells) : count - 1;
}

NodeGrid::NodeGrid(std::span<const Point> nodes) {
  if (nodes.empty()) return;
  Point low = nodes.front(), high = nodes.front();
  for (const Point p : nodes) {
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) return;  // a tree answers every search
    low = {std::min(low.x, p.x), std::min(low.y, p.y)};
    high = {std::max(high.x, p.x), std::max(high.y, p.y)};
  }
  const double side = std::floor(std::sqrt(static_cast<double>(nodes.size()) / nodes_per_cell));
  columns_ = rows_ = static_cast<std::int32_t>(std::max(1.0, side));
  const auto width = [](double extent, std::int32_t count) {
    return extent > 0 ? extent / count : 1.0;
  };
  origin_ = low;
  width_ = {width(high.x - low.x, columns_), width(high.y - low.y, rows_)};
  per_width_ = {1 / width_.x, 1 / width_.y};
  width2_ = {width_.x * width_.x, width_.y * width_.y};

  const auto cell_of = [&](Point p) {
    return cell_at(clamped((p.x - origin_.x) * per_width_.x, columns_),
                   clamped((p.y - origin_.y) * per_width_.y, rows_));
  };
  first_.assign(static_cast<std::size_t>(columns_ + 2 * max_ring) * (rows_ + 2 * max_ring) + 1, 0);
  for (const Point p : nodes) ++first_[cell_of(p) + 1];
  for (std::size_t k = 1; k < first_.size(); ++k) first_[k] += first_[k - 1];
  entries_.resize(nodes.size());
  std::vector<std::int32_t> next(first_.begin(), first_.end() - 1);
  for (std::size_t j = 0; j < nodes.size(); ++j) {
    entries_[next[cell_of(nodes[j])]++] = {nodes[j], static_cast<std::int32_t>(j)};
  }
}

std::optional<std::size_t> NodeGrid::nearest(Point position) const {
  if (columns_ == 0 || !std::isfinite(position.x) || !std::isfinite(position.y)) return {};
  // In widths of a cell from the origin, as the nodes were placed.
  const double u = (position.x - origin_.x) * per_width_.x;
  const double w = (position.y - origin_.y) * per_width_.y;
  const std::int32_t column = clamped(u, columns_);
  const std::int32_t row = clamped(w, rows_);

  double best = std::numeric_limits<double>::infinity();
  std::int32_t best_index = -1;
  bool tied = false;
  const auto scan = [&](std::int32_t cell) {
    for (std::int32_t k = first_[cell], end = first_[cell + 1]; k < end; ++k) {
      const Entry& e = entries_[k];
      const double d = (e.at.x - position.x) * (e.at.x - position.x) +
                       (e.at.y - position.y) * (e.at.y - position.y);
      tied = d == best || (tied && d > best);
      if (d < best) {
        best = d;
        best_index = e.index;
      }
    }
  };

  // By offset from the cell of the position: the least squared distance of a column or a row of
  // cells from the position; infinite beyond the grid.
  constexpr std::int32_t span = 2 * max_ring + 1;
  std::array<double, span> column_gap, row_gap;
  column_gap[max_ring] = row_gap[max_ring] = 0;
  const auto gap = [](double offset_in_cell, std::int32_t offset, std::int32_t index,
                      std::int32_t count, double width2) {
    if (index < 0 || index >= count) return std::numeric_limits<double>::infinity();
    const double cells = offset > 0 ? offset - offset_in_cell : offset_in_cell - offset - 1;
    const double g = std::max(cells - edge_margin, 0.0);
    return g * g * width2;
  };

  scan(cell_at(column, row));
  for (std::int32_t ring = 1; ring <= max_ring; ++ring) {
    for (const std::int32_t side : {-ring, ring}) {
      column_gap[max_ring + side] = gap(u - column, side, column + side, columns_, width2_.x);
      row_gap[max_ring + side] = gap(w - row, side, row + side, rows_, width2_.y);
    }
    // Every node of this ring and beyond lies at least this far.
    const double nearest_beyond =
        std::min({column_gap[max_ring - ring], column_gap[max_ring + ring],
                  row_gap[max_ring - ring], row_gap[max_ring + ring]});
    if (nearest_beyond > best) {
      if (tied) return {};
      return static_cast<std::size_t>(best_index);
    }
    // Until a node is found, the empty cells around the grid are visited too.
    for (std::int32_t dr = -ring; dr <= ring; ++dr) {
      const double dy = row_gap[max_ring + dr];
      if (dy > best) continue;
      const std::int32_t step = dr == -ring || dr == ring ? 1 : 2 * ring;
      for (std::int32_t dc = -ring; dc <= ring; dc += step) {
        if (dy + column_gap[max_ring + dc] <= best) scan(cell_at(column + dc, row + dr));
      }
    }
  }
  return {};
}

}  // namespace gridova

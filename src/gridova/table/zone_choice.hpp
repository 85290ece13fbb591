// Which zone of a table answers a request.
#pragma once

#include <array>
#include <optional>

#include "gridova/table.hpp"
#include "gridova/table/request.hpp"

namespace gridova {

/// Zones in the order in which they are tried.
class ZoneOrder {
 public:
  explicit ZoneOrder(std::size_t first) : zones_{first} {}

  void add(std::size_t zone) { zones_[count_++] = zone; }
  std::size_t first() const { return zones_[0]; }
  const std::size_t* begin() const { return zones_.data(); }
  const std::size_t* end() const { return zones_.data() + count_; }

  /// The first zone is no likelier than the others, and all give the state the same phase.
  bool is_arbitrary = false;

 private:
  std::array<std::size_t, max_zones> zones_;
  std::size_t count_ = 1;
};

/// First the zone to which the saturation line points. The line and the edges of the zones differ,
/// and above the dome it is only a guess, so the other zones follow.
ZoneOrder zones_to_try(const Table& table, const Input& input);

struct Cell {
  std::size_t zone;
  std::size_t element;
};

/// The cell that holds a position in the unit square of a pair, in the first zone that has one.
std::optional<Cell> locate(const Table& table, const ZoneOrder& zones, Pair pair, Point position);

/// For a position that no cell holds: the cell beside the band between two zones that holds it,
/// in the first of the zones that borders such a band.
std::optional<Cell> locate_in_seam(const Table& table, const ZoneOrder& zones, Pair pair,
                                   Point position);

}  // namespace gridova

#include "gridova/table/zone_choice.hpp"

#include "gridova/saturation/dome.hpp"

namespace gridova {
namespace {

/// The zones of a table are, in their order,
///
///     two-phase, one-phase          or   one-phase, two-phase
///     two-phase, liquid, vapour     or   vapour, two-phase, liquid
std::size_t likeliest_zone(const Table& table, const Input& input) {
  const std::size_t count = table.msh.size();
  if (count < 2) return 0;
  const bool two_phase_first = table.is_twophase[0];

  const Location location = input.along
                                ? locate_quality(input.values.y)
                                : locate_in_dome(table.saturation, input.pair, input.values);
  if (location == Location::inside) return two_phase_first ? 0 : 1;
  if (count == 2) return two_phase_first ? 1 : 0;

  const bool vapour =
      !input.along && is_vapour_side(table.saturation, table.constants, input.pair, input.values);
  if (vapour) return two_phase_first ? 2 : 0;
  return two_phase_first ? 1 : 2;
}

}  // namespace

ZoneOrder zones_to_try(const Table& table, const Input& input) {
  ZoneOrder zones(likeliest_zone(table, input));
  for (std::size_t zone = 0; zone < table.msh.size(); ++zone) {
    const bool has_plane = input.pair != Pair::pt || !table.is_twophase[zone];
    if (zone != zones.first() && has_plane) zones.add(zone);
  }
  zones.is_arbitrary = input.pair == Pair::pt && input.values.y > table.constants.tcr;
  return zones;
}

std::optional<Cell> locate(const Table& table, const ZoneOrder& zones, Pair pair, Point position) {
  const auto first_found = [&](auto... searches) -> std::optional<Cell> {
    for (const std::size_t zone : zones) {
      std::optional<std::size_t> element;
      if ((... || (element = searches(search_zone(table, zone), pair, position)))) {
        return Cell{zone, *element};
      }
    }
    return std::nullopt;
  };
  // Ruling a zone out takes many times as long as looking around its nearest node.
  if (zones.is_arbitrary) {
    if (const auto cell = first_found(find_cell_nearby)) return cell;
  }
  return first_found(find_cell_nearby, find_cell);
}

std::optional<Cell> locate_in_seam(const Table& table, const ZoneOrder& zones, Pair pair,
                                   Point position) {
  const auto cell =
      find_cell_in_seam(table.seams, std::span(zones.begin(), zones.end()), pair, position);
  if (!cell) return std::nullopt;
  return Cell{cell->zone, cell->element};
}

}  // namespace gridova

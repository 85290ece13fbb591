#include "gridova/table/file_content.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "gridova/saturation/segment.hpp"
#include "gridova/table/trace.hpp"
#include "support/file.hpp"

namespace gridova {
namespace {

constexpr std::pair<std::string_view, Basis> codes[] = {
    {"bl", Basis::bilinear}, {"bq", Basis::biquadratic}, {"bc", Basis::bicubic}};

constexpr auto finite = [](double x) { return std::isfinite(x); };

bool is_finite(const Planes& planes) {
  const PlanesView view = planes.view();
  return std::all_of(view.coordinates, view.coordinates + 2 * view.plane_count * view.node_count,
                     finite);
}

/// Every slot but the two empty ones.
bool is_finite(const NodeList& node) {
  return std::all_of(&node[slot::P], &node[slot::q + 1], finite) &&
         std::all_of(&node[slot::alpha], node.end(), finite);
}

bool is_finite(std::span<const Coefficients> cells) {
  return std::all_of(cells.begin(), cells.end(),
                     [](const Coefficients& a) { return std::all_of(a.begin(), a.end(), finite); });
}

}  // namespace

std::size_t coefficients_of_code(std::string_view code) {
  for (const auto& [name, basis] : codes) {
    if (support::same_text(code, name)) return coefficient_count(basis);
  }
  return 0;
}

void trace_zone(std::size_t z, const MeshZone& zone, std::size_t coefficients) {
  trace(" Zone ", static_cast<std::int32_t>(z + 1));
  for (const auto& [name, basis] : codes) {
    if (coefficient_count(basis) == coefficients) trace(" Coefficient code ", name);
  }
  trace(" Elements and nodes ", zone.nel, zone.nnod);
}

bool is_finite(const SatPoint& point) {
  return std::all_of(saturated_fields.begin(), saturated_fields.end(), [&](SaturatedField field) {
    return std::isfinite(point.liquid.*field) && std::isfinite(point.vapour.*field);
  });
}

void require_storable(const Table& table) {
  if (table.ptc.empty()) throw TableError("Gridova: there is no table to store");
  const FluidConstants& fluid = table.constants;
  bool finite = std::isfinite(fluid.mw) && std::isfinite(fluid.tcr) && std::isfinite(fluid.pcr) &&
                std::isfinite(fluid.tlowfluid) && std::isfinite(fluid.thighfluid) &&
                std::all_of(table.saturation.sat.begin(), table.saturation.sat.end(),
                            [](const SatPoint& point) { return is_finite(point); });
  // Nodes and cells as the reader checks them, so that a file that is written also loads.
  for (std::size_t z = 0; z < table.ptc.size(); ++z) {
    finite = finite && fault_of(table.msh[z], table.ptc[z]).empty();
  }
  if (!finite) throw TableError("Gridova: the table holds a number that is not finite");
  if (table.ptc.size() > 1 && table.is_twophase[0] == table.is_twophase[1]) {
    throw TableError("Gridova: a table file needs exactly one of zones 1 and 2 to be two-phase");
  }
}

std::string_view fault_of(const MeshZone& zone, const ZoneLists& lists) {
  if (!has_sound_lists(zone)) return "the lists of a zone do not describe a triangle mesh";
  const bool finite =
      is_finite(lists.pxy) && std::all_of(lists.nodes.begin(), lists.nodes.end(),
                                          [](const NodeList& node) { return is_finite(node); });
  if (!finite) return "a node of a zone is not finite";
  const bool finite_cells = is_finite(lists.cu) && is_finite(lists.cmu) && is_finite(lists.ck);
  return finite_cells ? "" : "a coefficient of a cell is not finite";
}

std::string read_table_file(const std::string& path, std::string_view missing) {
  if (!support::file_exists(path)) throw TableError(std::string(missing) + path);
  auto content = support::read_file(path);
  if (!content) throw TableError("Gridova: cannot read the table file " + path);
  return std::move(*content);
}

void write_table_file(const std::string& path, const std::function<void(std::FILE*)>& write) {
  if (!support::replace_file(path, write)) {
    throw TableError("Gridova: cannot write the table file " + path);
  }
}

}  // namespace gridova

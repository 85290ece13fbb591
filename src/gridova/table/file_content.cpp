#include "gridova/table/file_content.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "gridova/table/trace.hpp"
#include "support/file.hpp"

namespace gridova {
namespace {

constexpr std::pair<std::string_view, Basis> codes[] = {
    {"bl", Basis::bilinear}, {"bq", Basis::biquadratic}, {"bc", Basis::bicubic}};

bool is_finite(const Planes& planes) {
  const PlanesView view = planes.view();
  return std::all_of(view.coordinates, view.coordinates + 2 * view.plane_count * view.node_count,
                     [](double x) { return std::isfinite(x); });
}

/// A host may well give an infinite heat capacity, but a node's state is finite.
bool has_finite_state(const NodeList& node) {
  return std::all_of(&node[slot::P], &node[slot::cv], [](double x) { return std::isfinite(x); });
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

bool has_finite_state(const SatPoint& point) {
  const auto finite = [](const SaturatedState& x) {
    return std::isfinite(x.P) && std::isfinite(x.T) && std::isfinite(x.v) && std::isfinite(x.d) &&
           std::isfinite(x.h) && std::isfinite(x.s) && std::isfinite(x.u);
  };
  return finite(point.liquid) && finite(point.vapour);
}

void require_storable(const Table& table) {
  if (table.ptc.empty()) throw TableError("Gridova: there is no table to store");
  const FluidConstants& fluid = table.constants;
  const bool finite = std::isfinite(fluid.mw) && std::isfinite(fluid.tcr) &&
                      std::isfinite(fluid.pcr) && std::isfinite(fluid.tlowfluid) &&
                      std::isfinite(fluid.thighfluid) &&
                      std::all_of(table.saturation.sat.begin(), table.saturation.sat.end(),
                                  [](const SatPoint& point) { return has_finite_state(point); });
  if (!finite) throw TableError("Gridova: the table holds a number that is not finite");
  if (table.ptc.size() > 1 && table.is_twophase[0] == table.is_twophase[1]) {
    throw TableError("Gridova: a table file needs exactly one of zones 1 and 2 to be two-phase");
  }
}

std::string_view fault_of(const MeshZone& zone, const ZoneLists& lists) {
  if (!has_sound_lists(zone)) return "the lists of a zone do not describe a triangle mesh";
  const bool finite = is_finite(lists.pxy) &&
                      std::all_of(lists.nodes.begin(), lists.nodes.end(),
                                  [](const NodeList& node) { return has_finite_state(node); });
  return finite ? "" : "a node of a zone is not finite";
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

/*
 * Reads the mesh, has the host compute the state at every node, and fills the table's constants,
 * method, phases and saturation line on the way. Each zone is classed as one or two phases before
 * its nodes are sampled, and the sampled states are then compared with that class. Any refused
 * node ends the generation, but only after many refusals have been printed. The states come back
 * by zone and node, in the order of the mesh.
 */
#include "gridova/table/sampling.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "gridova/host.hpp"
#include "gridova/mesh/mesh_file.hpp"
#include "gridova/table/cell_fits.hpp"
#include "gridova/table/host_session.hpp"
#include "support/record_writer.hpp"

namespace gridova {
namespace {

using support::write_line;
using support::write_record;

/// Within these shares of the critical temperature and volume, a node is sampled as one phase.
constexpr double critical_t_margin = 1e-6;
constexpr double critical_v_margin = 0.05;
// The 501st refusal stops the sampling at once.
constexpr int max_refused_nodes = 500;

struct Place {
  double T;  // [K]
  double v;  // [m3/kg]
};

Place place_of(const MeshZone& zone, std::size_t node) {
  const Point xy = zone.xy[node];
  // The x map yields the decimal logarithm of v, so a mapped value of -2 means 0.01 m3/kg.
  return {zone.ymap.value(xy.y), std::pow(10.0, zone.xmap.value(xy.x))};
}

void require_fit_mesh(const Table& table) {
  const std::string mesh = "Gridova: mesh " + std::string(table.settings.meshname.trimmed());
  // The upper limit also keeps zone numbers within the fixed array that classify_zones fills.
  if (table.msh.empty() || table.msh.size() > max_zones) {
    throw TableError(mesh + " must have 1 to 3 zones");
  }
  for (const MeshZone& zone : table.msh) {
    if (zone.xy.size() < fit_node_count(table.method)) {
      throw TableError(mesh + " has a zone with too few nodes for the method");
    }
  }
}

std::string_view zone_description(double q) {
  if (q <= 0) return ": liquid phase zone";
  return q >= 1 ? ": vapor phase zone" : ": 2-phase VLE zone";
}

/// A zone has the phase of its middle node. The third zone is never two-phase.
void classify_zones(host::Session& host, Table& table) {
  std::array<double, max_zones> q_zone{};
  for (std::size_t z = 0; z < table.msh.size(); ++z) {
    // Of 100 nodes this takes index 49. With fewer than two nodes the unsigned subtraction would
    // wrap, so the mesh is checked for size before this runs.
    const Place middle = place_of(table.msh[z], table.msh[z].xy.size() / 2 - 1);
    q_zone[z] = host.vapour_quality(middle.T, middle.v);
    table.is_twophase[z] = z < 2 && 0 < q_zone[z] && q_zone[z] < 1;
  }

  write_line(stdout);
  write_record(stdout, "Zone information");
  write_record(stdout, "----------------");
  for (std::size_t z = 0; z < table.msh.size(); ++z) {
    const auto number = static_cast<std::int64_t>(z + 1);
    write_line(stdout, " Zone", support::integer_field(number, 2), zone_description(q_zone[z]));
  }
  write_line(stdout);
}

bool is_near(Place place, Place critical) {
  // Both margins must hold. With a critical temperature of 300 K, T may differ by 0.0003 K,
  // whereas v may differ by 5 percent.
  return std::abs(place.T - critical.T) <= critical_t_margin * critical.T &&
         std::abs(place.v - critical.v) <= critical_v_margin * critical.v;
}

void report_refused(Place place, const Failure& failure) {
  write_line(stdout, " Input state: T = ,", support::fixed_field(place.T, 8, 3),
             " K, \xE2\x8D\xB4 = ", support::fixed_field(1 / place.v, 10, 5), " kg/m3");
  write_record(stdout, failure.text());
}

NodeStates sample_nodes(const Mesh& mesh, Place critical) {
  NodeStates states;
  int refused = 0;
  for (const MeshZone& zone : mesh) {
    // The zone's states are sized up front and filled in place. The reference stays valid because
    // the outer vector grows only at the start of the next zone.
    auto& zone_states = states.emplace_back(zone.xy.size());
    for (std::size_t node = 0; node < zone.xy.size(); ++node) {
      const Place place = place_of(zone, node);
      const std::string_view pair = is_near(place, critical) ? "Tv_1ph" : "Tv";
      const auto failure = host::allprops(pair, place.T, place.v, zone_states[node]);
      // A refusal does not end the loop, so that one run reports many bad nodes instead of the
      // first alone.
      if (!failure) continue;
      report_refused(place, *failure);
      if (++refused > max_refused_nodes) {
        throw TableError("Gridova: Table generation aborted because of too many errors...");
      }
    }
  }
  // Even a single refused node leaves a state that cannot be used, so no partial result is
  // returned.
  if (refused > 0) throw TableError("Gridova: Table generation aborted because of errors...");
  return states;
}

/// A zone has one phase, or two, by its middle node. Where the host says that others lie in the
/// other phase, the zone answers them as its own: the report says so.
void report_mixed_zones(const Table& table, const NodeStates& states) {
  for (std::size_t z = 0; z < states.size(); ++z) {
    const bool two_phase = table.is_twophase[z];
    // A q of exactly 0 or 1 counts as one phase, the same strict bounds by which the zones were
    // classed.
    const auto other = std::count_if(
        states[z].begin(), states[z].end(),
        [&](const NodeState& node) { return (0 < node.q && node.q < 1) != two_phase; });
    if (other == 0) continue;
    write_line(stdout, " Zone", support::integer_field(static_cast<std::int64_t>(z + 1), 2), ": ",
               std::to_string(other), " of ", std::to_string(states[z].size()), " nodes lie in ",
               two_phase ? "one phase, but the zone has two" : "two phases, but the zone has one");
  }
}

/// One zone of one phase answers nearly every request without the line, so there it may have gaps.
SaturationLine sample_saturation(const Table& table) {
  SampledLine sampled = sample_line(table.constants, table.settings.y_min, table.settings.y_max);
  // With several zones, or a single one of two phases, a gap in the line is an error; otherwise
  // the line is kept as far as it was sampled.
  if (sampled.first_failure && (table.msh.size() > 1 || table.is_twophase[0])) {
    throw TableError("Gridova: no saturation line: " + std::string(sampled.first_failure->text()));
  }
  // A member of a local variable is not moved implicitly on return, so without the move the line
  // would be copied.
  return std::move(sampled.line);
}

}  // namespace

// The order matters: the fluid is selected before the host is asked for constants, the method is
// known before the mesh is measured against it, and the zones are classed before the mixed-zone
// report and the saturation line, which both read is_twophase.
NodeStates sample_host(Table& table) {
  host::Session host;
  host.select_fluid(table.settings);
  table.constants = host.constants();

  table.msh = read_mesh(std::string(table.settings.meshname.trimmed()));
  table.method = required_method(table.settings);
  require_fit_mesh(table);
  classify_zones(host, table);

  const double tcr = table.constants.tcr;
  // The critical volume is obtained from the host at the critical pressure and temperature, so the
  // margin in v is centred on the host's own model.
  const Place critical{tcr, host.specific_volume(table.constants.pcr, tcr)};
  NodeStates states = sample_nodes(table.msh, critical);
  report_mixed_zones(table, states);
  table.saturation = sample_saturation(table);
  host.close();
  return states;
}

}  // namespace gridova

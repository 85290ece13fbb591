#include "gridova/table/making.hpp"

#include <string>
#include <utility>

#include "gridova/mesh/mesh_file.hpp"
#include "gridova/table/cell_fits.hpp"
#include "gridova/table/formatted_file.hpp"
#include "gridova/table/sampling.hpp"
#include "gridova/table/trace.hpp"
#include "gridova/table/zone_lists.hpp"

namespace gridova {
namespace {

/// Loading a table replaces the names that are reported, but not those that the host is asked for.
void name_after_sampled_fluid(Settings& settings) {
  settings.sublibrary = settings.database;
  if (Settings::Word(settings.comp[0].padded()) != settings.fluid) {
    settings.comp[0] = settings.fluid.padded();
  }
}

/// What finds the cell of a request, and what it needs of the cell.
void index_zone(const Table& table, std::size_t z, ZoneLists& lists) {
  lists.trees = build_pair_trees(lists.pxy.view());
  lists.grids = build_pair_grids(lists.pxy.view());
  lists.fans =
      gather_fans(table.msh[z].connectivity(), static_cast<std::size_t>(table.msh[z].nnod));
  const SearchZone zone{table.msh[z].connectivity(), lists.pxy.view(), lists.trees};
  lists.guides = guide_cells(zone, table.mfac, static_cast<std::size_t>(table.msh[z].nel));
}

/// The trees of a table whose numbers are all in place. A consistent table has the places of its
/// nodes in the planes; another type finds them from its node lists.
void index_table(Table& table, bool traced) {
  table.itree = build_mesh_trees(table.msh);
  for (std::size_t z = 0; z < table.ptc.size(); ++z) {
    if (traced) trace(" Building table tree for zone ", static_cast<std::int32_t>(z + 1));
    ZoneLists& lists = table.ptc[z];
    if (table.type != TableType::consistent) {
      lists.pxy = place_nodes(lists.nodes, table.mfac, table.is_twophase[z]);
    }
    index_zone(table, z, lists);
  }
  std::vector<SeamZone> zones;
  for (std::size_t z = 0; z < table.ptc.size(); ++z) {
    zones.push_back({search_zone(table, z), static_cast<std::size_t>(table.msh[z].nel)});
  }
  table.seams = find_seams(zones);
  table.complete = true;
}

ZoneLists make_lists(const Table& table, std::size_t z, std::span<const NodeState> states) {
  ZoneLists lists;
  fit_cells(table.method, z, table.msh[z], *table.itree[z], states, lists);
  lists.nodes = list_nodes(states);
  lists.pxy = place_nodes(lists.nodes, table.mfac, table.is_twophase[z]);
  return lists;
}

}  // namespace

Table generate_table(const Settings& settings) {
  Table table;
  table.settings = settings;
  table.type = parse_table_type(settings.table_type.padded());
  if (!table.type)
    throw TableError(std::string(unsupported_type(settings.table_type.padded()).text()));
  name_after_sampled_fluid(table.settings);

  const NodeStates states = sample_host(table);
  write_plot("gdvmesh.tec", table.msh, states);
  // The second plot follows the first at once, so that a failure later leaves the two together.
  table.mfac = find_ranges(states);
  write_plot("gdvmesh_mapped.tec", table.msh, states, &table.mfac);
  require_usable(table.mfac);
  table.itree = build_mesh_trees(table.msh);
  for (std::size_t z = 0; z < states.size(); ++z) {
    table.ptc.push_back(make_lists(table, z, states[z]));
  }

  const std::string path(settings.tabfile.trimmed());
  if (path.size() > 1) {
    write_formatted_table(path, table, coefficient_count(energy_basis(table.method)), table.mfac);
  }
  // What the file holds, whether or not there is one: the table answers as it will once loaded.
  hold_as_stored(table);
  index_table(table, false);
  return table;
}

Table load_table(const Settings& settings) {
  trace(" Reading look-up table...");
  Table table = read_formatted_table(settings);
  trace(" Look-up table read!");

  index_table(table, true);
  trace(" Table trees build!");
  return table;
}

void take_over(Table table) {
  current_settings() = table.settings;
  current_table() = std::move(table);
}

}  // namespace gridova

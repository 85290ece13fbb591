// All of a look-up table, so that a new one can be built aside and taken over whole.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "gridova/cell/method.hpp"
#include "gridova/mesh/cell_search.hpp"
#include "gridova/mesh/maps.hpp"
#include "gridova/mesh/mesh.hpp"
#include "gridova/mesh/seams.hpp"
#include "gridova/saturation/line.hpp"
#include "gridova/settings.hpp"
#include "gridova/table/type.hpp"

namespace gridova {

inline constexpr std::size_t max_zones = 3;

/// What requests read of one zone.
struct ZoneLists {
  Planes pxy;                     ///< the nodes in the unit square of each pair
  std::vector<NodeList> nodes;    ///< the properties of each node
  std::vector<Coefficients> cu;   ///< u(v, s) of each element
  std::vector<Coefficients> cmu;  ///< viscosity in (v, u) of each element
  std::vector<Coefficients> ck;   ///< thermal conductivity in (v, u) of each element
  PairTrees trees;                ///< over `pxy`
  PairGrids grids;                ///< over `pxy`
  NodeFans fans;                  ///< of the zone's mesh
  std::vector<CellGuide> guides;  ///< of each element
};

struct Table {
  Settings settings;  ///< those that the table was made with
  FluidConstants constants;
  Method method = Method::bilinear;  ///< what `settings.intpol_method` names
  std::optional<TableType> type;     ///< what `settings.table_type` names, if anything
  /// Of each polynomial: all 16 after generation, those of the method after loading.
  std::size_t coefficient_columns = coefficient_count(Basis::bicubic);
  Ranges mfac;
  SaturationLine saturation;

  // By zone.
  std::array<bool, max_zones> is_twophase{};
  Mesh msh;
  std::vector<ZoneLists> ptc;
  std::vector<std::unique_ptr<KdTree>> itree;  ///< over the nodes' mesh coordinates
  Seams seams;                                 ///< between the zones

  /// All parts are there and belong together, so that the table can answer requests.
  bool complete = false;
};

/// The table that answers the host's requests.
Table& current_table();

/// The view of a zone that `find_cell` takes.
inline SearchZone search_zone(const Table& table, std::size_t zone) {
  return {table.msh[zone].connectivity(), table.ptc[zone].pxy.view(), table.ptc[zone].trees,
          &table.ptc[zone].grids, &table.ptc[zone].fans};
}

}  // namespace gridova

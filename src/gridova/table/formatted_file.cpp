#include "gridova/table/formatted_file.hpp"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "gridova/table/cell_fits.hpp"
#include "gridova/table/text_records.hpp"
#include "gridova/version.hpp"
#include "support/abi.hpp"

namespace gridova {
namespace {

constexpr std::size_t saturation_values = 2 * saturated_fields.size();

template <class File, class AnyTable>
void header_records(File& file, AnyTable& table) {
  auto& settings = table.settings;
  auto version = version_record();  // files of all versions are read alike
  if constexpr (File::reads) {
    file.first_of_list(version);
  } else {
    file.list(version);
  }
  file.record(settings.sublibrary);
  file.record(settings.comp[0]);
  constants_record(file, table.constants);
  file.record(settings.table_type);
  file.record(settings.intpol_method);
  file.record(settings.search_alg);
  file.record(settings.table_props);
  finite_record(file, settings.x_min, settings.x_max);
  finite_record(file, settings.y_min, settings.y_max);
  finite_record(file, settings.mesh_spacing);
  zone_count_records(file, table);
}

/// What a saturated state's own values may disagree by: far more than the 15 digits of the file and
/// a host's rounding give, far less than a number that has lost digits or a record that has
/// shifted.
constexpr double saturated_disagreement = 1e-9;

/// d v = 1 and u = h - P v. A state that the host refused holds the undefined value, and no more.
bool is_self_consistent(const SaturatedState& x) {
  const double fields[] = {x.P, x.v, x.d, x.h, x.u};
  if (std::find(std::begin(fields), std::end(fields), support::undefined) != std::end(fields)) {
    return true;
  }
  const double Pv = x.P * x.v;
  const double scale = std::max({std::abs(x.h), std::abs(x.u), std::abs(Pv)});
  return std::abs(x.d * x.v - 1) <= saturated_disagreement &&
         std::abs(x.u - (x.h - Pv)) <= saturated_disagreement * scale;
}

template <class File, class Line>
void saturation_records(File& file, Line& line) {
  std::int32_t nps = line.nps(), c2 = line.c2();
  file.record(nps, line.c1, c2);
  if constexpr (File::reads) {
    const std::int64_t count = std::int64_t{line.c1} + c2;
    if (line.c1 < 0 || c2 < 0 || nps != 2 * count) file.fail("the saturation counts disagree");
    line.sat.resize(checked_count(file, count, saturation_values));
  }
  for (auto& point : line.sat) {
    auto values = std::bit_cast<std::array<double, saturation_values>>(point);
    file.list(values);
    if constexpr (File::stores) point = std::bit_cast<SatPoint>(values);
    if constexpr (File::reads) {
      if (!is_finite(point)) file.fail("a saturated state is not finite");
      if (!is_self_consistent(point.liquid) || !is_self_consistent(point.vapour)) {
        file.fail("a saturated state contradicts itself");
      }
    }
  }
}

template <class File, class Zone>
void mesh_plane_records(File& file, Zone& zone) {
  for (auto* map : {&zone.xmap, &zone.ymap}) {
    finite_record(file, map->slope);
    finite_record(file, map->offset);
  }
  if constexpr (File::reads) zone.xy.resize(zone.nnod);
  for (auto& node : zone.xy) finite_record(file, node.x, node.y);
}

template <class File, class AnyTable, class AnyRanges>
void body_records(File& file, AnyTable& table, std::size_t coefficients, AnyRanges& mfac) {
  saturation_records(file, table.saturation);
  for (std::size_t z = 0; z < table.msh.size(); ++z) {
    zone_records(file, table, z, coefficients);
    mesh_plane_records(file, table.msh[z]);
  }
  ranges_record(file, mfac);
}

void parse(std::string_view text, Table& table) {
  TextReader file(text);
  header_records(file, table);
  table.type = parse_table_type(table.settings.table_type.padded());
  table.method = required_method(table.settings);
  table.coefficient_columns = coefficient_count(energy_basis(table.method));
  body_records(file, table, table.coefficient_columns, table.mfac);
  // Without its line feed, the last number may have lost digits.
  if (file.at_end() && !text.ends_with('\n')) file.fail("the file ends early");
  require_usable(table.mfac);
}

}  // namespace

void write_formatted_table(const std::string& path, const Table& table, std::size_t coefficients,
                           const Ranges& mfac) {
  require_storable(table);
  if (coefficients == 0 || table.msh.front().xy.empty()) {
    throw TableError("Gridova: the table lacks what the file " + path + " must hold");
  }
  write_table_file(path, [&](std::FILE* stream) {
    TextWriter file(stream);
    header_records(file, table);
    body_records(file, table, coefficients, mfac);
  });
}

void hold_as_stored(Table& table) {
  TextRounder file;
  header_records(file, table);
  body_records(file, table, coefficient_count(energy_basis(table.method)), table.mfac);
}

Table read_formatted_table(const Settings& settings) {
  const std::string path(settings.tabfile.trimmed());
  Table table;
  table.settings = settings;
  try {
    parse(read_table_file(path, "Gridova: look-up table file not present: "), table);
  } catch (const support::ReadError& error) {
    throw TableError("Gridova: table file " + path + ", line " + std::to_string(error.line()) +
                     ": " + error.what());
  }
  return table;
}

}  // namespace gridova

// The records that the formatted and the binary table file have in common.
//
// A layout is written once and goes both ways. It runs over a `File`, which either reads into the
// parts of a table or writes them out:
//
//     file.record(values...)      one record of numbers, truth values and texts
//     file.list(values)           one record of all values of a container
//     file.matrix(shape, at)      the reals at(row, column)
//
// A file that reads also has `bytes_left()` and `fail(problem)`. One that stores puts what it has
// read, or rounded, in the place of the table's values.
#pragma once

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <string_view>

#include "gridova/table.hpp"

namespace gridova {

struct MatrixShape {
  std::size_t rows;
  std::size_t columns;
  std::size_t per_line;    ///< in the formatted file, where each row begins a line
  bool by_column = false;  ///< in the binary file
  /// A reader fails where a number is not finite, except in these columns, which nothing uses.
  std::uint64_t unused_columns = 0;

  bool must_be_finite(std::size_t column) const { return !(unused_columns >> column & 1); }
};

/// The number of coefficients that "bc", "bq" or "bl" stands for; 0 for any other code.
std::size_t coefficients_of_code(std::string_view code);

/// Describes a zone whose counts have been read, if diagnostic lines are on.
void trace_zone(std::size_t z, const MeshZone& zone, std::size_t coefficients);

/// Every property of both phases is finite. What the host did not give as a finite number is held
/// as the undefined value.
bool is_finite(const SatPoint& point);

/// Throws `TableError` unless a file can hold the table so that it reads back the same.
void require_storable(const Table& table);

/// What is wrong with a zone that was read; empty if nothing is.
std::string_view fault_of(const MeshZone& zone, const ZoneLists& lists);

/// The content of a file. Throws `TableError`, with `missing` and the path if there is none.
std::string read_table_file(const std::string& path, std::string_view missing);

/// Creates or replaces a file, or throws `TableError` and leaves it as it was.
void write_table_file(const std::string& path, const std::function<void(std::FILE*)>& write);

/// A count that a file states, if the rest of the file has room for so many items.
template <class File>
std::size_t checked_count(const File& file, std::int64_t count, std::size_t least_bytes_each) {
  if (count < 0 || static_cast<std::size_t>(count) > file.bytes_left() / least_bytes_each) {
    file.fail("a count is negative or too large for the file");
  }
  return static_cast<std::size_t>(count);
}

/// The number of zones, and whether the first is two-phase. The second is then the opposite, and
/// the third has one phase.
template <class File, class AnyTable>
void zone_count_records(File& file, AnyTable& table) {
  auto count = static_cast<std::int32_t>(table.msh.size());
  file.record(count);
  if constexpr (File::reads) {
    if (count < 1 || count > std::ssize(table.is_twophase)) file.fail("a table has 1 to 3 zones");
    table.msh.resize(count);
    table.ptc.resize(count);
  }
  file.record(table.is_twophase[0]);
  if constexpr (File::reads) table.is_twophase[1] = !table.is_twophase[0];
}

/// A zone's counts, and the lengths of its four lists. Reading them sizes its arrays.
template <class File, class AnyTable>
void zone_size_records(File& file, AnyTable& table, std::size_t z, std::size_t coefficients) {
  constexpr std::size_t integer_bytes = 2, real_bytes = sizeof(double);  // at least
  auto& zone = table.msh[z];
  file.record(zone.nel, zone.nnod);
  if constexpr (File::reads) {
    trace_zone(z, zone, coefficients);
    ZoneLists& lists = table.ptc[z];
    const auto nodes = checked_count(file, zone.nnod, 2 * (pair_count - 1) * real_bytes);
    const auto elements =
        checked_count(file, zone.nel, corner_count * integer_bytes + coefficients * real_bytes);
    if (table.type == TableType::consistent) {
      lists.pxy = Planes(table.is_twophase[z], nodes);
    } else {
      lists.nodes.resize(nodes);
    }
    for (auto* polynomials : {&lists.cu, &lists.cmu, &lists.ck}) polynomials->resize(elements);
  }
  for (auto* list : {&zone.ie2n, &zone.e2n, &zone.in2e, &zone.n2e}) {
    auto length = static_cast<std::int32_t>(list->size());
    file.record(length);
    if constexpr (File::reads) list->resize(checked_count(file, length, integer_bytes));
  }
}

/// A consistent table keeps the first coordinates of its nodes in all planes, then the second ones.
/// The other types keep their nodes' properties.
template <class File, class AnyTable>
void node_records(File& file, AnyTable& table, std::size_t z) {
  auto& lists = table.ptc[z];
  const auto nodes = static_cast<std::size_t>(table.msh[z].nnod);
  if (table.type == TableType::consistent) {
    file.matrix(
        {.rows = 2 * nodes, .columns = lists.pxy.plane_count(), .per_line = 6},
        [&](std::size_t row, std::size_t plane) -> auto& {
          return lists.pxy.coordinate(plane, row % nodes, row / nodes);
        });
  } else {
    constexpr std::uint64_t empty_slots = 0b11ULL << (slot::q + 1);
    file.matrix(
        {.rows = nodes, .columns = slot::sigma, .per_line = 24, .unused_columns = empty_slots},
        [&](std::size_t node, std::size_t i) -> auto& { return lists.nodes[node][i]; });
  }
}

/// Sizes, nodes, the first so many coefficients of each cell's polynomials, and the mesh lists.
template <class File, class AnyTable>
void zone_records(File& file, AnyTable& table, std::size_t z, std::size_t coefficients) {
  zone_size_records(file, table, z, coefficients);
  node_records(file, table, z);

  auto& lists = table.ptc[z];
  for (auto* cells : {&lists.cu, &lists.cmu, &lists.ck}) {
    file.matrix(
        {.rows = cells->size(), .columns = coefficients, .per_line = 16, .by_column = true},
        [&](std::size_t element, std::size_t i) -> auto& { return (*cells)[element][i]; });
  }

  auto& zone = table.msh[z];
  for (auto* list : {&zone.ie2n, &zone.e2n, &zone.in2e, &zone.n2e}) file.list(*list);
  if constexpr (File::reads) {
    if (const auto fault = fault_of(zone, lists); !fault.empty()) file.fail(std::string(fault));
  }
}

/// A file that reads fails unless the values it has read are finite.
template <class File, class... Reals>
void require_finite(const File& file, const Reals&... values) {
  if constexpr (File::reads) {
    if (!(std::isfinite(values) && ...)) file.fail("a finite number is expected");
  }
}

/// One record of reals, which must be finite.
template <class File, class... Reals>
void finite_record(File& file, Reals&... values) {
  file.record(values...);
  require_finite(file, values...);
}

template <class File, class Constants>
void constants_record(File& file, Constants& fluid) {
  finite_record(file, fluid.mw, fluid.tcr, fluid.pcr, fluid.tlowfluid, fluid.thighfluid);
}

/// The minimum and the maximum of each variable.
template <class File, class AnyRanges>
void ranges_record(File& file, AnyRanges& mfac) {
  auto values = std::bit_cast<std::array<double, 2 * variable_count>>(mfac);
  file.list(values);
  for (const double value : values) require_finite(file, value);
  if constexpr (File::stores) mfac = std::bit_cast<Ranges>(values);
}

}  // namespace gridova

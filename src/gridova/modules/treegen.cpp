/*
 * Copies one zone's node states and fits into the caller's matrices, and writes the current table
 * to a file. The copying routines walk the zone's lists and store each number through put, so a
 * matrix that is too small receives part of the data and no error is raised. The writers pass a
 * lambda to store, which supplies the table and the ranges and reports what the lambda throws.
 */
#include "gridova/modules/treegen.hpp"

#include <algorithm>
#include <string>

#include "gridova/modules/edge.hpp"
#include "gridova/table/binary_file.hpp"
#include "gridova/table/file_content.hpp"
#include "gridova/table/formatted_file.hpp"
#include "gridova/table/zone_lists.hpp"

namespace gridova::treegen {
namespace {

using support::ArrayView;

/// Nothing is written beyond the matrix.
void put(const orvalis_matrix& matrix, std::ptrdiff_t row, std::ptrdiff_t column, double value) {
  // Storage is by columns: row 2 of column 3 in a matrix of 10 rows is data[32]. Only the upper
  // ends are tested, so indices must start from 0.
  if (row < matrix.rows && column < matrix.columns) matrix.data[row + matrix.rows * column] = value;
}

void copy_planes(ArrayView<const NodeState> states, bool two_phase, const orvalis_matrix& pxy) {
  // Planes follow the order of pair_definitions, so 10 planes leave out the last, pt, whose two
  // values do not fix a state in two phases.
  const auto plane_count = static_cast<std::ptrdiff_t>(Planes(two_phase, 0).plane_count());
  for (std::ptrdiff_t j = 0; j < states.size(); ++j) {
    const NodeList node = in_slots(states[j]);
    // The first variable of a pair goes to the left half of the columns and the second to the
    // right half: with 100 states, node 4 fills columns 4 and 104.
    for (std::ptrdiff_t k = 0; k < plane_count; ++k) {
      put(pxy, k, j, node[slot_of(pair_definitions[k].first)]);
      put(pxy, k, states.size() + j, node[slot_of(pair_definitions[k].second)]);
    }
  }
}

void copy_fits(const orvalis_array& zone_fits, const orvalis_matrix& coefficients) {
  const ArrayView<const CellFit> fits(zone_fits);
  for (std::ptrdiff_t e = 0; e < fits.size(); ++e) {
    for (std::ptrdiff_t i = 0; i < std::ssize(fits[e].c); ++i)
      put(coefficients, e, i, fits[e].c[i]);
  }
}

template <class Write>
void store(const Ranges* mfac, Write write) noexcept {
  try {
    // The table is fetched inside the try, so that an exception from there is reported too instead
    // of ending the process at noexcept.
    write(current_table(), mfac ? *mfac : current_table().mfac);
  } catch (const std::exception& error) {
    support::write_line(stderr, error.what());
  }
}

}  // namespace

void buildtablelistumb(const support::Logical* is_twophase, const int32_t& zone, const int32_t&,
                       const orvalis_array* th, const orvalis_array* wg, const orvalis_array* wgm,
                       const orvalis_array* wgk, const orvalis_matrix& pxy,
                       const orvalis_matrix& cu, const orvalis_matrix& cmu,
                       const orvalis_matrix& ck) {
  const int32_t z = zone - 1;
  copy_planes(ArrayView<const NodeState>(th[z]), support::is_true(is_twophase[z]), pxy);
  copy_fits(wg[z], cu);
  copy_fits(wgm[z], cmu);
  copy_fits(wgk[z], ck);
}

void buildtablelist2umb(const int32_t& zone, const int32_t&, const orvalis_array* th,
                        const orvalis_matrix& nodes) {
  const ArrayView<const NodeState> states(th[zone - 1]);
  for (std::ptrdiff_t j = 0; j < states.size(); ++j) {
    const NodeList node = in_slots(states[j]);
    for (std::ptrdiff_t i = 0; i < std::ssize(node); ++i) put(nodes, i, j, node[i]);
  }
}

void saveformattedtable(const int32_t&, const char* name, const char* code, const void*,
                        const void*, const Ranges* mfac, size_t name_length, size_t code_length) {
  store(mfac, [&](const Table& table, const Ranges& ranges) {
    write_formatted_table(std::string(support::trimmed(name, name_length)), table,
                          coefficients_of_code({code, code_length}), ranges);
  });
}

void savetable(const int32_t&, const char* name, const char* code, const void*, const void*,
               const Ranges* mfac, size_t name_length, size_t code_length) {
  store(mfac, [&](const Table& table, const Ranges& ranges) {
    write_binary_table(support::trimmed(name, name_length), table, {code, code_length}, ranges);
  });
}

}  // namespace gridova::treegen

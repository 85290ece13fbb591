// Module treegen: the lists of a zone, and the writers of the table files.
//
// Zones count from 1. `th`, `wg`, `wgm` and `wgk` have an entry for each zone: an array of
// `NodeState` or of `CellFit`. The caller owns the results, and gives them their shapes.
#pragma once

#include <cstddef>
#include <cstdint>

#include "gridova/cell/polynomial.hpp"
#include "gridova/mesh/maps.hpp"
#include "support/abi.hpp"

namespace gridova::treegen {

using std::int32_t;
using std::size_t;

struct CellFit {
  int32_t n;  ///< nodes that were searched for the fit
  Coefficients c;
};

/// Copies normalised node states into `pxy` (10 rows in two phases, else 11, as module search takes
/// it) and the fits into `cu`, `cmu` and `ck` (a row for each element, 16 columns).
void buildtablelistumb(const support::Logical* is_twophase, const int32_t& zone,
                       const int32_t& nzones, const orvalis_array* th, const orvalis_array* wg,
                       const orvalis_array* wgm, const orvalis_array* wgk,
                       const orvalis_matrix& pxy, const orvalis_matrix& cu,
                       const orvalis_matrix& cmu, const orvalis_matrix& ck)
    EXPORT_AS(treegen_mp_buildtablelistumb_);

/// Copies node states into `nodes`: 24 rows by slot, and a column for each node.
void buildtablelist2umb(const int32_t& zone, const int32_t& nzones, const orvalis_array* th,
                        const orvalis_matrix& nodes) EXPORT_AS(treegen_mp_buildtablelist2umb_);

// The writers store the current table, whose lists and mesh are the only ones in a process: the
// unit, `ptc` and `msh` are not read. Without `mfac` they store the table's own ranges. They have
// no error text, so a failure goes to standard error.

void saveformattedtable(const int32_t& unit, const char* name, const char* code, const void* ptc,
                        const void* msh, const Ranges* mfac, size_t name_length, size_t code_length)
    EXPORT_AS(treegen_mp_saveformattedtable_);

void savetable(const int32_t& unit, const char* name, const char* code, const void* ptc,
               const void* msh, const Ranges* mfac, size_t name_length, size_t code_length)
    EXPORT_AS(treegen_mp_savetable_);

}  // namespace gridova::treegen

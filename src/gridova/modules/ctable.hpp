// Module ctable: the mesh of the current table, and node states.
//
// `th` has an entry for each zone: a contiguous array of `NodeState`. Units name no file here and
// are ignored. A file that cannot be read or written ends the process.
#pragma once

#include <cstddef>
#include <cstdint>

#include "gridova/mesh/maps.hpp"
#include "support/abi.hpp"

namespace gridova::ctable {

/// Reads the mesh file of the settings. The current table keeps the mesh and answers no requests.
void read_table(const std::int32_t& unit) EXPORT_AS(ctable_mp_read_table_);

void save_table_tec(const std::int32_t& unit, const char* name, const orvalis_array* th,
                    std::size_t name_length) EXPORT_AS(ctable_mp_save_table_tec_);

/// Finds the ranges of the node states, and normalises them in place.
void mappingtable(const std::int32_t& nzones, const orvalis_array* th, Ranges& mfac)
    EXPORT_AS(ctable_mp_mappingtable_);

}  // namespace gridova::ctable

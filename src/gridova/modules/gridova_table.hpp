// Module gridova_table: generates the current table.
#pragma once

#include <cstddef>
#include <cstdint>

#include "support/abi.hpp"

namespace gridova::gridova_table {

/// Generates a table from the current settings, whether or not one of them waits for the other.
void tablesetup(char* errormsg, std::size_t errormsg_length)
    EXPORT_AS(gridova_table_mp_tablesetup_);

/// Prepares the work vectors for fits through n nodes. Those of a fit have room for the largest n
/// and last only as long as the fit, so there is nothing to do.
void allocutilvec(const std::int32_t& n) EXPORT_AS(gridova_table_mp_allocutilvec_);

/// Gathers eleven properties of some nodes, counted from 1, from a zone's array of `NodeState`.
void setcellstate(const orvalis_array& nodes, const orvalis_array& states, double* v, double* s,
                  double* u, double* P, double* T, double* c, double* kappa, double* theta,
                  double* cv, double* eta, double* lambda)
    EXPORT_AS(gridova_table_mp_setcellstate_);

}  // namespace gridova::gridova_table

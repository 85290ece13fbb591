// Module gridova_props: all properties of a state from the current table.
//
// A mask is 25 truth values by slot. Zones count from 1.
#pragma once

#include <cstddef>
#include <cstdint>

#include "gridova/point.hpp"
#include "support/abi.hpp"

/// The 23 results, with which each routine's arguments end.
#define GRIDOVA_RESULTS                                                                          \
  double &T, double &P, double &v, double &u, double &h, double &s, double &q, double &cv,       \
      double &cp, double &c, double &alpha, double &beta, double &chi, double &phi, double &ksi, \
      double &psi, double &zeta, double &theta, double &kappa, double &gamma, double &eta,       \
      double &lambda, double &sigma, char *errormsg, std::size_t inputspec_length,               \
      std::size_t errormsg_length

namespace gridova::gridova_props {

/// Chooses the zone, and answers as the table's type says.
void calc_props(const char* inputspec, support::Logical* mask, const double& first,
                const double& second, GRIDOVA_RESULTS) EXPORT_AS(gridova_props_mp_calc_props_);

/// The answer of a consistent table from one zone.
void calc_props_consistent(const char* inputspec, const Point& values, const std::int32_t& zone,
                           GRIDOVA_RESULTS) EXPORT_AS(gridova_props_mp_calc_props_consistent_);

/// The same, but saturated states too come from the zone's cells.
void calc_props_consistent_dirty(const char* inputspec, const Point& values,
                                 const std::int32_t& zone, GRIDOVA_RESULTS)
    EXPORT_AS(gridova_props_mp_calc_props_consistent_dirty_);

/// The answers of the two other types from one zone.
void calc_props_non_consist_bicubic(const char* inputspec, support::Logical* mask,
                                    const Point& values, const std::int32_t& zone, GRIDOVA_RESULTS)
    EXPORT_AS(gridova_props_mp_calc_props_non_consist_bicubic_);
void calc_props_non_consist_shepard(const char* inputspec, support::Logical* mask,
                                    const Point& values, const std::int32_t& zone, GRIDOVA_RESULTS)
    EXPORT_AS(gridova_props_mp_calc_props_non_consist_shepard_);

}  // namespace gridova::gridova_props

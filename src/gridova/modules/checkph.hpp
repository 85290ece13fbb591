// Module checkph: the saturation line of the current table. Records count from 1. An error text is
// only written after a failure, and a value is then undefined.
#pragma once

#include <cstddef>
#include <cstdint>

#include "gridova/point.hpp"
#include "support/abi.hpp"

namespace gridova::checkph {

using std::int32_t;
using std::size_t;

// Sample the host's fluid: over the y range of the settings, or on the fixed grid. Without a host
// the line is empty afterwards.
void satline_new() EXPORT_AS(checkph_mp_satline_new_);
void satline() EXPORT_AS(checkph_mp_satline_);

/// 1 inside the dome, 0 on its boundary, -1 outside or for a text that is no pair.
void checkphase(const char* pair, const Point& values, int32_t& inout, size_t pair_length)
    EXPORT_AS(checkph_mp_checkphase_);
support::Logical is_vaporphase(const char* pair, const Point& values, size_t pair_length)
    EXPORT_AS(checkph_mp_is_vaporphase_);

/// Points x and y at the vertices of a pair's dome, which the library keeps until the next call.
/// They are undefined for a text that is no pair.
void selectsatline(const char* pair, orvalis_array& x, orvalis_array& y, size_t pair_length)
    EXPORT_AS(checkph_mp_selectsatline_);

/// As `checkphase`, for any polygon.
void pnpoly(const double& px, const double& py, const double* x, const double* y, const int32_t& n,
            int32_t& inout) EXPORT_AS(checkph_mp_pnpoly_);
/// Whether a convex polygon holds a point.
support::Logical inpolygon(const double* x, const double* y, const int32_t& n, const double& px,
                           const double& py) EXPORT_AS(checkph_mp_inpolygon_);

/// The entropies [J/(kg K)] of saturated liquid and vapour at T [K].
void calc_ssat_t(const double& T, double& s_liquid, double& s_vapour)
    EXPORT_AS(checkph_mp_calc_ssat_t_);

// The upper of the two records around a pressure [Pa] or a temperature [K]; 0 if there are none.
int32_t index_psat(const double& P) EXPORT_AS(checkph_mp_index_psat_);
int32_t index_tsat(const double& T) EXPORT_AS(checkph_mp_index_tsat_);
/// By temperature if `inspec` is "t", else by pressure.
int32_t idxsatpoint(const char* inspec, const double& x, char* errmsg, size_t inspec_length,
                    size_t errmsg_length) EXPORT_AS(checkph_mp_idxsatpoint_);

double sat_p(const double& T, char* errmsg, size_t errmsg_length) EXPORT_AS(checkph_mp_sat_p_);
double sat_t(const double& P, char* errmsg, size_t errmsg_length) EXPORT_AS(checkph_mp_sat_t_);
double satdata(const char* inspec, const char* outspec, const char* satstate, const double& x,
               char* errmsg, size_t inspec_length, size_t outspec_length, size_t satstate_length,
               size_t errmsg_length) EXPORT_AS(checkph_mp_satdata_);

}  // namespace gridova::checkph

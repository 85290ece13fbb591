// Module tplib: u(v, s) and its derivatives, one at a time, from contiguous coefficients.
//
// Those without a suffix take the number of a `Basis` and give 0 for any other number. The suffixes
// stand for bilinear, biquadratic and bicubic.
#pragma once

#include <cstdint>

#include "support/abi.hpp"

namespace gridova::tplib::basis {

// The argument lists, by the variables that a value takes.
using ByCodeVS = double(const std::int32_t& code, const double* a, const double& v,
                        const double& s);
using ByCodeS = double(const std::int32_t& code, const double* a, const double& s);
using OfVS = double(const double* a, const double& v, const double& s);
using OfV = double(const double* a, const double& v);
using OfS = double(const double* a, const double& s);
using Constant = double(const double* a);

ByCodeVS u_vs EXPORT_AS(tplib_mp_u_vs_);
OfVS u_vs_bl EXPORT_AS(tplib_mp_u_vs_bl_);
OfVS u_vs_bq EXPORT_AS(tplib_mp_u_vs_bq_);
OfVS u_vs_bc EXPORT_AS(tplib_mp_u_vs_bc_);

ByCodeVS dudv_vs EXPORT_AS(tplib_mp_dudv_vs_);
OfS dudv_vs_bl EXPORT_AS(tplib_mp_dudv_vs_bl_);
OfVS dudv_vs_bq EXPORT_AS(tplib_mp_dudv_vs_bq_);
OfVS dudv_vs_bc EXPORT_AS(tplib_mp_dudv_vs_bc_);

ByCodeVS duds_vs EXPORT_AS(tplib_mp_duds_vs_);
OfV duds_vs_bl EXPORT_AS(tplib_mp_duds_vs_bl_);
OfVS duds_vs_bq EXPORT_AS(tplib_mp_duds_vs_bq_);
OfVS duds_vs_bc EXPORT_AS(tplib_mp_duds_vs_bc_);

ByCodeVS d2udv2_vs EXPORT_AS(tplib_mp_d2udv2_vs_);
OfVS d2udv2_vs_bl EXPORT_AS(tplib_mp_d2udv2_vs_bl_);
OfS d2udv2_vs_bq EXPORT_AS(tplib_mp_d2udv2_vs_bq_);
OfVS d2udv2_vs_bc EXPORT_AS(tplib_mp_d2udv2_vs_bc_);

ByCodeVS d2uds2_vs EXPORT_AS(tplib_mp_d2uds2_vs_);
OfVS d2uds2_vs_bl EXPORT_AS(tplib_mp_d2uds2_vs_bl_);
OfV d2uds2_vs_bq EXPORT_AS(tplib_mp_d2uds2_vs_bq_);
OfVS d2uds2_vs_bc EXPORT_AS(tplib_mp_d2uds2_vs_bc_);

ByCodeVS d2udvds_vs EXPORT_AS(tplib_mp_d2udvds_vs_);
Constant d2udvds_vs_bl EXPORT_AS(tplib_mp_d2udvds_vs_bl_);
OfVS d2udvds_vs_bq EXPORT_AS(tplib_mp_d2udvds_vs_bq_);
OfVS d2udvds_vs_bc EXPORT_AS(tplib_mp_d2udvds_vs_bc_);

ByCodeS d3udv3_vs EXPORT_AS(tplib_mp_d3udv3_vs_);
OfS d3udv3_vs_bl EXPORT_AS(tplib_mp_d3udv3_vs_bl_);
OfS d3udv3_vs_bq EXPORT_AS(tplib_mp_d3udv3_vs_bq_);
OfS d3udv3_vs_bc EXPORT_AS(tplib_mp_d3udv3_vs_bc_);

// The bicubic value and first derivatives once more.
OfVS legendre EXPORT_AS(tplib_mp_legendre_);
OfVS legendre_pdx EXPORT_AS(tplib_mp_legendre_pdx_);
OfVS legendre_pdy EXPORT_AS(tplib_mp_legendre_pdy_);

}  // namespace gridova::tplib::basis

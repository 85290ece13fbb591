// The steps of the ideal-gas mixture model under their exported names, for a host that calls them
// one by one. They work in SI units on the components that `storeidx` has stored, and on "H2O" and
// "H2O(L)"; any other name gives the undefined value. Each is described with the routine of the
// same name in brevan::gas.
#pragma once

#include <cstddef>
#include <cstdint>

#include "support/abi.hpp"

namespace brevan {

using std::int32_t;
using std::size_t;

/// A property of one species, by itself or at one or two values.
using OfSpecies = double(const char* name, size_t length);
using OfSpeciesAtT = double(const char* name, const double& T, size_t length);

/// A property of a mixture (count, names, mole fractions) at one or two values.
using OfMixtureAtT = double(const double& T, const int32_t& n, const char* names, const double* x,
                            size_t length);
using OfMixture = double(const double& first, const double& second, const int32_t& n,
                         const char* names, const double* x, size_t length);

namespace bv_fluiddata {

/// A species index is a position in the table, counted from 1, or this.
inline constexpr int32_t no_species = -8888;

void readgas() EXPORT_AS(bv_fluiddata_mp_readgas_);
void readgasfile(const char* path, size_t length) EXPORT_AS(bv_fluiddata_mp_readgasfile_);
void readgasdb(const char* folder, const char* file_name, size_t folder_length,
               size_t file_name_length) EXPORT_AS(bv_fluiddata_mp_readgasdb_);
support::Logical dbread() EXPORT_AS(bv_fluiddata_mp_dbread_);
void setdbread() EXPORT_AS(bv_fluiddata_mp_setdbread_);
support::Logical iscomp(const char* name, size_t length) EXPORT_AS(bv_fluiddata_mp_iscomp_);
void storeidx(const int32_t& n, const char* names, size_t length)
    EXPORT_AS(bv_fluiddata_mp_storeidx_);
int32_t getstoredidx(const char* name, size_t length) EXPORT_AS(bv_fluiddata_mp_getstoredidx_);
int32_t getidx(const char* name, size_t length) EXPORT_AS(bv_fluiddata_mp_getidx_);
OfSpecies gettmin EXPORT_AS(bv_fluiddata_mp_gettmin_);
OfSpecies gettmax EXPORT_AS(bv_fluiddata_mp_gettmax_);
OfSpecies getmmol EXPORT_AS(bv_fluiddata_mp_getmmol_);
OfSpecies geteps EXPORT_AS(bv_fluiddata_mp_geteps_);
OfSpecies getsigma EXPORT_AS(bv_fluiddata_mp_getsigma_);
void getcoef(const char* name, const double& T, double* c, size_t length)
    EXPORT_AS(bv_fluiddata_mp_getcoef_);
void getphase(char* phase, size_t phase_length, const char* name, size_t length)
    EXPORT_AS(bv_fluiddata_mp_getphase_);
void getcompset(int32_t& n, char* names, size_t length) EXPORT_AS(bv_fluiddata_mp_getcompset_);

}  // namespace bv_fluiddata

namespace bv_basefuncs {

OfSpeciesAtT cp_0 EXPORT_AS(bv_basefuncs_mp_cp_0_);
OfSpeciesAtT h_0 EXPORT_AS(bv_basefuncs_mp_h_0_);
OfSpeciesAtT dcv_dt_0 EXPORT_AS(bv_basefuncs_mp_dcv_dt_0_);
double s_0(const char* name, const double& P, const double& T, size_t length)
    EXPORT_AS(bv_basefuncs_mp_s_0_);
double v_0(const double& P, const double& T) EXPORT_AS(bv_basefuncs_mp_v_0_);
OfSpecies v_sl EXPORT_AS(bv_basefuncs_mp_v_sl_);
support::Logical isnotinit(const double& x) EXPORT_AS(bv_basefuncs_mp_isnotinit_);
support::Logical isinit(const double& x) EXPORT_AS(bv_basefuncs_mp_isinit_);

}  // namespace bv_basefuncs

namespace bv_mixinfo {

double tmin(const int32_t& n, const char* names, size_t length) EXPORT_AS(bv_mixinfo_mp_tmin_);
double tmax(const int32_t& n, const char* names, size_t length) EXPORT_AS(bv_mixinfo_mp_tmax_);
double mmol(const int32_t& n, const char* names, const double* x, size_t length)
    EXPORT_AS(bv_mixinfo_mp_mmol_);

}  // namespace bv_mixinfo

namespace bv_derivative {

double dp_dt(const double& P, const double& T) EXPORT_AS(bv_derivative_mp_dp_dt_);
double d2p_dt2() EXPORT_AS(bv_derivative_mp_d2p_dt2_);
OfMixture dp_dv EXPORT_AS(bv_derivative_mp_dp_dv_);
OfMixture d2p_dv2 EXPORT_AS(bv_derivative_mp_d2p_dv2_);
OfMixture d2p_dtdv EXPORT_AS(bv_derivative_mp_d2p_dtdv_);
OfMixtureAtT dcv_dt EXPORT_AS(bv_derivative_mp_dcv_dt_);

}  // namespace bv_derivative

namespace bv_h2o {

using OfWater = double(const double& x, const double& P, const double& T);

double h2o(const char* spec1, const double& value1, const char* spec2, const double& value2,
           const char* outname, size_t spec1_length, size_t spec2_length, size_t outname_length)
    EXPORT_AS(bv_h2o_mp_h2o_);
OfWater h_h2o EXPORT_AS(bv_h2o_mp_h_h2o_);
OfWater s_h2o EXPORT_AS(bv_h2o_mp_s_h2o_);
OfWater cp_h2o EXPORT_AS(bv_h2o_mp_cp_h2o_);
OfWater v_h2o EXPORT_AS(bv_h2o_mp_v_h2o_);

}  // namespace bv_h2o

namespace bv_thermodyn {

OfMixture h_pt EXPORT_AS(bv_thermodyn_mp_h_pt_);
OfMixture s_pt EXPORT_AS(bv_thermodyn_mp_s_pt_);
OfMixture cv_pt EXPORT_AS(bv_thermodyn_mp_cv_pt_);
OfMixture v_pt EXPORT_AS(bv_thermodyn_mp_v_pt_);
OfMixture u_pt EXPORT_AS(bv_thermodyn_mp_u_pt_);
OfMixture x_gas EXPORT_AS(bv_thermodyn_mp_x_gas_);

}  // namespace bv_thermodyn

namespace bv_transport {

double viscosity(const double& T, const char* name, size_t length)
    EXPORT_AS(bv_transport_mp_viscosity_);
double thermcond(const double& P, const double& T, const char* name, size_t length)
    EXPORT_AS(bv_transport_mp_thermcond_);
OfMixtureAtT eta_t EXPORT_AS(bv_transport_mp_eta_t_);
OfMixture lambda_pt EXPORT_AS(bv_transport_mp_lambda_pt_);

}  // namespace bv_transport

namespace bv_solver {

/// The two values are in the units of the interface. The error code is only set on failure.
using StateSolver = double(const char* inputspec, const double& first, const double& second,
                           const int32_t& n, const char* names, const double* x, int32_t& error,
                           size_t inputspec_length, size_t length);

StateSolver get_p EXPORT_AS(bv_solver_mp_get_p_);
StateSolver get_t EXPORT_AS(bv_solver_mp_get_t_);

/// In this mode `brent` solves f = target for f's first value, in any other for its second.
inline constexpr int32_t for_first_value = 1;

double brent(OfMixture* f, const int32_t& mode, const double& fixed, const double& target,
             double& a, double& b, const double& tolerance, const int32_t& n, const char* names,
             const double* x, int32_t& error, size_t length) EXPORT_AS(bv_solver_mp_brent_);

OfMixture p_tv EXPORT_AS(bv_solver_mp_p_tv_);
OfMixture t_pv EXPORT_AS(bv_solver_mp_t_pv_);

/// f(P, T) at the state with two other values; the name's ending tells which.
using OfFunction = double(OfMixture* f, const double& first, const double& second, const int32_t& n,
                          const char* names, const double* x, size_t length);

OfFunction f_pv EXPORT_AS(bv_solver_mp_f_pv_);
OfFunction f_tv EXPORT_AS(bv_solver_mp_f_tv_);
OfFunction f_ps EXPORT_AS(bv_solver_mp_f_ps_);
OfFunction f_ts EXPORT_AS(bv_solver_mp_f_ts_);

OfMixture h_pv EXPORT_AS(bv_solver_mp_h_pv_);
OfMixture s_pv EXPORT_AS(bv_solver_mp_s_pv_);
OfMixture u_pv EXPORT_AS(bv_solver_mp_u_pv_);
OfMixture h_tv EXPORT_AS(bv_solver_mp_h_tv_);
OfMixture s_tv EXPORT_AS(bv_solver_mp_s_tv_);
OfMixture u_tv EXPORT_AS(bv_solver_mp_u_tv_);
OfMixture h_ps EXPORT_AS(bv_solver_mp_h_ps_);
OfMixture u_ps EXPORT_AS(bv_solver_mp_u_ps_);
OfMixture v_ps EXPORT_AS(bv_solver_mp_v_ps_);
OfMixture h_ts EXPORT_AS(bv_solver_mp_h_ts_);
OfMixture u_ts EXPORT_AS(bv_solver_mp_u_ts_);
OfMixture v_ts EXPORT_AS(bv_solver_mp_v_ts_);

}  // namespace bv_solver

}  // namespace brevan

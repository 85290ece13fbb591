// Module brevan: the model in the shape that a host calls it, described in orvalis/brevan.h.
#include "brevan/gas/modules/modules.hpp"
#include "brevan/gas/requests.hpp"
#include "support/record_writer.hpp"

namespace brevan {

double bv_prop(const char* inputspec, const double& first, const double& second, const int32_t& n,
               const char* names, const double* x, const char* outputspec, int32_t& error,
               size_t inputspec_length, size_t name_length, size_t outputspec_length)
    EXPORT_AS(brevan_mp_bv_prop_);
void bv_allprops(const char* inputspec, const double& first, const double& second, const int32_t& n,
                 const char* names, const double* x, double* P, double* T, double* v, double* d,
                 double* h, double* s, double* u, double* cv, double* dP_dT, double* dP_dv,
                 double* d2P_dT2, double* d2P_dv2, double* d2P_dTdv, double* dCv_dT, double* eta,
                 double* lambda, int32_t& error, size_t inputspec_length, size_t name_length)
    EXPORT_AS(brevan_mp_bv_allprops_);
double bv_info(const int32_t& n, const char* names, const double* x, const char* information,
               int32_t& error, size_t name_length, size_t information_length)
    EXPORT_AS(brevan_mp_bv_info_);
void bv_compset(int32_t& n, char* names, size_t name_length) EXPORT_AS(brevan_mp_bv_compset_);
void brevan_sub() EXPORT_AS(brevan_mp_brevan_sub_);
void bv_getversion(int32_t* version) EXPORT_AS(brevan_mp_bv_getversion_);

namespace {

constexpr std::array<int32_t, 4> version_record = {3, 0, 1, 24};

double delivered(const gas::Result& result, int32_t& error) {
  error = static_cast<int32_t>(result.failure);
  return result.value;
}

}  // namespace

double bv_prop(const char* inputspec, const double& first, const double& second, const int32_t& n,
               const char* names, const double* x, const char* outputspec, int32_t& error,
               size_t inputspec_length, size_t name_length, size_t outputspec_length) {
  return delivered(gas::bv_prop({{inputspec, inputspec_length}, first, second},
                                {{n, names, name_length}, x}, {outputspec, outputspec_length}),
                   error);
}

void bv_allprops(const char* inputspec, const double& first, const double& second, const int32_t& n,
                 const char* names, const double* x, double* P, double* T, double* v, double* d,
                 double* h, double* s, double* u, double* cv, double* dP_dT, double* dP_dv,
                 double* d2P_dT2, double* d2P_dv2, double* d2P_dTdv, double* dCv_dT, double* eta,
                 double* lambda, int32_t& error, size_t inputspec_length, size_t name_length) {
  const gas::AllProperties all = gas::bv_allprops({{inputspec, inputspec_length}, first, second},
                                                  {{n, names, name_length}, x});
  const std::array<double*, gas::output_count> outputs = {
      P, T, v, d, h, s, u, cv, dP_dT, dP_dv, d2P_dT2, d2P_dv2, d2P_dTdv, dCv_dT, eta, lambda};
  for (size_t i = 0; i < outputs.size(); ++i) *outputs[i] = all.values[i];
  error = static_cast<int32_t>(all.failure);
}

double bv_info(const int32_t& n, const char* names, const double* x, const char* information,
               int32_t& error, size_t name_length, size_t information_length) {
  return delivered(gas::bv_info({{n, names, name_length}, x}, {information, information_length}),
                   error);
}

void bv_compset(int32_t& n, char* names, size_t name_length) {
  bv_fluiddata::readgas();
  bv_fluiddata::getcompset(n, names, name_length);
}

void brevan_sub() { support::write_greeting("Brevan"); }

void bv_getversion(int32_t* version) {
  std::copy(version_record.begin(), version_record.end(), version);
}

}  // namespace brevan

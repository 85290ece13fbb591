// Module brevan: the model in the shape that a host calls it, described in orvalis/brevan.h.
#include <algorithm>

#include "brevan/gas/modules/arguments.hpp"
#include "brevan/gas/modules/modules.hpp"
#include "brevan/gas/requests.hpp"
#include "orvalis/brevan.h"
#include "support/record_writer.hpp"

namespace brevan {

// These declarations take their types from the public header and attach the exported symbols. A
// definition below with other parameter types would be a separate overload without the symbol.
decltype(brevan_mp_bv_prop_) bv_prop EXPORT_AS(brevan_mp_bv_prop_);
decltype(brevan_mp_bv_allprops_) bv_allprops EXPORT_AS(brevan_mp_bv_allprops_);
decltype(brevan_mp_bv_info_) bv_info EXPORT_AS(brevan_mp_bv_info_);
decltype(brevan_mp_bv_compset_) bv_compset EXPORT_AS(brevan_mp_bv_compset_);
decltype(brevan_mp_brevan_sub_) brevan_sub EXPORT_AS(brevan_mp_brevan_sub_);
decltype(brevan_mp_bv_getversion_) bv_getversion EXPORT_AS(brevan_mp_bv_getversion_);

namespace {

using gas::Failure;
using support::undefined;

constexpr std::array<int32_t, 4> version_record = {3, 0, 1, 24};

/// Whether arguments that a request needs are all there, and what it fails with if not.
struct Needed {
  bool present;
  Failure failure;
};

// The order of the list decides which failure is reported: with both the names and the output name
// absent, a caller sees the one listed first, unknown_component.
Failure first_missing(std::initializer_list<Needed> needed) {
  for (const auto& [present, failure] : needed) {
    if (!present) return failure;
  }
  return Failure::none;
}

/// The names and mole fractions are read only as far as the count goes.
Needed mixture(const int32_t* n, const char* names, const double* x) {
  // A null count fails at once and is never dereferenced. With a count of 0 or less, null names
  // and fractions still pass as present.
  return {n && (*n < 1 || all_present({names, x})), Failure::unknown_component};
}

Needed state(const char* inputspec, const double* first, const double* second) {
  return {all_present({inputspec, first, second}), Failure::unknown_inputspec};
}

// Splits a result into the two channels a host reads: the code goes out through the reference, the
// value is returned. On success the code is that of Failure::none, so an old error is overwritten.
double delivered(const gas::Result& result, int32_t& error) {
  error = static_cast<int32_t>(result.failure);
  return result.value;
}

}  // namespace

double bv_prop(const char* inputspec, const double* first, const double* second, const int32_t* n,
               const char* names, const double* x, const char* outputspec, int32_t* error,
               size_t inputspec_length, size_t name_length, size_t outputspec_length) {
  // Without a place for the code no failure could be reported, so nothing is computed and the
  // other arguments stay unread.
  if (!error) return undefined;
  const Failure missing = first_missing({mixture(n, names, x),
                                         state(inputspec, first, second),
                                         {outputspec != nullptr, Failure::unknown_outputspec}});
  // This return has to come before the request is built, because building it dereferences n, first
  // and second.
  if (missing != Failure::none) return delivered({undefined, missing}, *error);
  return delivered(gas::bv_prop({{inputspec, inputspec_length}, *first, *second},
                                {{*n, names, name_length}, x}, {outputspec, outputspec_length}),
                   *error);
}

void bv_allprops(const char* inputspec, const double* first, const double* second, const int32_t* n,
                 const char* names, const double* x, double* P, double* T, double* v, double* d,
                 double* h, double* s, double* u, double* cv, double* dP_dT, double* dP_dv,
                 double* d2P_dT2, double* d2P_dv2, double* d2P_dTdv, double* dCv_dT, double* eta,
                 double* lambda, int32_t* error, size_t inputspec_length, size_t name_length) {
  if (!error) return;
  // The order here is tied to the order of the values in AllProperties, since the copy loop below
  // pairs them by index. Moving one entry would deliver a property under another's name.
  const std::array<double*, gas::output_count> outputs = {
      P, T, v, d, h, s, u, cv, dP_dT, dP_dv, d2P_dT2, d2P_dv2, d2P_dTdv, dCv_dT, eta, lambda};
  const Failure missing = first_missing({mixture(n, names, x),
                                         state(inputspec, first, second),
                                         {all_present(outputs), Failure::unknown_outputspec}});
  // Starts out with the failure found, if there is one; a complete request replaces the whole
  // object, failure included.
  gas::AllProperties all{{}, missing};
  if (missing == Failure::none) {
    all = gas::bv_allprops({{inputspec, inputspec_length}, *first, *second},
                           {{*n, names, name_length}, x});
  } else {
    all.values.fill(undefined);
  }
  for (size_t i = 0; i < outputs.size(); ++i) {
    // The null test matters when an output was the missing argument: the outputs that are there
    // still receive the undefined value. With h null, for instance, no model call is made and the
    // other fifteen are set to undefined.
    if (outputs[i]) *outputs[i] = all.values[i];
  }
  *error = static_cast<int32_t>(all.failure);
}

double bv_info(const int32_t* n, const char* names, const double* x, const char* information,
               int32_t* error, size_t name_length, size_t information_length) {
  if (!error) return undefined;
  const Failure missing =
      first_missing({mixture(n, names, x), {information != nullptr, Failure::unknown_information}});
  if (missing != Failure::none) return delivered({undefined, missing}, *error);
  return delivered(gas::bv_info({{*n, names, name_length}, x}, {information, information_length}),
                   *error);
}

// The count is passed on by reference, so getcompset works on the caller's own variable. readgas
// is called first on each request, and neither call is made if a pointer is null.
void bv_compset(int32_t* n, char* names, size_t name_length) {
  if (!n || !names) return;
  bv_fluiddata::readgas();
  bv_fluiddata::getcompset(*n, names, name_length);
}

void brevan_sub() { support::write_greeting("Brevan"); }

void bv_getversion(int32_t* version) {
  // Writes four integers, so the caller's array must hold at least that many.
  if (version) std::copy(version_record.begin(), version_record.end(), version);
}

}  // namespace brevan

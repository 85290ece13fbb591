// Module if97_ov: the IF97 adapter in the shape that a host calls it, described in
// orvalis/brevan.h.
#include <algorithm>

#include "brevan/gas/constants.hpp"
#include "brevan/gas/if97_adapter.hpp"
#include "brevan/gas/modules/arguments.hpp"
#include "orvalis/brevan.h"

namespace brevan::if97_ov {

using std::int32_t;
using std::size_t;
using support::undefined;

// The types come from the public header, so each definition below must keep the same parameters to
// be the function behind the exported symbol.
decltype(if97_ov_mp_if97_getfluid_) if97_getfluid EXPORT_AS(if97_ov_mp_if97_getfluid_);
decltype(if97_ov_mp_if97_getinfo_) if97_getinfo EXPORT_AS(if97_ov_mp_if97_getinfo_);
decltype(if97_ov_mp_if97_prop_) if97_prop EXPORT_AS(if97_ov_mp_if97_prop_);
decltype(if97_ov_mp_if97_props_) if97_props EXPORT_AS(if97_ov_mp_if97_props_);
decltype(if97_ov_mp_if97_allprops_) if97_allprops EXPORT_AS(if97_ov_mp_if97_allprops_);
decltype(if97_ov_mp_if97_ov_sub_) if97_ov_sub EXPORT_AS(if97_ov_mp_if97_ov_sub_);
decltype(if97_ov_mp_if97_getversion_) if97_getversion EXPORT_AS(if97_ov_mp_if97_getversion_);

namespace {

/// What a request that lacks an argument leaves in `errormsg`; its outputs are undefined.
constexpr std::string_view missing_argument = "Error in Orvalis: an argument is missing.";

/// What the module gives for a request that it cannot serve.
gas::If97Outputs refused(support::TextField errormsg) {
  // Needs a real message buffer, which is why callers test errormsg before coming here.
  support::assign(errormsg, missing_argument);
  gas::If97Outputs outputs;
  outputs.fill(undefined);
  return outputs;
}

}  // namespace

void if97_getfluid(int32_t* count, const orvalis_array* names, const orvalis_array* concentrations,
                   size_t name_length) {
  // An array with no elements counts as present, so a host may ask for the count alone. One with
  // elements but no data stops the routine before anything is written.
  if (!all_present({count, elements_of(names), elements_of(concentrations)})) return;
  *count = 1;
  // The fluid is pure water: with room for three, the names become H2O, ? and ?, and the fractions
  // 1, 0 and 0. The two arrays are filled by their own extents, which may differ.
  for (std::ptrdiff_t i = 0; i < names->extent; ++i) {
    support::assign(support::text_at(*names, name_length, i), i == 0 ? "H2O" : "?");
  }
  const support::ArrayView<double> fractions(*concentrations);
  for (std::ptrdiff_t i = 0; i < fractions.size(); ++i) fractions[i] = i == 0 ? 1 : 0;
}

double if97_getinfo(const char* name, char* errormsg, size_t name_length, size_t errormsg_length) {
  if (!errormsg) return 0;
  if (!name) {
    // Called for the message only; the values are dropped, and 0 is returned as for an unknown
    // name.
    refused({errormsg, errormsg_length});
    return 0;
  }
  return gas::if97_getinfo({name, name_length}, {errormsg, errormsg_length});
}

double if97_prop(const char* inputspec, const double* first, const double* second,
                 const char* outputspec, char* errormsg, size_t inputspec_length,
                 size_t outputspec_length, size_t errormsg_length) {
  if (!errormsg) return undefined;
  if (!all_present({inputspec, first, second, outputspec})) {
    // All values in the refusal are undefined, so the first one serves as the single result.
    return refused({errormsg, errormsg_length})[0];
  }
  return gas::if97_prop({{inputspec, inputspec_length}, *first, *second},
                        {outputspec, outputspec_length}, {errormsg, errormsg_length});
}

void if97_props(const char* inputspec, const double* first, const double* second,
                const char* outputspec, const orvalis_array* out, char* errormsg,
                size_t inputspec_length, size_t outputspec_length, size_t errormsg_length) {
  if (!errormsg) return;
  // The arguments are dereferenced only in the second branch, after the test. Both branches give
  // the same fixed-size array, so one copy loop serves success and refusal.
  const auto values =
      !all_present({inputspec, first, second, outputspec, elements_of(out)})
          ? refused({errormsg, errormsg_length})
          : gas::if97_props({{inputspec, inputspec_length}, *first, *second},
                            {outputspec, outputspec_length}, {errormsg, errormsg_length});
  // The output array may itself be what was missing; the message has been set by then, but there
  // is nowhere to put values.
  if (!elements_of(out)) return;
  const support::ArrayView<double> outputs(*out);
  for (std::ptrdiff_t i = 0; i < outputs.size(); ++i) {
    // A host array longer than the result is filled up with undefined instead of being read past
    // the end; a shorter one takes just the leading values.
    outputs[i] = i < std::ssize(values) ? values[i] : undefined;
  }
}

void if97_allprops(const char* inputspec, const double* first, const double* second, double* P,
                   double* T, double* v, double* d, double* h, double* s, double* u, double* q,
                   double* x, double* y, double* cv, double* eta, double* lambda, char* errormsg,
                   size_t inputspec_length, size_t errormsg_length) {
  if (!errormsg) return;
  if (!all_present({inputspec, first, second, P, T, v, d, h, s, u, q, x, y, cv, eta, lambda})) {
    refused({errormsg, errormsg_length});
    // The scalar outputs that are present are marked undefined here; x and y are arrays and need
    // the separate loop below.
    for (double* output : {P, T, v, d, h, s, u, q, cv, eta, lambda}) {
      if (output) *output = undefined;
    }
    for (double* phase : {x, y}) {
      if (phase) std::fill_n(phase, BREVAN_IF97_COMPONENTS, undefined);
    }
    return;
  }
  // The list uses the module's names, because only a single name is translated: x stands for q, dv
  // for eta and tc for lambda. Density is left out and derived from v afterwards.
  const auto values = gas::if97_props({{inputspec, inputspec_length}, *first, *second},
                                      "p,t,v,h,s,u,x,cv,dv,tc", {errormsg, errormsg_length});
  size_t i = 0;
  // Must run through the outputs in the order of the requested list, ten of each. Adding a
  // property means changing both at the same position.
  for (double* output : {P, T, v, h, s, u, q, cv, eta, lambda}) *output = values[i++];
  *d = 1 / *v;
  std::fill_n(x, BREVAN_IF97_COMPONENTS, undefined);
  std::fill_n(y, BREVAN_IF97_COMPONENTS, undefined);
  // Only the first component gets a value, as the fluid is water alone: q = 0.3 gives x[0] = 0.7
  // and y[0] = 0.3. This has to follow the fills, which would erase it.
  x[0] = 1 - *q;
  y[0] = *q;
}

void if97_ov_sub() { gas::if97_sub(); }

void if97_getversion(int32_t* version) {
  if (version) gas::if97_getversion(version);
}

}  // namespace brevan::if97_ov

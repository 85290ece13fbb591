// Module gridova: the host's property requests, described in orvalis/gridova.h.
#include <algorithm>

#include "gridova/modules/delivery.hpp"
#include "gridova/table/evaluation.hpp"
#include "gridova/table/outputs.hpp"
#include "orvalis/gridova.h"

namespace gridova {

using std::size_t;

// The signatures come from the public header. A definition below with other parameter types would
// be a separate overload, and the exported name would be left without a body.
decltype(gridova_mp_gdv_prop_) gdv_prop EXPORT_AS(gridova_mp_gdv_prop_);
decltype(gridova_mp_gdv_allprops_) gdv_allprops EXPORT_AS(gridova_mp_gdv_allprops_);

// Ties the host's constants to the slot numbers used here, so that a change on one side alone
// stops the build.
static_assert(size_t{GRIDOVA_ALPHA} == slot::alpha && size_t{GRIDOVA_SLOTS} == slot::count);

void gdv_prop(const char* pair, const char* property, const double* first, const double* second,
              double* result, char* errormsg, size_t pair_length, size_t property_length,
              size_t errormsg_length) {
  // Without a place for the message there is no way to report, so the result stays untouched as
  // well.
  if (!errormsg) return;
  if (!pair || !property || !first || !second || !result) {
    return write_outcome(Failure(missing_argument), {errormsg, errormsg_length});
  }
  const std::string_view name = support::trimmed(property, property_length);
  const Output* const output = find_output(name);
  if (!output) {
    *result = support::undefined;
    write_outcome(Failure(" Gridova: Output specification \"", name, "\" not supported...."),
                  {errormsg, errormsg_length});
    return;
  }
  Answer answer;
  // The result is written on failure too, from the answer as evaluate left it.
  const auto failure = evaluate({{pair, pair_length}, {*first, *second}, output->needs}, answer);
  *result = output->value(answer);
  write_outcome(failure, {errormsg, errormsg_length});
}

void gdv_allprops(const char* pair, support::Logical* mask, double* T, double* P, double* v,
                  double* u, double* h, double* s, double* q, double* cv, double* dpdt,
                  double* dpdv, double* alpha, double* beta, double* c2, double* d3udv3,
                  double* unused_1, double* unused_2, double* unused_3, double* eta, double* lambda,
                  double* sigma, char* errormsg, size_t pair_length, size_t errormsg_length) {
  if (!errormsg) return;
  const void* const arguments[] = {pair,     mask,     T,        P,    v,      u,    h,  s,
                                   q,        cv,       dpdt,     dpdv, alpha,  beta, c2, d3udv3,
                                   unused_1, unused_2, unused_3, eta,  lambda, sigma};
  // The three unused places must be given too, since they are filled at the end.
  if (std::find(std::begin(arguments), std::end(arguments), nullptr) != std::end(arguments)) {
    return write_outcome(Failure(missing_argument), {errormsg, errormsg_length});
  }
  const support::FixedText<2> name({pair, pair_length});
  const auto known = parse_pair(name.padded());
  // An unknown pair leaves the outputs and the mask as they were, while an unknown property in
  // gdv_prop sets the result to undefined.
  if (!known) {
    write_outcome(
        Failure("Gridova: xy2all error, input pair = \"", name.padded(), "\" not supported..."),
        {errormsg, errormsg_length});
    return;
  }
  // The order must follow the numbers of slot_of: P is 0, T is 1, and so on to u at 5. A pair that
  // starts with v thus reads *by_slot[2]. The inputs share their places with outputs, so they are
  // read before deliver writes there.
  const double* const by_slot[] = {P, T, v, h, s, u};
  const Point values{*by_slot[slot_of(definition(*known).first)],
                     *by_slot[slot_of(definition(*known).second)]};

  Answer answer;
  write_outcome(evaluate({name.padded(), values, read_mask(mask)}, answer),
                {errormsg, errormsg_length});
  // clang-format off
  deliver(answer, mask, {{slot::T, *T}, {slot::P, *P}, {slot::v, *v}, {slot::u, *u}, {slot::h, *h},
                         {slot::s, *s}, {slot::q, *q}, {slot::cv, *cv}, {slot::alpha, *alpha},
                         {slot::beta, *beta}, {slot::eta, *eta}, {slot::lambda, *lambda}});
  // clang-format on
  *dpdt = dp_dt(answer);
  *dpdv = dp_dv(answer);
  *c2 = c_squared(answer);
  *d3udv3 = d3u_dv3(answer);
  *sigma = support::undefined;
  // Each of these needs room for max_components values, not for a single number like the outputs
  // above.
  for (double* const unused : {unused_1, unused_2, unused_3}) {
    std::fill_n(unused, max_components, support::undefined);
  }
}

}  // namespace gridova

// A stand-in for module orvalis of a host, as orvalis/gridova.h describes it. It has the pure
// fluids of libvelquor, and answers only in the unit set "SI".
#include <algorithm>
#include <optional>
#include <string>
#include <tuple>

#include "model.hpp"
#include "orvalis/gridova.h"
#include "support/abi.hpp"
#include "support/text.hpp"

namespace orvalis {

using std::size_t;
using support::trimmed;
using support::undefined;

// Keeps a chosen unit set and pure fluid, and evaluates that fluid at the states asked for.
// Setting calls leave their result in two shared variables, and requests for values read both, so
// they are refused until SI and a fluid are set, in either order. Each state comes from solve();
// the request for all properties adds derive() and transport(). Operations with an error field do
// their work inside serve(), which turns exceptions into text.
decltype(orvalis_mp_init_orvalis_) init_orvalis EXPORT_AS(orvalis_mp_init_orvalis_);
decltype(orvalis_mp_setunits_) setunits EXPORT_AS(orvalis_mp_setunits_);
decltype(orvalis_mp_setfluid_) setfluid EXPORT_AS(orvalis_mp_setfluid_);
decltype(orvalis_mp_allinfo_) allinfo EXPORT_AS(orvalis_mp_allinfo_);
decltype(orvalis_mp_vaporqual_) vaporqual EXPORT_AS(orvalis_mp_vaporqual_);
decltype(orvalis_mp_specvolume_) specvolume EXPORT_AS(orvalis_mp_specvolume_);
decltype(orvalis_mp_allprops_) allprops EXPORT_AS(orvalis_mp_allprops_);
decltype(orvalis_mp_releaseobjects_) releaseobjects EXPORT_AS(orvalis_mp_releaseobjects_);

namespace {

constinit bool in_si_units = false;
constinit std::optional<Fluid> selected;

// Exceptions must not cross into the caller, so they end here as text. The success text is written
// last, once the action has finished without throwing.
template <class Action>
void serve(support::TextField errormsg, Action action) noexcept {
  try {
    action();
    support::assign(errormsg, support::no_errors);
  } catch (const std::exception& error) {
    support::assign(errormsg, error.what());
  }
}

// Throws, so it belongs inside an action of serve(). The unit set is tested first: with neither
// setting made, the error is about units.
const Fluid& fluid() {
  if (!in_si_units) throw Refusal("Orvalis: this host answers only in the unit set SI");
  if (!selected) throw Refusal("Orvalis: no fluid is set");
  return *selected;
}

// The member pointer picks the field of the solved state. If anything throws, the assignment is
// not reached and the result stays undefined.
double one_property(double State::*property, std::string_view pair, double first, double second,
                    support::TextField errormsg) {
  double value = undefined;
  serve(errormsg, [&] { value = solve(fluid(), pair, first, second).*property; });
  return value;
}

}  // namespace

void init_orvalis() { in_si_units = false; }

void setunits(const char* unit_set, const char*, const char*, const char*, char* errormsg,
              size_t unit_set_length, size_t, size_t, size_t, size_t errormsg_length) {
  serve({errormsg, errormsg_length}, [&] {
    const std::string name(trimmed(unit_set, unit_set_length));
    // OV is accepted without error but clears the flag, so later requests for values are refused.
    // An unknown name leaves the flag as it was.
    if (name != "SI" && name != "OV") throw Refusal("Orvalis: unknown unit set " + name);
    in_si_units = name == "SI";
  });
}

void setfluid(const char* model, const int32_t* count, const char* names, const double*,
              char* errormsg, size_t model_length, size_t name_length, size_t errormsg_length) {
  serve({errormsg, errormsg_length}, [&] {
    if (*count != 1) throw Refusal("Orvalis: this host has only pure fluids");
    // If select() throws, the assignment does not happen and the earlier fluid stays selected.
    selected = select(trimmed(model, model_length), trimmed(names, name_length));
  });
}

void allinfo(double* molar_mass, double* t_critical, double* p_critical, double* t_lowest,
             double* t_highest, char* errormsg, size_t errormsg_length) {
  serve({errormsg, errormsg_length}, [&] {
    *molar_mass = fluid().molar_mass;
    *t_critical = fluid().t_critical;
    *p_critical = fluid().p_critical;
    *t_lowest = fluid().t_lowest;
    *t_highest = fluid().t_highest;
  });
}

double vaporqual(const char* pair, const double* first, const double* second, char* errormsg,
                 size_t pair_length, size_t errormsg_length) {
  return one_property(&State::q, trimmed(pair, pair_length), *first, *second,
                      {errormsg, errormsg_length});
}

double specvolume(const char* pair, const double* first, const double* second, char* errormsg,
                  size_t pair_length, size_t errormsg_length) {
  return one_property(&State::v, trimmed(pair, pair_length), *first, *second,
                      {errormsg, errormsg_length});
}

void allprops(const char* pair, const double* first, const double* second, double* P, double* T,
              double* v, double* d, double* h, double* s, double* u, double* q, double* x,
              double* y, double* cv, double* cp, double* c, double* alpha, double* beta,
              double* chi, double* phi, double* ksi, double* psi, double* zeta, double* theta,
              double* kappa, double* gamma, double* eta, double* lambda, char* errormsg,
              size_t pair_length, size_t errormsg_length) {
  serve({errormsg, errormsg_length}, [&] {
    // State, derivatives and transport are complete before the first output is written, so a
    // refusal leaves the outputs untouched.
    const State a = solve(fluid(), trimmed(pair, pair_length), *first, *second);
    const Derived b = derive(a);
    const Transport t = transport(fluid(), a.T);
    // The two lists match by position and hold only doubles, so a swapped pair would still
    // compile.
    std::tie(*P, *T, *v, *h, *s, *u, *q, *cv, *kappa) =
        std::tie(a.P, a.T, a.v, a.h, a.s, a.u, a.q, a.cv, a.kappa);
    std::tie(*cp, *c, *alpha, *beta, *chi, *phi, *ksi, *psi, *zeta, *theta, *gamma) =
        std::tie(b.cp, b.c, b.alpha, b.beta, b.chi, b.phi, b.ksi, b.psi, b.zeta, b.theta, b.gamma);
    *d = 1 / a.v;
    *eta = t.eta;
    *lambda = t.lambda;
    // Must follow the copies above, which would overwrite it. With q = 0.3 the three become
    // undefined; the saturated ends, q = 0 and q = 1, keep their values.
    if (fluid().sparse && a.two_phase && 0 < a.q && a.q < 1) *theta = *kappa = *cv = undefined;
    for (double* const fractions : {x, y}) {
      std::fill_n(fractions, GRIDOVA_MAX_COMPONENTS, 0.0);
      fractions[0] = 1;
    }
  });
}

// Later requests for values fail until a fluid is set again; the unit set is kept.
void releaseobjects() { selected.reset(); }

}  // namespace orvalis

// Module bv_solver: the state solver, its root finder, and properties at other pairs than (P, T).
#include "brevan/gas/brent.hpp"
#include "brevan/gas/ideal_gas.hpp"
#include "brevan/gas/modules/by_name.hpp"
#include "brevan/gas/modules/modules.hpp"
#include "brevan/gas/solver.hpp"

namespace brevan::bv_solver {
namespace {

using bv_thermodyn::h_pt;
using bv_thermodyn::s_pt;
using bv_thermodyn::u_pt;
using bv_thermodyn::v_pt;
using gas::Given;
using gas::of_mixture;
using gas::Quantity;

// The error is written only when there is a failure, so after a success it still holds whatever
// the caller had put there: a caller must clear it first to tell the two apart. The value is
// returned in both cases.
double reported(const gas::Result& result, int32_t& error) {
  if (result.failure != gas::Failure::none) error = static_cast<int32_t>(result.failure);
  return result.value;
}

/// A name without a species leaves an empty mixture, of which only given values can be had.
template <class Solver>
gas::Result solve(Solver solver, const gas::Inputs& inputs, const gas::Names& names,
                  const double* x) {
  // Declared outside the solver call, so that the buffer still exists while the solver works on
  // the species resolved with it.
  gas::SpeciesBuffer buffer;
  return solver(inputs, gas::mix(gas::resolve(names, buffer).value_or(gas::SpeciesList()), x));
}

}  // namespace

// The two values are in the units of the interface, bar, degrees Celsius and kJ, while the result
// is in Pa: "PT" with 2 and 25 gives 2 bar as 200000. A given P is returned before the names
// matter, which is why it can be had even of an empty mixture.
double get_p(const char* inputspec, const double& first, const double& second, const int32_t& n,
             const char* names, const double* x, int32_t& error, size_t inputspec_length,
             size_t length) {
  const gas::Inputs inputs{{inputspec, inputspec_length}, first, second};
  return reported(solve(gas::get_p, inputs, {n, names, length}, x), error);
}

// The result is in K. For a pair such as "vh", the search holds v and needs a pressure for each
// trial temperature, so the cost depends strongly on the pair and on whether the mixture has
// water.
double get_t(const char* inputspec, const double& first, const double& second, const int32_t& n,
             const char* names, const double* x, int32_t& error, size_t inputspec_length,
             size_t length) {
  const gas::Inputs inputs{{inputspec, inputspec_length}, first, second};
  return reported(solve(gas::get_t, inputs, {n, names, length}, x), error);
}

// Finds where f equals the target while one of its two arguments moves and the other stays fixed.
// With h_pt as f, `for_first_value` as the mode and 400 as the fixed value, P moves at T = 400 K
// until h meets the target; with another mode, T moves at P = 400 Pa.
double brent(OfMixture* f, const int32_t& mode, const double& fixed, const double& target,
             double& a, double& b, const double& tolerance, const int32_t& n, const char* names,
             const double* x, int32_t& error, size_t length) {
  const auto residual = [&](double trial) {
    const bool first = mode == for_first_value;
    return f(first ? trial : fixed, first ? fixed : trial, n, names, x, length) - target;
  };
  gas::Interval interval{a, b};
  const gas::Root root = gas::brent(residual, interval, tolerance);
  // The ends are handed back whether or not a root was found, so a caller that wants to search
  // again from its first interval must keep a copy.
  a = interval.a;
  b = interval.b;
  return reported(root.result, error);
}

// Goes straight to gas::p_tv, whereas f_tv takes its pressure from pressure_at, which searches if
// the mixture has water.
double p_tv(const double& T, const double& v, const int32_t& n, const char* names, const double* x,
            size_t length) {
  return of_mixture({n, names, length}, x, gas::p_tv, T, v);
}

double t_pv(const double& P, const double& v, const int32_t& n, const char* names, const double* x,
            size_t length) {
  return of_mixture({n, names, length}, x, gas::t_pv, P, v);
}

// Turns (P, v) into (P, T) and then asks f by name, so the names are passed on to be looked up
// again. There is no error argument: if the search cannot reach v, f is still evaluated, at the
// nearest temperature found.
double f_pv(OfMixture* f, const double& P, const double& v, const int32_t& n, const char* names,
            const double* x, size_t length) {
  // Given takes SI units, so P must be in Pa here, not in bar. Without water T follows from the
  // closed form and is not held below tmax; with water it is searched from 1 K to tmax.
  const double T = of_mixture({n, names, length}, x, gas::temperature_at, P, Given{Quantity::v, v});
  return f(P, T, n, names, x, length);
}

double f_tv(OfMixture* f, const double& T, const double& v, const int32_t& n, const char* names,
            const double* x, size_t length) {
  // With water the search covers 1 Pa to 1e8 Pa, and a volume out of reach gives the closer end.
  const double P = of_mixture({n, names, length}, x, gas::pressure_at, T, Given{Quantity::v, v});
  return f(P, T, n, names, x, length);
}

// Entropy has no closed form in the solver, so even a dry mixture is searched, from 1 K to tmax.
// An s beyond what tmax allows gives f at tmax.
double f_ps(OfMixture* f, const double& P, const double& s, const int32_t& n, const char* names,
            const double* x, size_t length) {
  const double T = of_mixture({n, names, length}, x, gas::temperature_at, P, Given{Quantity::s, s});
  return f(P, T, n, names, x, length);
}

// T comes before s here, but f expects P before T. All are doubles, so a swapped pair would
// compile unnoticed.
double f_ts(OfMixture* f, const double& T, const double& s, const int32_t& n, const char* names,
            const double* x, size_t length) {
  const double P = of_mixture({n, names, length}, x, gas::pressure_at, T, Given{Quantity::s, s});
  return f(P, T, n, names, x, length);
}

double h_pv(const double& P, const double& v, const int32_t& n, const char* names, const double* x,
            size_t length) {
  return f_pv(h_pt, P, v, n, names, x, length);
}

double s_pv(const double& P, const double& v, const int32_t& n, const char* names, const double* x,
            size_t length) {
  return f_pv(s_pt, P, v, n, names, x, length);
}

double u_pv(const double& P, const double& v, const int32_t& n, const char* names, const double* x,
            size_t length) {
  return f_pv(u_pt, P, v, n, names, x, length);
}

double h_tv(const double& T, const double& v, const int32_t& n, const char* names, const double* x,
            size_t length) {
  return f_tv(h_pt, T, v, n, names, x, length);
}

double s_tv(const double& T, const double& v, const int32_t& n, const char* names, const double* x,
            size_t length) {
  return f_tv(s_pt, T, v, n, names, x, length);
}

double u_tv(const double& T, const double& v, const int32_t& n, const char* names, const double* x,
            size_t length) {
  return f_tv(u_pt, T, v, n, names, x, length);
}

double h_ps(const double& P, const double& s, const int32_t& n, const char* names, const double* x,
            size_t length) {
  return f_ps(h_pt, P, s, n, names, x, length);
}

double u_ps(const double& P, const double& s, const int32_t& n, const char* names, const double* x,
            size_t length) {
  return f_ps(u_pt, P, s, n, names, x, length);
}

double v_ps(const double& P, const double& s, const int32_t& n, const char* names, const double* x,
            size_t length) {
  return f_ps(v_pt, P, s, n, names, x, length);
}

double h_ts(const double& T, const double& s, const int32_t& n, const char* names, const double* x,
            size_t length) {
  return f_ts(h_pt, T, s, n, names, x, length);
}

double u_ts(const double& T, const double& s, const int32_t& n, const char* names, const double* x,
            size_t length) {
  return f_ts(u_pt, T, s, n, names, x, length);
}

double v_ts(const double& T, const double& s, const int32_t& n, const char* names, const double* x,
            size_t length) {
  return f_ts(v_pt, T, s, n, names, x, length);
}

}  // namespace brevan::bv_solver

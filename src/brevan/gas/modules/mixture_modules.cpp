// Modules bv_mixinfo, bv_derivative, bv_h2o, bv_thermodyn and bv_transport: a mixture at P and T.
#include "brevan/gas/ideal_gas.hpp"
#include "brevan/gas/modules/by_name.hpp"
#include "brevan/gas/modules/modules.hpp"
#include "brevan/gas/thermodynamics.hpp"
#include "brevan/gas/transport.hpp"
#include "brevan/gas/water.hpp"

namespace brevan {

using gas::of_mixture;
using gas::of_species;

namespace bv_mixinfo {

// The three values in braces form a Names list, which selects the list overload of of_species. The
// result is the highest of the species' lower limits, so 200 and 300 give 300; one unresolved name
// makes it undefined.
double tmin(const int32_t& n, const char* names, size_t length) {
  return of_species({n, names, length}, gas::tmin);
}

// The lowest of the upper limits, and never above the 1e10 that the search starts from.
double tmax(const int32_t& n, const char* names, size_t length) {
  return of_species({n, names, length}, gas::tmax);
}

// The sum is ready once the mixture is built, so the lambda merely reads it. Traces and water are
// included.
double mmol(const int32_t& n, const char* names, const double* x, size_t length) {
  return of_mixture({n, names, length}, x, [](const gas::Mixture& all) { return all.mmol; });
}

}  // namespace bv_mixinfo

namespace bv_derivative {

// P/T holds for any composition of an ideal gas, so no names are needed: 300000 Pa at 300 K gives
// 1000 Pa/K.
double dp_dt(const double& P, const double& T) { return gas::dp_dt(P, T); }
double d2p_dt2() { return gas::d2p_dt2(); }

// The values come last in the call to of_mixture, which puts them in front of the mixture:
// dp_dv(P, T, mixture). Swapping P and T here would compile and give wrong numbers.
double dp_dv(const double& P, const double& T, const int32_t& n, const char* names, const double* x,
             size_t length) {
  return of_mixture({n, names, length}, x, gas::dp_dv, P, T);
}

double d2p_dv2(const double& P, const double& T, const int32_t& n, const char* names,
               const double* x, size_t length) {
  return of_mixture({n, names, length}, x, gas::d2p_dv2, P, T);
}

// At fixed v the slope dp_dv is proportional to T, so its temperature derivative is the slope
// divided by T.
double d2p_dtdv(const double& P, const double& T, const int32_t& n, const char* names,
                const double* x, size_t length) {
  return of_mixture({n, names, length}, x, gas::d2p_dtdv, P, T);
}

double dcv_dt(const double& T, const int32_t& n, const char* names, const double* x,
              size_t length) {
  return of_mixture({n, names, length}, x, gas::dcv_dt, T);
}

}  // namespace bv_derivative

namespace bv_h2o {
namespace {

// Only the first character names the quantity. An empty text becomes a blank, since front() must
// not be called on it.
gas::WaterInput input(std::string_view spec, double value) {
  return {spec.empty() ? ' ' : spec.front(), value};
}

// Shared by the four property functions below, so that they all divide the water at the same
// saturation pressure, taken at the given T.
gas::WaterState water(double x, double P, double T) {
  return gas::split_water(x, P, T, gas::saturation_pressure(T));
}

}  // namespace

// Both pairs of name and value pass through input, so longer names count by their first letter;
// the output name is handed on whole.
double h2o(const char* spec1, const double& value1, const char* spec2, const double& value2,
           const char* outname, size_t spec1_length, size_t spec2_length, size_t outname_length) {
  return gas::h2o(input({spec1, spec1_length}, value1), input({spec2, spec2_length}, value2),
                  {outname, outname_length});
}

double h_h2o(const double& x, const double& P, const double& T) {
  return gas::h_h2o(water(x, P, T));
}

double s_h2o(const double& x, const double& P, const double& T) {
  return gas::s_h2o(water(x, P, T));
}

double cp_h2o(const double& x, const double& P, const double& T) {
  return gas::cp_h2o(water(x, P, T));
}

double v_h2o(const double& x, const double& P, const double& T) {
  return gas::v_h2o(water(x, P, T));
}

}  // namespace bv_h2o

namespace bv_thermodyn {

// Like the other functions of this group, it resolves the names and sums the mixture anew on each
// call. Nothing is kept between calls, so a host may change x freely, at the price of repeating
// that work.
double h_pt(const double& P, const double& T, const int32_t& n, const char* names, const double* x,
            size_t length) {
  return of_mixture({n, names, length}, x, gas::h_pt, P, T);
}

double s_pt(const double& P, const double& T, const int32_t& n, const char* names, const double* x,
            size_t length) {
  return of_mixture({n, names, length}, x, gas::s_pt, P, T);
}

double cv_pt(const double& P, const double& T, const int32_t& n, const char* names, const double* x,
             size_t length) {
  return of_mixture({n, names, length}, x, gas::cv_pt, P, T);
}

double v_pt(const double& P, const double& T, const int32_t& n, const char* names, const double* x,
            size_t length) {
  return of_mixture({n, names, length}, x, gas::v_pt, P, T);
}

double u_pt(const double& P, const double& T, const int32_t& n, const char* names, const double* x,
            size_t length) {
  return of_mixture({n, names, length}, x, gas::u_pt, P, T);
}

// Takes P and T like its neighbours, because the answer depends on the state as well as on the
// composition.
double x_gas(const double& P, const double& T, const int32_t& n, const char* names, const double* x,
             size_t length) {
  return of_mixture({n, names, length}, x, gas::x_gas, P, T);
}

}  // namespace bv_thermodyn

namespace bv_transport {

// Two values in braces form a string_view, which selects the single-species overload. The lambda
// therefore receives one Species, and an unknown name returns undefined without calling it.
double viscosity(const double& T, const char* name, size_t length) {
  return of_species({name, length}, [&](const auto& one) { return gas::viscosity(T, one); });
}

double thermcond(const double& P, const double& T, const char* name, size_t length) {
  return of_species({name, length}, [&](const auto& one) { return gas::thermcond(P, T, one); });
}

// Needs T alone, so a single value goes in front of the mixture; lambda_pt below passes P as well.
double eta_t(const double& T, const int32_t& n, const char* names, const double* x, size_t length) {
  return of_mixture({n, names, length}, x, gas::eta_t, T);
}

double lambda_pt(const double& P, const double& T, const int32_t& n, const char* names,
                 const double* x, size_t length) {
  return of_mixture({n, names, length}, x, gas::lambda_pt, P, T);
}

}  // namespace bv_transport

}  // namespace brevan

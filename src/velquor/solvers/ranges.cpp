#include "velquor/solvers/ranges.hpp"

#include <limits>

#include "velquor/fluid/fluid.hpp"
#include "velquor/solvers/direct.hpp"
#include "velquor/solvers/quality.hpp"

namespace velquor {
namespace {

constexpr double unlimited = std::numeric_limits<double>::infinity();

double least_volume(double T) {
  State state{.T = T, .P = fluid.PMAX};
  return failed(tp(state)) ? 0 : state.v;
}

double greatest_volume(double T) {
  State state{.T = T, .P = fluid.PMIN, .q = 1};
  // At its lowest temperature a pure fluid boils at PMIN, where `tp` would give the liquid.
  const bool boils = is_pure() && T == fluid.TMIN_MIX;
  if (failed(boils ? tvfrac(state) : tp(state))) return unlimited;
  if (boils) fluid.PMIN = state.P;
  return state.v;
}

}  // namespace

Error temperature_error(double T) {
  if (T > fluid.TMAX_MIX) return Error::t_too_high;
  return T < fluid.TMIN_MIX ? Error::t_too_low : Error::none;
}

Error pressure_error(double P) {
  if (P > fluid.PMAX) return Error::p_too_high;
  return P < fluid.PMIN ? Error::p_too_low : Error::none;
}

void checktrange(const double& T, Error& ierr) {
  if (const Error error = temperature_error(T); failed(error)) ierr = error;
}

void checkprange(const double& P, Error& ierr) {
  if (const Error error = pressure_error(P); failed(error)) ierr = error;
}

void checkvrange(const double& T, const double& v, double& vmin, double& vmax, Error& ierr) {
  vmin = least_volume(T);
  vmax = greatest_volume(T);
  ierr = v < vmin && v <= vmax ? Error::v_too_low : Error::none;
}

}  // namespace velquor

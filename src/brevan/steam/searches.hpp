// The searches that invert a function of two values. Each moves its start values a and b along with
// its bracket, and has a relative tolerance eps.
#pragma once

#include <optional>

#include "brevan/steam/bracket.hpp"
#include "brevan/steam/regions.hpp"
#include "support/abi.hpp"

namespace brevan::steam {

/// A function that itself searches, and so takes a tolerance.
using SearchingFunction = double (*)(const double& x, const double& c, const double& eps);

/// The x with F(c, x) = y. When it runs out of passes it warns and returns 0.
double pws_i1(RegionFunction F, const double& c, const double& y, double& a, double& b,
              const double& eps) EXPORT_AS(pws_i1_);

/// The x with F(x, c) = y; by plain secant steps if a and b do not enclose it. When it runs out of
/// passes it silently returns its last estimate.
double pws_i2(RegionFunction F, const double& c, const double& y, double& a, double& b,
              const double& eps) EXPORT_AS(pws_i2_);

/// The x with F(x, c, eps) = y. When it runs out of passes it silently returns its last trial.
double pws_i3(SearchingFunction F, const double& c, const double& y, double& a, double& b,
              const double& eps) EXPORT_AS(pws_i3_);

/// The state with GP(V, T) = P and GY(V, T) = Y, left in both volume bounds and both temperature
/// bounds. When it runs out of passes it warns and leaves its last trial.
void pws_id(RegionFunction GY, const double& Y, RegionFunction GP, const double& P, double& VA,
            double& VB, double& TA, double& TB, const double& eps) EXPORT_AS(pws_id_);

/// The temperature [°C] at which F(first, T) = y.
inline double search_temperature(RegionFunction F, double first, double y, Interval start,
                                 double eps) {
  return pws_i1(F, first, y, start.a, start.b, eps);
}

/// The pressure [bar] or volume [m3/kg] at which F(first, T) = y.
inline double search_isotherm(RegionFunction F, double T, double y, Interval start, double eps) {
  return pws_i2(F, T, y, start.a, start.b, eps);
}

/// The same, given F(start.a, T) if the last state that F prepared has already told it.
double search_isotherm(RegionFunction F, double T, double y, Interval start,
                       std::optional<double> F_at_a, double eps);

}  // namespace brevan::steam

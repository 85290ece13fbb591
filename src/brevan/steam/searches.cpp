#include "brevan/steam/searches.hpp"

#include <cmath>

#include "brevan/steam/messages.hpp"

namespace brevan::steam {
namespace {

/// The inner search of `pws_id` has the tolerance eps to this power, so that its error does not
/// disturb the outer one.
constexpr double inner_tolerance_exponent = 1.25;

/// Runs a search on the caller's start values, and leaves the last bracket in them.
template <class Search>
auto in_place(double& a, double& b, Search search) {
  Bracket bracket = {a, b};
  const auto result = search(bracket);
  a = bracket.a;
  b = bracket.b;
  return result;
}

/// A point of an isobar, with the residual of the property sought.
struct Trial {
  double V, T, residual;
};

/// The outer search of `pws_id`. It ends at a trial, not a midpoint, since only a trial has a
/// volume.
template <class Try>
Trial search_isobar(Try trial_at, Interval start, Tolerance tolerance) {
  const auto f = [&](double T) { return trial_at(T).residual; };
  Trial trial = trial_at(start.a);
  Bracket bracket = {start.a, start.b, trial.residual, f(start.b)};
  for (int pass = 0; pass < max_passes; ++pass) {
    if (tolerance.accepts(trial.residual) || bracket.has_closed(tolerance.eps)) return trial;
    trial = trial_at(bracket.secant_point());
    bisect(f, bracket, trial.T, trial.residual, Zero::keeps_sign);
  }
  warn_of_search("PWS_ID");
  return trial;
}

}  // namespace

double pws_i1(RegionFunction F, const double& c, const double& y, double& a, double& b,
              const double& eps) {
  const auto f = [=](double x) { return F(c, x) - y; };
  const Root root = in_place(a, b, [&](Bracket& bracket) {
    return find_root(f, bracket, {y, eps}, Zero::keeps_sign);
  });
  if (root.found) return root.x;
  warn_of_search("PWS_I1");
  return 0;
}

double pws_i2(RegionFunction F, const double& c, const double& y, double& a, double& b,
              const double& eps) {
  const auto f = [=](double x) { return F(x, c) - y; };
  return in_place(a, b, [&](Bracket& bracket) {
    bracket.fa = f(bracket.a);
    return narrow_or_extrapolate(f, bracket, {y, eps});
  });
}

double search_isotherm(RegionFunction F, double T, double y, Interval start,
                       std::optional<double> F_at_a, double eps) {
  const auto f = [=](double x) { return F(x, T) - y; };
  Bracket bracket = {start.a, start.b};
  bracket.fa = F_at_a ? *F_at_a - y : f(start.a);
  return narrow_or_extrapolate(f, bracket, {y, eps});
}

double pws_i3(SearchingFunction F, const double& c, const double& y, double& a, double& b,
              const double& eps) {
  const auto f = [=](double x) { return F(x, c, eps) - y; };
  return in_place(a, b, [&](Bracket& bracket) { return find_root(f, bracket, {y, eps}).x; });
}

void pws_id(RegionFunction GY, const double& Y, RegionFunction GP, const double& P, double& VA,
            double& VB, double& TA, double& TB, const double& eps) {
  const double inner_eps = std::pow(eps, inner_tolerance_exponent);
  const auto trial_at = [&](double T) {
    const double V = search_isotherm(GP, T, P, {VA, VB}, inner_eps);
    return Trial{V, T, GY(V, T) - Y};
  };
  const Trial result = search_isobar(trial_at, {TA, TB}, {Y, eps});
  VA = VB = result.V;
  TA = TB = result.T;
}

}  // namespace brevan::steam

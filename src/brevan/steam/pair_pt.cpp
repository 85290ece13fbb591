// Pressure and temperature, which name the region directly. Only region 3 needs a search.
#include <cmath>

#include "brevan/steam/boundary.hpp"
#include "brevan/steam/input_pairs.hpp"
#include "brevan/steam/saturation.hpp"
#include "brevan/steam/searches.hpp"
#include "brevan/steam/wet.hpp"

namespace brevan::steam {
namespace {

// Expects P above the saturation pressure of T, so T is at most critical. Up to 350 °C the pair is
// itself the state; above, P gives way to a volume found on the isotherm.
StatePair liquid_at(double P, double T, double eps) {
  if (T <= region3_lowest_temperature) {
    comt1(P, T);
    return {Region::liquid, P, T};
  }
  const Interval start = {liquid_volume_start(T), region3_lowest_volume};
  return {Region::dense_liquid, search_isotherm(pws_a3, T, P, start, eps), T};
}

StatePair vapour_at(double P, double T, double eps) {
  if (T <= region3_lowest_temperature) {
    comt2(P, T);
    return {Region::vapour, P, T};
  }
  // Pressures below the boundary curve belong to region 2 and need no search.
  if (reduced_pressure(P) < boundary_beta(reduced_temperature(T))) return {Region::vapour, P, T};
  // Above the critical temperature no saturated volume bounds the search, so it starts from the
  // lowest volume of region 3.
  const Interval start = T <= critical_temperature
                             ? Interval{vapour_volume_start(T), region3_highest_volume}
                             : Interval{region3_lowest_volume, dense_vapour_ceiling(T)};
  return {Region::dense_vapour, search_isotherm(pws_a3, T, P, start, eps), T};
}

StatePair state_at_pt(double P, double T, double eps) {
  if (T > critical_temperature) return vapour_at(P, T, eps);
  const double Ps = pws_pt(T);
  // On the saturation line P and T leave the quality open, so saturated vapour, quality 1, is
  // taken. With eps 1e-6 and P 100 bar, that holds within 0.0001 bar.
  if (std::abs(P - Ps) < eps * P) return {wet_region_at(T), 1, T};
  return P < Ps ? vapour_at(P, T, eps) : liquid_at(P, T, eps);
}

}  // namespace

Region pwsrpt(double& P, double& T, const double& eps) {
  return hand_back(state_at_pt(P, T, eps), P, T);
}

}  // namespace brevan::steam

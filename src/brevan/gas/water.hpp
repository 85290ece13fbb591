// Water that may condense: IF97 values, moved onto the scale of the species data and continued by
// those data below the triple point and above 1073.15 K.
#pragma once

#include <cstdint>
#include <string_view>

#include "brevan/gas/species.hpp"

namespace brevan::gas {

/// One value of water: 'P' in Pa, 'T' in K or the vapour quality 'X'.
struct WaterInput {
  char letter;
  double value;
};

/// One IF97 property ("P.", "H.", "S.", "CP." or "V.") in SI units per kilogram, or the undefined
/// value. A first pressure is raised to that of the triple point; ('T', 'X') is the saturation
/// line.
double h2o(WaterInput first, WaterInput second, std::string_view outname);

/// Pa; over ice below the triple point, undefined above the critical point.
double saturation_pressure(double T);

/// How the water of a mixture is divided at a state.
struct WaterState {
  double P;     ///< of the mixture, Pa
  double T;     ///< K
  double Psat;  ///< Pa
  double pv;    ///< partial pressure of the vapour, Pa
  double y;     ///< condensed share of the water
};

/// x is all the water per mole of the gas phase: it exceeds 1 when much has condensed.
WaterState split_water(double x, double P, double T, double Psat);

/// Per mole of water: H/R in K, S/R with the vapour's mixing term, cp/R without latent heat, and
/// the share of the mixture's volume in m3/mol.
double h_h2o(const WaterState& water);
double s_h2o(const WaterState& water);
double cp_h2o(const WaterState& water);
double v_h2o(const WaterState& water);

/// d(cp/R)/dT of the vapour, 1/K.
double dcv_dt_h2o(double T);

/// Back to no scale that joins IF97 to the species data, as in a library just loaded.
void forget_joining_scales();

/// Water properties are computed on with the undefined value when the IF97 module refuses a call
/// or the table lacks a water species. This tells whether that has happened since it was made.
class RefusalWatch {
 public:
  RefusalWatch();
  bool saw_refusal() const;

 private:
  std::uint64_t refusals_before_;
};

}  // namespace brevan::gas

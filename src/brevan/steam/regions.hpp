// The equations of the three regions. None selects a region: a state outside the range of its
// equation is reported and computed all the same. Each first prepares its state as `comt` does.
#pragma once

#include <optional>

#include "brevan/steam/bracket.hpp"
#include "brevan/steam/margin.hpp"
#include "support/abi.hpp"

namespace brevan::steam {

/// A property at (P [bar], T [°C]) in regions 1 and 2, or at (V [m3/kg], T [°C]) in region 3.
using RegionFunction = double (*)(const double& first, const double& T);

// Region 1, the liquid up to 350 °C.

/// Fills `pws_s1` with the intermediates of a state, unless it holds them already.
void comt1(const double& P, const double& T) EXPORT_AS(comt1_);
double pws_c1(const double& P, const double& T) EXPORT_AS(pws_c1_);  ///< v [m3/kg]
double pws_d1(const double& P, const double& T) EXPORT_AS(pws_d1_);  ///< h [kJ/kg]
double pws_e1(const double& P, const double& T) EXPORT_AS(pws_e1_);  ///< s [kJ/(kg K)]
double pws_f1(const double& P, const double& T) EXPORT_AS(pws_f1_);  ///< u [kJ/kg]
double pws_h1(const double& P, const double& T) EXPORT_AS(pws_h1_);  ///< cp [kJ/(kg K)]

// Region 2, vapour and gas.

/// Fills `pws_s2` with the intermediates of a state, unless it holds them already.
void comt2(const double& P, const double& T) EXPORT_AS(comt2_);
double pws_c2(const double& P, const double& T) EXPORT_AS(pws_c2_);  ///< v [m3/kg]
double pws_d2(const double& P, const double& T) EXPORT_AS(pws_d2_);  ///< h [kJ/kg]
double pws_e2(const double& P, const double& T) EXPORT_AS(pws_e2_);  ///< s [kJ/(kg K)]
double pws_f2(const double& P, const double& T) EXPORT_AS(pws_f2_);  ///< u [kJ/kg]
double pws_h2(const double& P, const double& T) EXPORT_AS(pws_h2_);  ///< cp [kJ/(kg K)]

/// The pressure [bar] at which region 2 has the entropy s [kJ/(kg K)] on the isotherm T [°C], by
/// the search of `pws_i2` on `pws_e2` from the start values; none if a margin is given within which
/// s lies beyond the entropy at the first start value. Points that the search takes one after the
/// other are worked out side by side.
std::optional<double> search_isotherm_entropy(double T, double s, Interval start,
                                              const Margin* beyond, double eps);

// Region 3, around the critical point.

/// Fills `pws_s3` with the intermediates of a state, unless it holds them already.
void comt3(const double& V, const double& T) EXPORT_AS(comt3_);
double pws_a3(const double& V, const double& T) EXPORT_AS(pws_a3_);  ///< P [bar]
double pws_d3(const double& V, const double& T) EXPORT_AS(pws_d3_);  ///< h [kJ/kg]
double pws_e3(const double& V, const double& T) EXPORT_AS(pws_e3_);  ///< s [kJ/(kg K)]
double pws_f3(const double& V, const double& T) EXPORT_AS(pws_f3_);  ///< u [kJ/kg]
double pws_h3(const double& V, const double& T) EXPORT_AS(pws_h3_);  ///< cp [kJ/(kg K)]
/// cp [kJ/(kg K)] of the state that region 3 prepared last.
double cp3e() EXPORT_AS(cp3e_);

/// The volume [m3/kg] at which region 3 has the pressure P [bar] on the isotherm T [°C], by the
/// search of `pws_i2` on `pws_a3` from the start values. Points that the search takes one after
/// the other are worked out side by side.
double search_isotherm_pressure(double T, double P, Interval start, double eps);

}  // namespace brevan::steam

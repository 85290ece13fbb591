#include "brevan/gas/thermodynamics.hpp"

#include <cmath>

#include "brevan/gas/water.hpp"

namespace brevan::gas {
namespace {

struct GasPhase {
  double xg;                // moles per mole of mixture
  double Psat = undefined;  // of the water, Pa
  bool vanished = false;    // nothing is left of it; xg is then 1
};

bool counts_as_water(const Mixture& mixture, std::size_t i) {
  return is_water(*mixture.species[i]) && mixture.x[i] > trace_fraction;
}

std::optional<double> water_fraction(const Mixture& mixture) {
  if (!mixture.with_water) return std::nullopt;
  for (std::size_t i = 0; i < mixture.size(); ++i) {
    if (counts_as_water(mixture, i)) return mixture.x[i];
  }
  return std::nullopt;
}

// Water condenses until the other gases make up 1 - Psat/P of the gas phase.
GasPhase gas_phase(double P, double T, const Mixture& mixture) {
  GasPhase phase{mixture.gas};
  if (const auto x = water_fraction(mixture)) {
    const double Psat = phase.Psat = saturation_pressure(T);
    if (isnotinit(Psat) && Psat < *x * P && Psat != P) phase.xg = (phase.xg - *x) / (1 - Psat / P);
  }
  return phase.xg == 0 ? GasPhase{1, phase.Psat, true} : phase;
}

/// The water's part of a molar property of the mixture.
double water_part(double (*property)(const WaterState&), double P, double T, const Mixture& mixture,
                  const GasPhase& phase) {
  if (!mixture.with_water) return 0;
  double sum = 0;
  for (std::size_t i = 0; i < mixture.size(); ++i) {
    if (!counts_as_water(mixture, i)) continue;
    // With no other gas to hold its vapour, the water condenses as if it were alone.
    const double x = phase.vanished ? 1 : mixture.x[i] / phase.xg;
    sum += mixture.x[i] * property(split_water(x, P, T, phase.Psat));
  }
  return sum;
}

double per_kilogram(double molar, const Mixture& mixture) {
  return mixture.mmol > 0 ? molar / mixture.mmol : 0;
}

// H = R sum x h_0
double molar_enthalpy(double P, double T, const Mixture& mixture, const GasPhase& phase) {
  return R * (h_0(mixture.dry.coef, T) + water_part(h_h2o, P, T, mixture, phase));
}

// V = sum over the gases of x R T/P + sum over the condensed species of x v_sl
double molar_volume(double P, double T, const Mixture& mixture, const GasPhase& phase) {
  const DryPart& dry = mixture.dry;
  return dry.gas * v_0(P, T) + dry.condensed_volume + water_part(v_h2o, P, T, mixture, phase);
}

}  // namespace

double h_pt(double P, double T, const Mixture& mixture) {
  return per_kilogram(molar_enthalpy(P, T, mixture, gas_phase(P, T, mixture)), mixture);
}

double v_pt(double P, double T, const Mixture& mixture) {
  return per_kilogram(molar_volume(P, T, mixture, gas_phase(P, T, mixture)), mixture);
}

// U = H - P V
double u_pt(double P, double T, const Mixture& mixture) {
  const GasPhase phase = gas_phase(P, T, mixture);
  const double H = molar_enthalpy(P, T, mixture, phase);
  return per_kilogram(H - P * molar_volume(P, T, mixture, phase), mixture);
}

// S/R = sum x s_0 - sum over the gases of x ln(x/xg P/P0)
double s_pt(double P, double T, const Mixture& mixture) {
  const GasPhase phase = gas_phase(P, T, mixture);
  const DryPart& dry = mixture.dry;
  const double compression = dry.gas * std::log(P / (phase.xg * reference_pressure));
  const double water = water_part(s_h2o, P, T, mixture, phase);
  return per_kilogram(R * (s_0(dry.coef, T) + dry.mixing - compression + water), mixture);
}

// Cv/R = sum x cp_0 - 1
double cv_pt(double P, double T, const Mixture& mixture) {
  const double water = water_part(cp_h2o, P, T, mixture, gas_phase(P, T, mixture));
  return per_kilogram(R * (cp_0(mixture.dry.coef, T) + water - 1), mixture);
}

double x_gas(double P, double T, const Mixture& mixture) { return gas_phase(P, T, mixture).xg; }

double dcv_dt(double T, const Mixture& mixture) {
  double sum = 0;
  for (std::size_t i = 0; i < mixture.size(); ++i) {
    const Species& species = *mixture.species[i];
    sum += mixture.x[i] * (is_water(species) ? dcv_dt_h2o(T) : dcv_dt_0(species.coef, T));
  }
  return per_kilogram(R * sum, mixture);
}

}  // namespace brevan::gas

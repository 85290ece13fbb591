#include "brevan/gas/water.hpp"

#include <algorithm>
#include <cmath>
#include <optional>

#include "brevan/gas/component_list.hpp"
#include "brevan/gas/if97_adapter.hpp"
#include "support/record_writer.hpp"

namespace brevan::gas {
namespace {

constexpr double triple_temperature = 273.16;       // K
constexpr double triple_pressure = 611.657;         // Pa
constexpr double critical_temperature = 647.096;    // K
constexpr double join_temperature = 1073.15;        // K, where IF97 and the species data agree
constexpr double lowest_condensate_pressure = 612;  // Pa: liquid at the triple temperature
constexpr double saturation_tolerance = 1e-6;       // relative, of the vapour's pressure
constexpr double saturated_liquid = 0;              // vapour quality
constexpr double saturated_vapour = 1;

constinit std::uint64_t refusals = 0;

/// Whether the lack of an IF97 module has been told: once in a process is enough.
constinit bool told_of_no_module = false;

double refused() {
  ++refusals;
  return undefined;
}

// ---- The IF97 module in SI units ----

// log10(P/kPa) = a + b log10(r) + c (r - 1) + d (1 - 1/r),  r = 273.16 K/T
double sublimation_pressure(double T) {
  constexpr double a = -0.213856, b = -3.56654, c = -9.09685, d = 0.87682;
  constexpr double kilopascal = 1000;
  const double r = triple_temperature / (T > 0 ? T : 1);
  return kilopascal * std::pow(10.0, a + b * std::log10(r) + c * (r - 1) + d * (1 - 1 / r));
}

double in_if97_units(WaterInput input) {
  if (input.letter == 'P') return input.value / bar;
  return input.letter == 'T' ? input.value - zero_celsius : input.value;
}

double unit_of(std::string_view outname) {
  outname = support::trimmed(outname);
  if (outname == "P.") return bar;
  return outname == "H." || outname == "S." || outname == "CP." ? kilojoule : 1;
}

double ask_if97(WaterInput first, WaterInput second, std::string_view outname) {
  const char letters[] = {first.letter, second.letter};
  const Inputs inputs{{letters, std::size(letters)}, in_if97_units(first), in_if97_units(second)};
  support::FixedText<80> errmsg;
  const double value = if97_prop(inputs, outname, errmsg.field());
  if (errmsg == support::FixedText<80>(no_if97_module) && !told_of_no_module) {
    support::write_line(stderr, no_if97_module);
    told_of_no_module = true;
  }
  if (errmsg != support::FixedText<80>(support::no_errors) || value == undefined) return refused();
  return value * unit_of(outname);
}

// ---- From IF97 values to the molar scale of the species data ----

enum class Property { h, s, cp, v };

constexpr std::string_view outname_of(Property property) {
  constexpr std::string_view outnames[] = {"H.", "S.", "CP.", "V."};
  return outnames[static_cast<int>(property)];
}

double from_species_data(Property property, std::string_view name, double P, double T) {
  const Species* const species = stored_species(name);
  if (!species) return refused();
  if (property == Property::h) return h_0(species->coef, T);
  if (property == Property::s) return s_0(*species, P, T);
  return property == Property::cp ? cp_0(species->coef, T) : v_0(P, T);
}

double molar_mass() {
  const Species* const species = stored_species(vapour_name);
  return species ? species->mmol : refused();
}

/// H/R or S/R = IF97 value / R_H2O + offset
struct Scale {
  double R_H2O;  // J/(kg K)
  double offset;
};

constinit std::optional<Scale> h_corr, s_corr;

/// The scale that joins IF97 to the species data. The first sound one is kept.
Scale joining_scale(Property property) {
  std::optional<Scale>& kept = property == Property::h ? h_corr : s_corr;
  if (kept) return *kept;
  const RefusalWatch watch;
  const double R_H2O = R / molar_mass();
  const double own = from_species_data(property, vapour_name, reference_pressure, join_temperature);
  const double if97 = h2o({'P', reference_pressure}, {'T', join_temperature}, outname_of(property));
  const Scale scale{R_H2O, own - if97 / R_H2O};
  if (!watch.saw_refusal()) kept = scale;
  return scale;
}

double from_if97(Property property, double P, WaterInput second) {
  const double value = h2o({'P', P}, second, outname_of(property));
  if (property == Property::v) return value * molar_mass();
  if (property == Property::cp) return value * molar_mass() / R;
  const Scale scale = joining_scale(property);
  return value / scale.R_H2O + scale.offset;
}

/// The IF97 value at the temperature where its range ends, continued to T by the species data.
double continued(Property property, std::string_view name, double P, double end, double T) {
  const double at_end = from_if97(property, P, {'T', end});
  if (property == Property::v) return at_end * T / end;
  return at_end + from_species_data(property, name, reference_pressure, T) -
         from_species_data(property, name, reference_pressure, end);
}

// ---- The two phases ----

double of_condensate(Property property, const WaterState& water) {
  const auto& [P, T, Psat, pv, y] = water;
  if (T < triple_temperature) {
    const double liquid_pressure = std::max(P, lowest_condensate_pressure);
    return continued(property, liquid_name, liquid_pressure, triple_temperature, T);
  }
  if (y < 1 && P <= Psat) return from_if97(property, P, {'X', saturated_liquid});
  return from_if97(property, P, {'T', T});
}

/// At its partial pressure.
double of_vapour(Property property, const WaterState& water) {
  const auto& [P, T, Psat, pv, y] = water;
  if (T < triple_temperature) return from_species_data(property, vapour_name, pv, T);
  if (std::abs((Psat - pv) / Psat) < saturation_tolerance) {
    return from_if97(property, pv, {'X', saturated_vapour});
  }
  if (T > join_temperature) return continued(property, vapour_name, pv, join_temperature, T);
  return from_if97(property, pv, {'T', T});
}

// (1 - y) vapour + y condensate
double of_water(Property property, const WaterState& water) {
  const double share = property == Property::v ? water.pv / water.P : 1;
  const double vapour = water.y < 1 ? of_vapour(property, water) * share : 0;
  const double condensate = water.y > 0 ? of_condensate(property, water) : 0;
  return (1 - water.y) * vapour + water.y * condensate;
}

}  // namespace

double h2o(WaterInput first, WaterInput second, std::string_view outname) {
  if (first.letter == 'T' && second.letter == 'X') {
    if (first.value > critical_temperature) return undefined;
    if (first.value < triple_temperature) return sublimation_pressure(first.value);
    second.letter = 'q';  // the adapter's name for the quality
  }
  if (first.letter == 'P') first.value = std::max(first.value, triple_pressure);
  return ask_if97(first, second, outname);
}

double saturation_pressure(double T) { return h2o({'T', T}, {'X', saturated_liquid}, "P."); }

// The vapour takes up water until its partial pressure is Psat; water alone is all of one phase.
WaterState split_water(double x, double P, double T, double Psat) {
  const bool saturated = isnotinit(Psat) && Psat <= x * P && Psat != P;
  if (!saturated) return {.P = P, .T = T, .Psat = Psat, .pv = x * P, .y = 0};
  return {.P = P, .T = T, .Psat = Psat, .pv = Psat, .y = x == 1 ? 1 : (x - Psat / P) / x};
}

double h_h2o(const WaterState& water) { return of_water(Property::h, water); }
double s_h2o(const WaterState& water) { return of_water(Property::s, water); }
double cp_h2o(const WaterState& water) { return of_water(Property::cp, water); }
double v_h2o(const WaterState& water) { return of_water(Property::v, water); }

double dcv_dt_h2o(double T) {
  const Species* const species = stored_species(vapour_name);
  return species ? dcv_dt_0(species->coef, T) : refused();
}

void forget_joining_scales() {
  h_corr.reset();
  s_corr.reset();
  told_of_no_module = false;
}

RefusalWatch::RefusalWatch() : refusals_before_(refusals) {}
bool RefusalWatch::saw_refusal() const { return refusals != refusals_before_; }

}  // namespace brevan::gas

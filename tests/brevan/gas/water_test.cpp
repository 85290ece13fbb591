// Water that may condense.
#include "brevan/gas/steps.hpp"

namespace test::gas {
namespace {

using namespace brevan::bv_basefuncs;
using namespace brevan::bv_h2o;
using brevan::bv_thermodyn::x_gas;

constexpr double M = 0.01801528;

// The letters of the pair are passed as two names of length 1, each ahead of its value; the
// lengths follow at the end.
double if97(std::string_view pair, double first, double second, std::string_view outname) {
  return h2o(&pair[0], first, &pair[1], second, outname.data(), 1, 1, outname.size());
}

double saturation_pressure(double T) { return if97("TX", T, 0.5, "P."); }

class Water : public WithSpecies {
 protected:
  // The base class has loaded the species data by now, which the store needs to find the water.
  Water() { store(water); }
};

TEST_F(Water, SaturatesOverIceOrLiquidUpToTheCriticalPoint) {
  EXPECT_THAT(saturation_pressure(300), close_to(3536.58941, 1e-8));
  EXPECT_THAT(saturation_pressure(273.16), close_to(611.657, 1e-8));
  EXPECT_THAT(saturation_pressure(253.15), close_to(103.24, 2e-3));  // IAPWS R14-08
  EXPECT_THAT(saturation_pressure(647.096), close_to(220.64e5, 1e-8));
  EXPECT_EQ(saturation_pressure(647.1), undefined);
  EXPECT_EQ(saturation_pressure(-5), saturation_pressure(1));
}

TEST_F(Water, AsksIf97InSiUnitsAndNotBelowTheTriplePressure) {
  EXPECT_THAT(if97("PT", 3e6, 300, "H."), close_to(115331.273, 1e-8));
  EXPECT_THAT(if97("TP", 300, 3e6, "S."), close_to(392.294792, 1e-8));
  EXPECT_THAT(if97("PT", 3e6, 300, "CP."), close_to(4173.01218, 1e-8));
  EXPECT_THAT(if97("PT", 3e6, 300, "V."), close_to(1.00215168e-3, 1e-8));
  // PT raises a pressure below the triple pressure to it, while TP keeps the one given. At 300 K
  // both are vapour, whose volume goes nearly as 1/P, and 611.657 / 100 is about 6.1.
  EXPECT_EQ(if97("PT", 100, 300, "V."), if97("PT", 611.657, 300, "V."));
  EXPECT_GT(if97("TP", 300, 100, "V."), 6 * if97("PT", 100, 300, "V."));
  EXPECT_EQ(if97("PT", 1200e5, 300, "H."), undefined);
}

TEST_F(Water, JoinsTheScaleOfTheSpeciesData) {
  for (const double T : {1073.15, 1500.0}) {
    EXPECT_THAT(h_h2o(1, 101325, T), close_to(named("H2O", h_0, T)));
    EXPECT_THAT(s_h2o(1, 101325, T), close_to(named("H2O", s_0, 101325.0, T)));
    EXPECT_THAT(cp_h2o(1, 101325, T), close_to(named("H2O", cp_0, T), 2e-3));
    EXPECT_THAT(v_h2o(1, 101325, T), close_to(v_0(101325, T), 1e-3));
  }
  // The liquid then has its enthalpy of formation and its standard entropy.
  EXPECT_NEAR(R * h_h2o(1, 1e5, 298.15), -285830, 30);
  EXPECT_NEAR(R * s_h2o(1, 1e5, 298.15), 69.95, 0.15);
}

TEST_F(Water, CondensesDownToItsSaturationPressure) {
  const double P = 1e5, T = 300, Psat = saturation_pressure(T);
  // The first argument is the mole fraction of water. At 0.03 its partial pressure is 3000 Pa,
  // below the 3537 Pa of saturation, so it stays vapour; pure water at 1e5 Pa is liquid. M / R
  // turns a value per kilogram into a molar one in units of R.
  EXPECT_THAT(cp_h2o(0.03, P, T), close_to(if97("PT", 3000, T, "CP.") * M / R));
  EXPECT_THAT(cp_h2o(1, P, T), close_to(if97("PT", P, T, "CP.") * M / R));

  const double y = (0.9 - Psat / P) / 0.9;
  const double vapour = if97("PX", Psat, 1, "V.") * Psat / P, liquid = if97("PT", P, T, "V.");
  EXPECT_THAT(v_h2o(0.9, P, T), close_to(M * ((1 - y) * vapour + y * liquid)));
  // The dry gas, 0.2 of the mixture, is 1 - 0.0354 of the gas phase, which is then 0.2073 of the
  // whole.
  EXPECT_THAT(of(steam_rich, x_gas, P, T), close_to(0.2 / (1 - Psat / P)));
  EXPECT_EQ(of(steam_rich, x_gas, P, 700.0), 1);
}

// Moist air at 20 degrees Celsius and 1 atm holds 14.70 g of vapour per kg of dry air as an ideal
// mixture. Each further gram is liquid, which lacks the 2454 J/g of evaporation.
TEST_F(Water, GivesUpItsLatentHeatBeyondTheDewPoint) {
  const auto enthalpy = [](double grams) {  // kJ per kg of dry air
    // 622 g of water have as many moles as 1 kg of dry air.
    const double x = grams / (grams + 622);
    const Mixture air{{"N2", 0.7812 * (1 - x)},
                      {"O2", 0.2095 * (1 - x)},
                      {"AR", 0.0093 * (1 - x)},
                      {"H2O(IF)", x}};
    return air.at(1.01325, 20, "h") * (1 + grams / 1000);
  };
  // Each step of 1 g stays on one side of the 14.70 g, so neither mixes vapour with liquid.
  const double per_gram_of_vapour = enthalpy(14.6) - enthalpy(13.6);
  const double per_gram_of_liquid = enthalpy(15.8) - enthalpy(14.8);
  EXPECT_NEAR(per_gram_of_vapour - per_gram_of_liquid, 2.454, 0.005);
}

TEST_F(Water, CondensesWhollyWithoutAnotherGas) {
  const Mixture slurry{{"H2O(IF)", 0.8}, {"C(S)", 0.2}};
  // Carbon is no gas that could carry vapour, so the water is all liquid and the two volumes add
  // up, here for one mole of mixture.
  const double volume = 0.8 * M * water.at(1, 25, "v") + 0.2 * 0.012011 / 2250;
  EXPECT_THAT(slurry.at(1, 25, "v"), close_to(volume / slurry.info("M_mol").value));
}

TEST_F(Water, IsContinuedBelowTheTriplePoint) {
  // The partial pressure is 1e-4 * 1e5 = 10 Pa, too low for ice at 250 K, so this is vapour as an
  // ideal gas.
  EXPECT_THAT(v_h2o(1e-4, 1e5, 250), close_to(v_0(1e5, 250)));
  EXPECT_THAT(s_h2o(1e-4, 1e5, 250), close_to(named("H2O", s_0, 10.0, 250.0)));
  EXPECT_THAT(h_h2o(1, 1e5, 250) - h_h2o(1, 1e5, 273.16),
              close_to(named("H2O(L)", h_0, 250.0) - named("H2O(L)", h_0, 273.16), 1e-9));
}

TEST_F(Water, StaysCondensedBelowTheTriplePressure) {
  // 100 Pa is below the triple pressure but above saturation at -40 degrees. The volume shrinks in
  // proportion to temperature from its value at 273.16 K.
  EXPECT_THAT(water.at(0.001, -40, "v"), close_to(1.0002e-3 * 233.15 / 273.16, 1e-4));
  EXPECT_NEAR(water.at(0.001, -40, "h"), water.at(0.01, -40, "h"), 0.001);
}

}  // namespace
}  // namespace test::gas

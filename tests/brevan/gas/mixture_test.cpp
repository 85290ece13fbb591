// Species and mixtures at a given pressure and temperature.
#include "brevan/gas/steps.hpp"

namespace test::gas {
namespace {

using namespace brevan::bv_basefuncs;
using namespace brevan::bv_derivative;
using namespace brevan::bv_thermodyn;
using namespace brevan::bv_transport;
using brevan::bv_fluiddata::getmmol;
using brevan::bv_mixinfo::mmol;

using Species = WithSpecies;
using Mixing = WithSpecies;
using Transport = WithSpecies;
using UndefinedValue = FreshLibrary;

// NIST-JANAF Thermochemical Tables, fourth edition, at 298.15 K.
TEST_F(Species, HaveThePublishedStandardValues) {
  // The steps return values divided by R, so cp and S are compared in J/(mol K) and H in J/mol
  // once multiplied by R. N2 and C(S) have H = 0 as the reference forms of their elements.
  const struct {
    const char* name;
    double cp, H, S;
  } tables[] = {{"N2", 29.124, 0, 191.609},
                {"CO2", 37.129, -393522, 213.795},
                {"H2O", 33.590, -241826, 188.834},
                {"H2O(L)", 75.351, -285830, 69.950},
                {"C(S)", 8.517, 0, 5.740}};
  for (const auto& [name, cp, H, S] : tables) {
    store({{name, 1}});
    EXPECT_NEAR(R * named(name, cp_0, 298.15), cp, 0.02) << name;
    EXPECT_NEAR(R * named(name, h_0, 298.15), H, 30) << name;
    // The pressure matters here within the tolerance: by the logarithm tested below, N2 at 1 bar
    // would differ by 8.314 * ln(1.01325) = 0.109, five times the 0.02 allowed.
    EXPECT_NEAR(R * named(name, s_0, 101325.0, 298.15), S, 0.02) << name;
  }
}

TEST_F(Species, FeelThePressureOnlyAsGases) {
  store({{"N2", 0.4}, {"C(S)", 0.3}, {"H2O(L)", 0.3}});
  // s_0 takes P before T and is dimensionless, so a tenfold pressure lowers a gas's value by ln 10
  // = 2.3026 without a factor R.
  EXPECT_THAT(named("N2", s_0, 1e5, 400.0) - named("N2", s_0, 1e6, 400.0), close_to(std::log(10)));
  EXPECT_EQ(named("C(S)", s_0, 1e5, 400.0), named("C(S)", s_0, 1e6, 400.0));
  // One mole of ideal gas: 8.314 * 273.15 / 101325 = 0.0224 m3. No species is named because the
  // value is the same for every ideal gas.
  EXPECT_THAT(v_0(101325, 273.15), close_to(22.4135e-3, 1e-5));
  EXPECT_EQ(named("C(S)", v_sl), 0.012011 / 2250);
  // Liquid water counts as taking no room, so it adds nothing to a volume that is summed over the
  // species.
  EXPECT_EQ(named("H2O(L)", v_sl), 0);
}

TEST_F(UndefinedValue, IsAnythingWithinATenth) {
  EXPECT_EQ(isinit(-8888.75), ORVALIS_TRUE);
  EXPECT_EQ(isnotinit(-8888.85), ORVALIS_FALSE);
  // NaN lies outside the band and so passes as a value that is set. Code that must catch NaN needs
  // a test of its own besides isinit.
  for (const double x : {-8888.6, -8889.0, double{NAN}}) EXPECT_EQ(isnotinit(x), ORVALIS_TRUE);
}

TEST_F(Mixing, IsTheSumOverTheSpeciesWithTheGasesSharingTheGasPhase) {
  // Gases make up 0.6 of the moles and the solid 0.4. The expectations below use these two shares,
  // so they change together with the fractions.
  const Mixture mixture{{"N2", 0.3}, {"C(S)", 0.4}, {"AR", 0.3}};
  const double M = of(mixture, mmol), P = 3e5;
  EXPECT_THAT(M, close_to(0.3 * 0.02801348 + 0.4 * 0.012011 + 0.3 * 0.039948));
  // Weights a molar step with the mole fractions of the mixture above. The result is per mole and
  // still divided by R; the lines below multiply by R and divide by M to get SI units per
  // kilogram.
  const auto sum = [](auto step, auto... values) {
    return 0.3 * named("N2", step, values...) + 0.4 * named("C(S)", step, values...) +
           0.3 * named("AR", step, values...);
  };
  for (const double T : {400.0, 1800.0}) {
    // Only the 0.6 mol of gas follows the ideal gas law, while the solid adds its own fixed
    // volume. At 400 K that is 0.6 * 8.314 * 400 / 3e5 = 6.65e-3 m3 against about 2e-6 m3 of
    // solid.
    const double v = (0.6 * R * T / P + 0.4 * named("C(S)", v_sl)) / M;
    EXPECT_THAT(of(mixture, v_pt, P, T), close_to(v));
    EXPECT_THAT(of(mixture, h_pt, P, T), close_to(R * sum(h_0, T) / M));
    EXPECT_THAT(of(mixture, u_pt, P, T), close_to(R * sum(h_0, T) / M - P * v));
    // The sum takes both gases at the full pressure P, but each has 0.3 / 0.6 = half of the gas
    // phase. Each therefore gains ln 2, together 0.6 * ln 2, and the solid gains nothing.
    EXPECT_THAT(of(mixture, s_pt, P, T), close_to(R * (sum(s_0, P, T) + 0.6 * std::log(2)) / M));
    EXPECT_THAT(of(mixture, cv_pt, P, T), close_to(R * (sum(cp_0, T) - 1) / M));
    EXPECT_THAT(of(mixture, dcv_dt, T), close_to(R * sum(dcv_dt_0, T) / M));
    EXPECT_THAT(of(mixture, x_gas, P, T), close_to(0.6));
  }
}

TEST_F(Mixing, LeavesOutTracesAndGivesZerosWithoutMass) {
  // The fractions of 1e-10 are small enough to be skipped by the properties, and O2 is there with
  // a fraction of exactly zero.
  const Mixture pure{{"AR", 1}}, traces{{"AR", 1}, {"CO2", 1e-10}, {"O2", 0}, {"H2O(IF)", 1e-10}};
  const Mixture nothing{{"AR", 0}};
  for (auto property : {h_pt, s_pt, cv_pt, v_pt, u_pt}) {
    EXPECT_THAT(of(traces, property, 1e5, 400.0), close_to(of(pure, property, 1e5, 400.0), 1e-9));
    // Dividing by a mass of zero would give NaN; the properties return an exact 0 instead.
    EXPECT_EQ(of(nothing, property, 1e5, 400.0), 0);
  }
  // The molar mass does count the traces, and it is a plain sum that is not divided by the total
  // of the fractions. If it were, the light H2O(IF) would outweigh the heavier CO2 and the mean
  // would fall below that of argon.
  EXPECT_GT(of(traces, mmol), of(pure, mmol));
  EXPECT_EQ(of(nothing, dcv_dt, 400.0), 0);
  // A mixture of nothing counts as all gas, unlike the other properties, which are 0.
  EXPECT_EQ(of(nothing, x_gas, 1e5, 400.0), 1);
}

TEST_F(Mixing, HasTheNarrowestLimitsOfItsSpecies) {
  using namespace brevan::bv_mixinfo;
  // The fractions are 0 and tmin and tmax are not given any: the limits follow from the names
  // alone, but the species have to be stored first.
  store({{"SO2", 0}, {"S(S)", 0}});
  // Names lie in fields of four characters without a separator: "SO2 " and "S(S)".
  const char* const names = "SO2 S(S)";
  // The narrowest range has the highest of the lower limits and the lowest of the upper limits.
  EXPECT_EQ(tmin(2, names, 4), 300);
  EXPECT_EQ(tmax(2, names, 4), 368.3);
  // With no species, or a negative count, nothing narrows the range and the starting limits 0 and
  // 1e10 come back.
  EXPECT_EQ(tmin(0, names, 4), 0);
  EXPECT_EQ(tmax(-1, names, 4), 1e10);
}

// dh = T ds + v dP, through condensation too. A little is left over: a solid's enthalpy ignores
// the pressure, and IF97's vapour is real while the rule for the dew point is ideal.
TEST_F(Mixing, ObeysTheGibbsRelation) {
  // Each state has its own tolerance because the remainder depends on what condenses and on the
  // pressure. The mixtures are held by reference, which is sound for these namespace-scope
  // constants.
  const struct {
    const Mixture& mixture;
    double P, T, tolerance;
  } states[] = {{flue_gas, 2e5, 400, 1e-7},   {sooty_gas, 1e5, 1700, 1e-5},
                {humid_air, 1e5, 400, 1e-5},  {humid_air, 1e5, 280, 1e-3},
                {steam_rich, 1e5, 340, 2e-3}, {water, 10e5, 300, 1e-4},
                {water, 10e5, 600, 1e-4}};
  for (const auto& state : states) {
    const double P = state.P, T = state.T;
    // Slope along an isobar: T varies while P stays at the state's value.
    const auto by_T = [&](auto f) {
      return slope([&](double t) { return of(state.mixture, f, P, t); }, T);
    };
    // Slope along an isotherm: P varies while T stays at the state's value.
    const auto by_P = [&](auto f) {
      return slope([&](double p) { return of(state.mixture, f, p, T); }, P);
    };
    SCOPED_TRACE(state.mixture.names);
    // At constant pressure dP = 0, which leaves dh/dT = T ds/dT.
    EXPECT_THAT(T * by_T(s_pt), close_to(by_T(h_pt), state.tolerance));
    // At constant temperature the relation leaves dh/dP - T ds/dP = v. The left side is a
    // difference of two slopes, hence the tolerance ten times as wide.
    EXPECT_THAT(by_P(h_pt) - T * by_P(s_pt),
                close_to(of(state.mixture, v_pt, P, T), 10 * state.tolerance));
  }
}

TEST_F(Mixing, HasDerivativesThatAgreeWithDifferences) {
  const auto pressure = [](double T, double v) {
    return of(flue_gas, brevan::bv_solver::p_tv, T, v);
  };
  for (const double T : {500.0, 1500.0}) {
    const double v = 0.4, P = pressure(T, v);
    // dp_dv takes P and T, so the pressure is worked out anew for every t and w. With a fixed P,
    // the slope over t further down would not be taken at constant volume.
    const auto dP_dv = [&](double t, double w) { return of(flue_gas, dp_dv, pressure(t, w), t); };
    // Pairs of a closed form and a numerical slope. The second derivatives are checked against
    // slopes of the first ones, so that no difference is taken twice.
    const std::pair<double, double> derivatives[] = {
        {dp_dt(P, T), slope([&](double t) { return pressure(t, v); }, T)},
        {dP_dv(T, v), slope([&](double w) { return pressure(T, w); }, v)},
        {of(flue_gas, d2p_dv2, P, T), slope([&](double w) { return dP_dv(T, w); }, v)},
        {of(flue_gas, d2p_dtdv, P, T), slope([&](double t) { return dP_dv(t, v); }, T)},
        {of(flue_gas, cv_pt, P, T), slope([&](double t) { return of(flue_gas, u_pt, P, t); }, T)},
        {of(flue_gas, dcv_dt, T), slope([&](double t) { return of(flue_gas, cv_pt, P, t); }, T)},
    };
    for (const auto& [exact, difference] : derivatives) {
      EXPECT_THAT(exact, close_to(difference, 1e-6));
    }
    // For this derivative H2O(IF) gives exactly the value of the ideal gas H2O.
    EXPECT_EQ(of(water, dcv_dt, T), of({{"H2O", 1}}, dcv_dt, T));
  }
  // An ideal gas has P proportional to T at constant volume, so the second derivative is zero in
  // every state and needs no arguments.
  EXPECT_EQ(d2p_dt2(), 0);
}

TEST_F(Transport, OfOneSpeciesFollowsChapmanEnskogAndEucken) {
  const Mixture nitrogen{{"N2", 1}};
  // At T = eps the reduced temperature is 1. Its powers drop out of the collision integral, which
  // becomes the constant 1.16145 + 0.2422 + 0.1888 = 1.5925.
  const double T = 97.53;  // its eps
  const double omega = 1.16145 + 0.52487 * std::exp(-0.7732) + 2.16178 * std::exp(-2.43787);
  const double eta = 8.44012e-5 * std::sqrt(0.02801348 * T) / (3.621 * 3.621 * omega);
  // Eucken's formula: the viscosity times the sum of cv and nine quarters of the gas constant per
  // kilogram.
  const double lambda = eta * (of(nitrogen, cv_pt, 1e5, T) + 18.707175 / 0.02801348);
  EXPECT_THAT(viscosity(T, "N2", 2), close_to(eta));
  EXPECT_THAT(thermcond(1e5, T, "N2", 2), close_to(lambda));

  // Neither a solid nor a millionth takes part.
  for (const Mixture& mixture : {nitrogen, sooty_gas, Mixture{{"N2", 1}, {"H2", 1e-6}}}) {
    EXPECT_THAT(of(mixture, eta_t, T), close_to(eta));
    EXPECT_THAT(of(mixture, lambda_pt, 1e5, T), close_to(lambda));
  }
  // Without any gas there is nothing to average, and the result is 0 rather than an error value.
  EXPECT_EQ(of({{"C(S)", 1}}, eta_t, T), 0);
}

TEST_F(Transport, OfUnlikeGasesFollowsWilkesRule) {
  const Mixture mixture{{"H2", 0.3}, {"CO2", 0.7}};
  store(mixture);
  // Ratio of the molar masses, about 0.046. The second gas uses the inverse, so the order of H2
  // and CO2 must match the order of the arguments to rule.
  const double m = named("H2", getmmol) / named("CO2", getmmol);
  // Wilke's mixing rule for two gases. The exponent of the mass ratio is -0.25 for the viscosity
  // and 0.25 for the conductivity.
  const auto rule = [&](double a, double b, double exponent) {
    // For two equal gases phi(1, 1) = 2^2 / sqrt(16) = 1, and the rule then gives back the value
    // of the single gas.
    const auto phi = [&](double ratio, double masses) {
      return std::pow(1 + std::sqrt(ratio) * std::pow(masses, exponent), 2) /
             std::sqrt(8 * (1 + masses));
    };
    return 0.3 * a / (0.3 + 0.7 * phi(a / b, m)) + 0.7 * b / (0.7 + 0.3 * phi(b / a, 1 / m));
  };
  EXPECT_THAT(of(mixture, eta_t, 400.0),
              close_to(rule(viscosity(400, "H2", 2), viscosity(400, "CO2", 3), -0.25)));
  EXPECT_THAT(of(mixture, lambda_pt, 1e5, 400.0),
              close_to(rule(thermcond(1e5, 400, "H2", 2), thermcond(1e5, 400, "CO2", 3), 0.25)));
}

}  // namespace
}  // namespace test::gas

/*
 * Checks the saturation line: pressure from temperature, the two inverses pws_it_ and pws_tp_, and
 * the slope that psl1_ leaves in pws_nt_. The slope has to be read straight after psl1_, before
 * another call replaces it. The last test judges the saturated phases by thermodynamic conditions
 * instead of tabled values.
 */
#include "brevan/steam/calls.hpp"
#include "brevan/steam/round_trip.hpp"

namespace steam_test {
namespace {

using Saturation = Steam;

TEST_F(Saturation, GivesTheCheckValues) {
  EXPECT_EQ(call(pws_pt_, 374.15), 221.2);
  EXPECT_THAT(call(pws_pt_, 0.01), RoundsTo("0.006112444"));
  EXPECT_THAT(call(pws_pt_, 350), RoundsTo("165.3512406"));
  // pws_pt_ leaves the slope at 0; psl1_ below fills it in.
  EXPECT_EQ(pws_nt_[0], 0);
  EXPECT_THAT(call(psl1_, 100), RoundsTo("1.0132526"));
  EXPECT_THAT(pws_nt_[0], RoundsTo("0.2914717"));
  EXPECT_THAT(call(pws_it_, 1.01325), RoundsTo("99.999928"));
  EXPECT_THAT(call(pws_it_, 165.3512406), RoundsTo("350.0000000"));
  EXPECT_THAT(call(pws_tp_, 1.01325), RoundsTo("99.99993"));
  EXPECT_THAT(call(pws_tp_, 200), RoundsTo("365.70165"));
  EXPECT_EQ(call(pws_it_, 221.2), 374.15);
  EXPECT_EQ(call(pws_tp_, 221.2), 374.15);
  EXPECT_EQ(pwserr_.nerr, 0);
}

TEST_F(Saturation, BothInversesAndTheSlopeAgreeWithThePressure) {
  // The gap shrinks by a tenth each time, crowding the points towards 374.15 °C. Ending above 1e-3
  // keeps T + 1e-4 on the line.
  for (double gap = 374.1; gap > 1e-3; gap *= 0.9) {
    const double T = 374.15 - gap, P = call(psl1_, T);
    const double slope = (call(pws_pt_, T + 1e-4) - call(pws_pt_, T - 1e-4)) / 2e-4;
    EXPECT_THAT(pws_nt_[0] * 80.3334 / 647.3, Within(1e-6, slope)) << T;
    EXPECT_NEAR(call(pws_it_, P), T, 1e-9);
    EXPECT_NEAR(call(pws_tp_, P), T, 1e-6);
  }
  EXPECT_EQ(pwserr_.nerr, 0);
}

TEST_F(Saturation, ReportsValuesOffTheLine) {
  const std::string too_hot = " *** VUDEZE-ERROR: Out of range, T=  3.74160000D+02 ***\n";
  EXPECT_EQ(lines_of([] { EXPECT_EQ(call(pws_pt_, 374.16), 0); }), too_hot);
  EXPECT_EQ(lines_of([] { EXPECT_EQ(call(psl1_, 374.16), 0); }), too_hot);
  EXPECT_EQ(pws_nt_[0], 0);
  EXPECT_EQ(lines_of([] { EXPECT_EQ(call(pws_tp_, 221.3), 0); }),
            " *** VUDEZE-ERROR: Out of range, P=  2.21300000D+02 ***\n");
  // Below the line's lowest pressure pws_it_ reports but still extrapolates, and pws_pt_ inverts
  // the result without a second report.
  EXPECT_EQ(lines_of([] { EXPECT_THAT(call(pws_pt_, call(pws_it_, 0.005)), Within(1e-9, 0.005)); }),
            " *** VUDEZE-ERROR: Out of range, P=  5.00000000D-03 ***\n");
  EXPECT_THAT(lines_of([] { call(pws_tp_, -1); }),
              testing::EndsWith(" *** VUDEZE-ERROR: Non converg., P= -1.00000000D+00 ***\n"));
}

// Above 373.12 °C the unstable root of the isotherm lies close to the vapour's.
TEST_F(Saturation, TheTwoPhasesAreStableAndInEquilibrium) {
  for (const double T :
       {0.01, 100.0, 250.0, 350.0, 350.001, 365.0, 373.0, 373.2, 373.5, 374.0, 374.14}) {
    const State liquid = state_of(pwsrtx_, T, 0), vapour = state_of(pwsrtx_, T, 1);
    // Phases in equilibrium share the same h - T s, so their enthalpies differ by T times the
    // entropy difference.
    EXPECT_NEAR(vapour.h - liquid.h, (T + 273.15) * (vapour.s - liquid.s), 0.2) << T;
    if (T <= 350) continue;
    // On a stable branch the pressure falls as the volume grows; at the unstable root it would
    // rise.
    for (const State& phase : {liquid, vapour})
      EXPECT_LT(call(pws_a3_, phase.v * 1.001, T), phase.P) << T;
    EXPECT_LT(liquid.v, 0.00317) << T;
    EXPECT_GT(vapour.v, 0.00317) << T;
  }
  EXPECT_NEAR(state_of(pwsrtx_, 373.5, 1).h, 2212, 0.5);
}

}  // namespace
}  // namespace steam_test

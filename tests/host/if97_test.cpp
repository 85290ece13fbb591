// The IF97 stand-in against the published check values, and its input pairs against each other.
#include <gmock/gmock.h>

#include <cmath>
#include <string>
#include <vector>

#include "if97/transport.hpp"
#include "orvalis/brevan.h"
#include "support/text.hpp"

namespace {

using testing::Each;

constexpr double untouched = 4711;

struct Reply {
  std::vector<double> values;
  std::string message;
};

Reply ask(std::string_view pair, double first, double second, std::string_view list) {
  std::vector<double> values(std::count(list.begin(), list.end(), ',') + 1, untouched);
  support::FixedText<80> message;
  if97_mp_if97_main_(&pair[0], &first, &pair[1], &second, list.data(), values.data(),
                     message.data(), 1, 1, list.size(), message.size());
  return {values, std::string(message.trimmed())};
}

double one(std::string_view pair, double first, double second, std::string_view name) {
  const Reply reply = ask(pair, first, second, name);
  EXPECT_EQ(reply.message, ORVALIS_NO_ERRORS) << pair << ' ' << first << ' ' << second;
  return reply.values[0];
}

constexpr double celsius(double T) { return T - 273.15; }

/// The published figures have nine digits.
void expect_digits(const std::vector<double>& values, const std::vector<double>& published) {
  for (size_t i = 0; i < published.size(); ++i) {
    const double last_digit = std::pow(10, std::floor(std::log10(published[i])) - 8);
    EXPECT_NEAR(values[i], published[i], 0.5 * last_digit);
  }
}

TEST(If97, MeetsTheCheckValuesOfRegions1And2And5) {
  const struct {
    double T, p;
    std::vector<double> v_h_u_s_cp_w;
  } checks[] = {
      {300, 30, {1.00215168e-3, 115.331273, 112.324818, 0.392294792, 4.17301218, 1507.73921}},
      {300, 800, {9.71180894e-4, 184.142828, 106.448356, 0.368563852, 4.01008987, 1634.69054}},
      {500, 30, {1.20241800e-3, 975.542239, 971.934985, 2.58041912, 4.65580682, 1240.71337}},
      {300, 0.035, {39.4913866, 2549.91145, 2411.69160, 8.52238967, 1.91300162, 427.920172}},
      {700, 0.035, {92.3015898, 3335.68375, 3012.62819, 10.1749996, 2.08141274, 644.289068}},
      {700, 300, {5.42946619e-3, 2631.49474, 2468.61076, 5.17540298, 10.3505092, 480.386523}},
      {1500, 5, {1.38455090, 5219.76855, 4527.49310, 9.65408875, 2.61609445, 917.068690}},
      {1500, 300, {2.30761299e-2, 5167.23514, 4474.95124, 7.72970133, 2.72724317, 928.548002}},
      {2000, 300, {3.11385219e-2, 6571.22604, 5637.07038, 8.53640523, 2.88569882, 1067.36948}},
  };
  for (const auto& [T, p, published] : checks) {
    expect_digits(ask("pt", p, celsius(T), "v,h,u,s,cp,w.").values, published);
  }
}

TEST(If97, MeetsTheCheckValuesOfRegion3) {
  const struct {
    double T, rho;
    std::vector<double> p_h_u_s_cp_w;
  } checks[] = {
      {650, 500, {255.837018, 1863.43019, 1812.26279, 4.05427273, 13.8935717, 502.005554}},
      {650, 200, {222.930643, 2375.12401, 2263.65868, 4.85438792, 44.6579342, 383.444594}},
      {750, 500, {783.095639, 2258.68845, 2102.06932, 4.46971906, 6.34165359, 760.696041}},
  };
  for (const auto& [T, rho, published] : checks) {
    expect_digits(ask("tv", celsius(T), 1 / rho, "p,h,u,s,cp,w.").values, published);
  }
}

TEST(If97, MeetsTheCheckValuesOfTheSaturationLine) {
  const auto p = [](double T) { return one("tx", celsius(T), 0.5, "p."); };
  const auto T = [](double p) { return one("px", p, 0.5, "t.") + 273.15; };
  expect_digits({p(300), p(500), p(600)}, {3.53658941e-2, 26.3889776, 123.443146});
  expect_digits({T(1), T(10), T(100)}, {372.755919, 453.035632, 584.149488});
  EXPECT_NEAR(one("tx", celsius(273.16), 0, "st."), 75.65e-3, 0.005e-3);
  EXPECT_NEAR(one("tx", celsius(298.15), 0, "st."), 71.97e-3, 0.005e-3);
}

TEST(If97, MeetsTheCheckValuesOfTransport) {
  const double viscosities[][3] = {{298.15, 998, 889.735100}, {298.15, 1200, 1437.649467},
                                   {433.15, 1, 14.538324},    {433.15, 1000, 217.685358},
                                   {873.15, 600, 77.430195},  {1173.15, 100, 47.640433}};
  for (const auto& [T, rho, mu] : viscosities) EXPECT_NEAR(1e6 * if97::viscosity(T, rho), mu, 5e-7);
  const double conductivities[][3] = {{298.15, 0, 18.4341883},
                                      {298.15, 998, 607.712868},
                                      {298.15, 1200, 799.038144},
                                      {873.15, 0, 79.1034659}};
  for (const auto& [T, rho, lambda] : conductivities) {
    expect_digits({1e3 * if97::conductivity(T, rho)}, {lambda});
  }
  EXPECT_NEAR(one("tv", 25, 1 / 998.0, "dv."), 889.7351e-6, 1e-10);
  EXPECT_NEAR(one("tv", 25, 1 / 998.0, "tc."), 607.7129e-3, 1e-7);
}

// w^2 = -v^2 (cp/cv) (dp/dv at constant T) ties cv, which has no check value, to those that have.
TEST(If97, HasTheCvThatItsSpeedOfSoundImplies) {
  for (const auto& [p, t] : {std::pair{30.0, 200.0}, {30, 400}, {400, 400}, {30, 1200}}) {
    const auto at = ask("pt", p, t, "v,cp,cv,w.").values;
    const double dp_dv = 0.002e5 / (one("pt", p + 0.001, t, "v.") - one("pt", p - 0.001, t, "v."));
    EXPECT_NEAR(at[0] * std::sqrt(-at[1] / at[2] * dp_dv), at[3], 1e-6 * at[3]);
  }
}

void expect_found_again(const std::vector<double>& p_t_v_h_s_x) {
  const auto& s = p_t_v_h_s_x;
  for (const Reply& reply : {ask("ph", s[0], s[3], "p,t,x."), ask("ps", s[0], s[4], "p,t,x."),
                             ask("pv", s[0], s[2], "p,t,x."), ask("tv", s[1], s[2], "p,t,x.")}) {
    SCOPED_TRACE(testing::PrintToString(s));
    EXPECT_NEAR(reply.values[0], s[0], 1e-7 * s[0] + 1e-9);
    EXPECT_NEAR(reply.values[1], s[1], 1e-6);
    EXPECT_NEAR(reply.values[2], s[5], 1e-6);
  }
}

TEST(If97, FindsAStateAgainByEveryPair) {
  for (const double p : {0.001, 0.01, 1.0, 50.0, 170.0, 215.0, 225.0, 490.0, 1000.0}) {
    for (const double t : {4.5, 90.0, 300.0, 351.0, 370.0, 376.0, 450.0, 580.0, 799.0, 1999.0}) {
      if (t < 800 || p < 500) expect_found_again(ask("pt", p, t, "p,t,v,h,s,x.").values);
    }
  }
  for (const double t : {0.01, 100.0, 349.0, 360.0, 373.9}) {
    expect_found_again(ask("tx", t, 0.3, "p,t,v,h,s,x.").values);
  }
}

TEST(If97, HasPhasesOfEqualGibbsEnergyUpToTheCriticalPoint) {
  for (const double t : {0.0, 100.0, 350.0, 350.1, 365.0, 373.9, 373.946}) {
    const auto liquid = ask("tx", t, 0, "h,s,v.").values, vapour = ask("tx", t, 1, "h,s,v.").values;
    EXPECT_NEAR(vapour[0] - liquid[0], (t + 273.15) * (vapour[1] - liquid[1]), 0.06) << t;
    EXPECT_GT(vapour[2], liquid[2] * (t < 373.946 ? 1.1 : 0.999)) << t;
  }
}

TEST(If97, TakesNamesInEitherCaseAndOrderAndItsOwnLimits) {
  EXPECT_EQ(ask("TP", 800, 1000, "H , CP  .x").values, ask("pt", 1000, 800, "h,cp").values);
  EXPECT_EQ(one("PT", 1000, 1073.15 - 273.15, "X."), 1);
  EXPECT_EQ(one("pt", 1000, 0, "x."), 0);
  EXPECT_EQ(one("pt", 500, 2000, "dv."), ORVALIS_UNDEFINED);
  EXPECT_EQ(one("px", 1, 0.5, "cp."), ORVALIS_UNDEFINED);
}

TEST(If97, RefusesWithAMessageAndLeavesTheOutputsAlone) {
  for (const Reply& reply :
       {ask("pt", 1001, 25, "h,s."), ask("pt", 0, 25, "h."), ask("pt", 1, -0.1, "h."),
        ask("pt", 501, 801, "h."), ask("pt", 1, 2001, "h."), ask("pt", NAN, 25, "h."),
        ask("pt", 1, NAN, "h."), ask("px", 221, 0.5, "h."), ask("px", 1, 1.01, "h."),
        ask("tx", 374, 0, "h."), ask("ph", 1, 9000, "t."), ask("ph", 1, NAN, "t."),
        ask("ps", 1, -1, "t."), ask("pv", 1, 0.9e-3, "t."), ask("tv", 25, 0.5e-3, "p."),
        ask("tv", 25, INFINITY, "p."), ask("hs", 3000, 7, "t."), ask("pt", 1, 25, "h,g.")}) {
    EXPECT_THAT(reply.message, testing::StartsWith("Error in IF97: "));
    EXPECT_THAT(reply.values, Each(untouched));
  }
}

}  // namespace

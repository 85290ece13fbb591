/*
 * Checks vudeze_ from the outside: an input pair routine, its two values and a list of property
 * names go in, numbers and complaints come out. Nearly all calls go through request, which presets
 * the answers with a marker and captures standard error, so that a test sees both what was written
 * and what was left alone. The pair routine decides the region, and always forces one where a test
 * needs it. Expected values come from the region functions, called directly, or from the two ends
 * of the wet range.
 */
#include <array>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "brevan/steam/calls.hpp"
#include "brevan/steam/round_trip.hpp"
#include "common/allocations.hpp"
#include "common/output.hpp"

namespace steam_test {
namespace {

using Vudeze = Steam;

using testing::ElementsAre;

// Marks an answer that was not written. Zero would not do, since the CP of a wet state is answered
// with 0.
constexpr double untouched = -1;

struct Reply {
  std::vector<double> y;
  std::string complaints;  ///< standard error
};

Reply request(pws_input_pair* pair, double x1, double x2, std::string_view list, std::size_t size) {
  Reply reply = {std::vector(size, untouched), ""};
  reply.complaints =
      test::stderr_of([&] { vudeze_(pair, &x1, &x2, list.data(), reply.y.data(), list.size()); });
  return reply;
}

std::string illegal_name(const std::string& name) {
  return " *** VUDEZE-ERROR: illegal dependend property: " + name + " ***\n";
}

std::string illegal_region(const std::string& code) {
  return " *** VUDEZE-ERROR: illegal region calculated: IREG =            " + code + " ***\n";
}

/// A host's own input pair, which hands its values through.
template <int32_t region>
int32_t always(double*, double*, const double* eps) {
  EXPECT_EQ(*eps, 1e-8);
  return region;
}

TEST_F(Vudeze, GivesEveryPropertyOfASinglePhase) {
  // `y` holds P, v, h, s, x and cp in that order, while the list asks in another, so an answer in
  // the wrong slot shows. TC and DV are computed from v and T.
  const auto expect = [](pws_input_pair* pair, double first, double T, std::array<double, 6> y) {
    const auto [P, v, h, s, x, cp] = y;
    EXPECT_THAT(
        request(pair, first, T, "TC,DV,CP,X,S,H,V,T,P.", 9).y,
        ElementsAre(0.001 * call(pws_cj_, v, T), call(pws_ci_, v, T), cp, x, s, h, v, T, P));
  };
  const auto in = [](double first, double T) {
    return [=](pws_function* f) { return call(f, first, T); };
  };
  const auto r1 = in(1, 20), r2 = in(1, 200), r3 = in(0.005, 400), r4 = in(0.0018, 360);
  expect(pwsrpt_, 1, 20, {1, r1(pws_c1_), r1(pws_d1_), r1(pws_e1_), 0, r1(pws_h1_)});
  expect(pwsrpt_, 1, 200, {1, r2(pws_c2_), r2(pws_d2_), r2(pws_e2_), 1, r2(pws_h2_)});
  // The region 3 functions take v and T, so the pair routine must hand 0.005 and 400 through as
  // volume and temperature.
  expect(always<PWS_DENSE_VAPOUR>, 0.005, 400,
         {r3(pws_a3_), 0.005, r3(pws_d3_), r3(pws_e3_), 1, r3(pws_h3_)});
  expect(always<PWS_DENSE_LIQUID>, 0.0018, 360,
         {r4(pws_a3_), 0.0018, r4(pws_d3_), r4(pws_e3_), 0, r4(pws_h3_)});
}

TEST_F(Vudeze, MixesTheSaturatedPhases) {
  EXPECT_THAT(request(pwsrtx_, 100, 0.5, "T,P,V,H,S,X", 6).y,
              ElementsAre(100, RoundsTo("1.013253"), RoundsTo("0.8370203"), RoundsTo("1547.537"),
                          RoundsTo("4.331125"), 0.5));
  const State liquid = state_of(pwsrtx_, 360, 0), vapour = state_of(pwsrtx_, 360, 1);
  const State wet = state_of(pwsrtx_, 360, 0.25);
  EXPECT_EQ(wet.P, call(pws_pt_, 360));
  for (const char y : {'v', 'h', 's'})
    EXPECT_DOUBLE_EQ(wet[y], 0.75 * liquid[y] + 0.25 * vapour[y]);
}

TEST_F(Vudeze, AWetStateHasNoHeatCapacityOrTransportUnlessItIsAtAnEnd) {
  for (const double T : {100, 360}) {
    // x = 2e-6 lies just outside the 1e-6 within which a state counts as an end. CP, TC and DV
    // then become 0 and share one message, which follows the one for Q although CP is listed
    // first.
    const Reply wet = request(pwsrtx_, T, 2e-6, "CP,Q,TC,DV", 4);
    EXPECT_THAT(wet.y, ElementsAre(0, untouched, 0, 0));
    EXPECT_EQ(wet.complaints,
              illegal_name("Q   ") +
                  " *** VUDEZE-ERROR: CP, DV, TC cannot be calculated in wet region ***\n");
    // At 1e-6 from an end, x itself is answered as exactly 0 or 1, and CP has a value again.
    EXPECT_THAT(request(pwsrtx_, T, 1e-6, "X,CP", 2).y, ElementsAre(0, testing::Gt(1)));
    EXPECT_THAT(request(pwsrtx_, T, 0.999999, "X,CP", 2).y, ElementsAre(1, testing::Gt(1)));
  }
}

// Above 350 °C both phases lie in region 3. The last volume that it prepares is the liquid's, and X
// prepares none of its own.
TEST_F(Vudeze, SearchesTheSaturatedVapourBeforeTheLiquid) {
  const double liquid = state_of(pwsrtx_, 360, 0).v, vapour = state_of(pwsrtx_, 360, 1).v;
  EXPECT_THAT(request(pwsrtx_, 360, 0.5, "X", 1).y, ElementsAre(0.5));
  EXPECT_THAT(pws_cu_[2], Within(1e-4, liquid));
  EXPECT_GT(vapour, 2 * liquid);
}

// At 0.01 °C the vapour takes 200,000 times the room of the liquid: a volume 5 to 30 % above the
// liquid's is wet with x below 1e-6, and the saturated liquid would not have it. Where an end moves
// the given volume by less than 1e-6, the state is that end.
TEST_F(Vudeze, KeepsAGivenVolumeThatAnEndOfTheWetStateLacks) {
  const double Ps = call(pws_pt_, 0.01);
  for (const double v : {0.00105, 0.0011, 0.0012, 0.0013}) {
    for (const auto& [pair, first] :
         {std::pair<pws_input_pair*, double>{pwsrtv_, 0.01}, {pwsrpv_, Ps}}) {
      const std::vector<double> y = request(pair, first, v, "V,X", 2).y;
      EXPECT_NEAR(y[0], v, 1e-9) << v;
      // With 0.001 for the liquid and about 200 for the vapour, v = 0.0011 gives x = 0.0001 / 200
      // = 5e-7, which is small but must not become 0.
      EXPECT_GT(y[1], 0) << v;
    }
  }
  const double liquid = state_of(pwsrtx_, 300, 0).v;
  // Moving the volume by 1e-8 is within the 1e-6 allowed, so the answer is the liquid's own volume
  // and not the given one.
  EXPECT_THAT(request(pwsrtv_, 300, liquid + 1e-8, "V,X", 2).y, ElementsAre(liquid, 0));
}

TEST_F(Vudeze, ReadsItsList) {
  struct Case {
    std::string_view list;
    std::vector<double> y;
    std::string complaints;
  };
  const Case cases[] = {{"P,T", {1, 20}, ""},
                        {"P T", {1, untouched}, ""},
                        {"P.,T", {1, untouched}, ""},
                        {std::string_view("PT", 1), {1}, ""},
                        {"T,Q,P.", {20, untouched, 1}, illegal_name("Q   ")},
                        {"DENS,P", {untouched, 1}, illegal_name("DENS")},
                        {"DENSITY,P", {untouched, untouched}, illegal_name("DENS")},
                        {"p", {untouched}, illegal_name("p   ")},
                        {",P", {untouched, 1}, illegal_name("    ")},
                        {".P", {untouched, untouched}, illegal_name("    ")},
                        {"P,", {1}, illegal_name("    ")},
                        {"", {}, illegal_name("    ")}};
  for (const Case& c : cases) {
    const Reply reply = request(pwsrpt_, 1, 20, c.list, c.y.size());
    EXPECT_EQ(reply.y, c.y) << c.list;
    EXPECT_EQ(reply.complaints, c.complaints) << c.list;
  }
  EXPECT_EQ(pwserr_.nerr, 0);
}

TEST_F(Vudeze, WithoutAStateItOnlyComplains) {
  const auto expect_none = [](pws_input_pair* pair, double x1, double x2, const char* code) {
    // Q is illegal too, yet no complaint about it appears: without a region the list is not worked
    // through.
    const Reply reply = request(pair, x1, x2, "H,Q", 2);
    EXPECT_THAT(reply.y, ElementsAre(untouched, untouched));
    EXPECT_EQ(reply.complaints, illegal_region(code));
  };
  expect_none(pwsrtx_, 380, 0.5, "7");
  expect_none(always<0>, 1, 20, "0");
  expect_none(pwsrth_, 100, std::numeric_limits<double>::infinity(), "7");
  silence_reports();
  EXPECT_EQ(
      test::stdout_of([&] { expect_none(pwsrth_, 360, 100, "7"); }),
      "  SUB-REGION CAN NOT BE CALCULATED IN THIS STATE  T= 3.600000000D+02 H= 1.000000000D+02\n");
  expect_none(pwsrpt_, NAN, 20, "7");
}

TEST_F(Vudeze, ComplainsOfAMissingArgumentAndUsesNone) {
  const std::string missing = " *** VUDEZE-ERROR: an argument is missing ***\n";
  const double P = 1, T = 20;
  double y = untouched;
  EXPECT_EQ(test::stderr_of([&] { vudeze_(nullptr, &P, &T, "H", &y, 1); }), missing);
  EXPECT_EQ(test::stderr_of([&] { vudeze_(pwsrpt_, &P, &T, nullptr, &y, 1); }), missing);
  EXPECT_EQ(test::stderr_of([&] { vudeze_(pwsrpt_, &P, &T, "H", nullptr, 1); }), missing);
  EXPECT_EQ(y, untouched);
}

TEST_F(Vudeze, ReportsAWetStateAboveTheCriticalPoint) {
  EXPECT_THAT(test::stdout_of([] {
                // The routine claims a wet state at 380 °C, where there is no saturation. P
                // becomes 0, and the message goes to standard output instead of standard error.
                EXPECT_THAT(request(always<PWS_DENSE_WET>, 0.5, 380, "P", 1).y, ElementsAre(0));
              }),
              testing::StartsWith(" *** VUDEZE-ERROR: Out of range, T=  3.80000000D+02 ***\n"));
}

TEST_F(Vudeze, AllocatesNothing) {
  silence_reports();
  Sampler sampler;
  for (const Zone& zone : zones) {
    const State state = sampler.next(zone);
    for (const Pair& pair : pairs) {
      // Picking the two values from the state is counted along with the call, so neither may
      // allocate.
      const auto ask_for_state = [&] {
        state_of(pair.routine, state[pair.name[0]], state[pair.name[1]]);
      };
      lines_of([&] { EXPECT_EQ(test::allocations_during(ask_for_state), 0) << pair.name; });
    }
  }
}

}  // namespace
}  // namespace steam_test

/*
 * Checks phase equilibria by what holds at the answer: equal fugacities in both phases, a merging
 * pair of roots, routines that undo each other, and searches repeated step by step. The residual
 * functions get the sought temperature or pressure as their argument and read the other values
 * from global blocks such as lnfivars, detjvars and dewpvars. A test therefore fills the block
 * first or relies on what the preceding search left there, which makes the order of calls matter.
 * The last tests feed impossible numbers and compositions to tables of routines and expect an
 * error code.
 */
#include <array>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "velquor/checks.hpp"
#include "velquor/eos/caloric.hpp"
#include "velquor/eos/component.hpp"
#include "velquor/eos/cubic.hpp"
#include "velquor/eos/fugacity.hpp"
#include "velquor/equilibrium/boundary_pressure.hpp"
#include "velquor/equilibrium/boundary_temperature.hpp"
#include "velquor/equilibrium/flash.hpp"
#include "velquor/equilibrium/saturation_pressure.hpp"
#include "velquor/equilibrium/saturation_temperature.hpp"
#include "velquor/equilibrium/spinodal.hpp"
#include "velquor/interface/phase_routines.hpp"
#include "velquor/numerics/brent.hpp"
#include "velquor/numerics/roots.hpp"

namespace velquor {
namespace {

namespace host = test::velquor;
using host::close_to;

/// The outputs of a routine of one component and one number; 7 where it writes no value.
Result call(decltype(calc_psat) routine, double argument, Component i = 1) {
  Result result{7};
  routine(i, argument, result.value, result.error);
  return result;
}

TEST(Saturation, EndsAtTheLimitsOfTheComponent) {
  host::use("propane");
  const double Tc = fluid.TC[1], Pc = fluid.PC[1];
  // The limits are answers in themselves and give back the stored constants to the last bit, while
  // 1e-9 above the critical temperature is already refused.
  EXPECT_EQ(call(calc_psat, Tc).value, Pc);
  EXPECT_EQ(call(calc_tsat, Pc).value, Tc);
  EXPECT_EQ(call(calc_tsat, fluid.PMIN).value, fluid.TMIN[1]);
  EXPECT_THAT(call(calc_psat, Tc + 1e-9), testing::FieldsAre(7, Error::psat_supercritical));
  EXPECT_THAT(call(calc_psat, 169), testing::FieldsAre(7, Error::psat_t_too_low));
  EXPECT_THAT(call(calc_tsat, Pc + 1), testing::FieldsAre(7, Error::tsat_supercritical));
  EXPECT_EQ(call(calc_tsat, 0.5 * fluid.PMIN).error, Error::newton_not_converged);
}

TEST(Saturation, HoldsForANegativeAcentricFactor) {
  fluids::Fluid helium_like = *fluids::find("propane");
  helium_like.components[0].omega = -0.39;
  host::use(helium_like);
  // Runs through 300 temperatures, 0.700 to 0.999 of the critical one. The bound lies midway
  // between two steps, so the rounding that the sum gathers cannot add or drop the last one.
  for (double Tr = 0.7; Tr < 0.9995; Tr += 0.001) {
    Error ierr;
    const double P = call(calc_psat, Tr * fluid.TC[1]).value;
    ASSERT_LT(P, fluid.PC[1]) << Tr;
    // deltalnfi reads the temperature and range that calc_psat has just left in lnfivars.
    ASSERT_NEAR(deltalnfi(P, ierr), 0, 1e-10) << Tr;
  }
  Error ierr;
  EXPECT_EQ(deltalnfi(fluid.PC[1], ierr), 1e6);
}

TEST(Saturation, OutsideItsBracketIsTheLowestPressureOrOnlyAStartValue) {
  host::use("water");
  // Here calc_psat_noavg finds no sign change and says so with 0 and an error; calc_psat gives
  // PMIN for the same temperature and reports success.
  EXPECT_THAT(call(calc_psat, 273.16000001), testing::FieldsAre(fluid.PMIN, Error::none));
  EXPECT_THAT(call(calc_psat_noavg, 273.16000001), testing::FieldsAre(0, Error::not_bracketed));

  host::use("methanol_water");
  const Result below_tmin = call(calc_psat, 260, 2);
  EXPECT_EQ(below_tmin.error, Error::none);
  // Success does not mean a saturation pressure here: the value is just the middle of the range
  // that the search left in lnfivars, so the block has to be read after the call.
  EXPECT_EQ(below_tmin.value, (block::lnfivars.PUPPER + block::lnfivars.PLOWER) / 2);

  // Nor is a temperature found on it an answer.
  host::use("co2_propane");
  EXPECT_THAT(call(calc_tsat, 3e5), testing::FieldsAre(7, Error::not_bracketed));
  const double above = call(calc_tsat, 1e6).value;
  host::use("carbon_dioxide");
  EXPECT_EQ(call(calc_tsat, 1e6).value, above);
}

// A search for the saturation pressure leaves in aabb the cubic of the last pressure it tried, as
// if it had noted each one there in turn: so does the same search with `deltalnfi`, which solves
// one pressure at a time and notes each cubic. On the quartic's range and the scanned one, and
// without a sign change.
TEST(Saturation, LeavesTheCubicOfItsLastPressureInTheBlock) {
  const std::pair<const char*, double> isotherms[] = {{"propane", 200},
                                                      {"propane", 300},
                                                      {"propane", 350},
                                                      {"propane", 365},
                                                      {"water", 273.16000001}};
  for (const auto& [name, T] : isotherms) {
    host::use(name);
    // Overwritten before both searches, so what is read afterwards stems from that search and not
    // from an earlier one.
    block::aabb = {-1, -1};
    const Result P = call(calc_psat_noavg, T);
    const ReducedParameters left = block::aabb;

    block::aabb = {-1, -1};
    Error ierr = Error::none;
    // Must follow calc_psat_noavg, whose range it takes from lnfivars. The same range and end test
    // must lead through the same pressures, hence the exact equality below.
    const double again =
        brent([](double p, Error& e) { return deltalnfi(p, e); }, block::lnfivars.PUPPER,
              block::lnfivars.PLOWER, 0, EndTest::below_tolerance, ierr);
    EXPECT_EQ(again, P.value) << name << " " << T;
    EXPECT_EQ(ierr, P.error) << name << " " << T;
    EXPECT_EQ(block::aabb.AA, left.AA) << name << " " << T;
    EXPECT_EQ(block::aabb.BB, left.BB) << name << " " << T;
  }
}

TEST(Saturation, FollowsClapeyronAndAnotherKappa) {
  host::use("propane");
  const host::State liquid = host::solve(host::pq, 1e6, 0), vapour = host::solve(host::pq, 1e6, 1);
  double f, df;
  functsat(liquid.T, f, df);
  EXPECT_NEAR(f, 0, 1e-6);
  // Clapeyron: along the saturation line dP/dT is the entropy of vaporisation over the change of
  // volume. f is near zero because the temperature is already that of saturation.
  EXPECT_THAT(df, close_to((vapour.s - liquid.s) / (vapour.v - liquid.v), 1e-8));

  double P;
  Error ierr = Error::bad_input;
  // calc_psat2 also stores the given kappa1 in the fluid, where deltalnfi picks it up below. The
  // pressure moves by more than 1 % from 1e6, which shows that the new value was used.
  calc_psat2(0.2, liquid.T, P, ierr);
  EXPECT_EQ(ierr, Error::none);
  EXPECT_EQ(fluid.K1[1], 0.2);
  EXPECT_GT(P, 1.01e6);
  EXPECT_NEAR(deltalnfi(P, ierr), 0, 1e-10);  // the liquid and the vapour of that kappa1
  fluids::Fluid other = *fluids::find("propane");
  other.components[0].kappa1 = 0.2;
  host::use(other);
  EXPECT_THAT(host::solve(host::tq, liquid.T, 0).P, close_to(P, 1e-9));
}

TEST(Spinodal, IsWhereTwoRootsMerge) {
  host::use("propane");
  const auto range_at = [](double T) {
    const auto [a, b] = component_parameters(1, T);
    PressureRange range;
    calc_prange(fluid.PC[1], fluid.TC[1], fluid.PSATTMIN[1], fluid.TMIN[1], a, b, fluid.W1[1],
                fluid.W2[1], T, range.upper, range.lower, range.error);
    // detj takes its isotherm from this block, so range_at has to run before changes_near at the
    // same temperature.
    block::detjvars = {T, a, b};
    return range;
  };
  Error ierr;
  const auto changes_near = [&](double P, double margin) {
    return (detj(P - margin, ierr) > 0) != (detj(P + margin, ierr) > 0);
  };
  EXPECT_TRUE(changes_near(range_at(200).upper, 0.01));
  EXPECT_TRUE(changes_near(range_at(300).upper, 0.01));
  const PressureRange scanned = range_at(360);
  EXPECT_TRUE(changes_near(scanned.upper, 5e3) && changes_near(scanned.lower, 5e3));
  EXPECT_GT(scanned.upper, scanned.lower + 1e5);
  EXPECT_EQ(range_at(300).lower, fluid.PSATTMIN[1]);
  EXPECT_EQ(range_at(fluid.TC[1]).error, Error::too_few_sign_changes);
}

// The scan between the two lines asks for the discriminant two steps at a time. It finds what the
// exported routines find one step after the other, to the last bit.
TEST(Spinodal, TheScanFindsWhatTheRoutinesFindStepByStep) {
  const std::pair<const char*, double> cases[] = {{"propane", 0.92},  {"propane", 0.95},
                                                  {"propane", 0.999}, {"propane", 0.99999},
                                                  {"water", 0.95},    {"methanol", 0.97}};
  for (const auto& [name, Tr] : cases) {
    host::use(name);
    const double T = Tr * fluid.TC[1];
    const auto [a, b] = component_parameters(1, T);
    PressureRange range;
    calc_prange(fluid.PC[1], fluid.TC[1], fluid.PSATTMIN[1], fluid.TMIN[1], a, b, fluid.W1[1],
                fluid.W2[1], T, range.upper, range.lower, range.error);
    ASSERT_EQ(range.error, Error::none) << name << " " << Tr;

    const auto line = [&](double slope) {
      // A line through the critical point in reduced terms: a slope of 5 at T / TC = 0.95 gives 1
      // - 5 + 4.75 = 0.75 of PC.
      return fluid.PC[1] * (1 - slope + slope * (T / fluid.TC[1]));
    };
    block::detjvars = {T, a, b};
    double lo[2], hi[2];
    Error ierr = Error::none;
    // Asks for two intervals among 200 steps. The first one encloses the lower limit, the second
    // the upper, and bracket2 narrows both with the same tolerance.
    findintervals(detj, line(fluid.W1[1]), line(fluid.W2[1]), 200, lo, hi, 2, ierr);
    ASSERT_EQ(ierr, Error::none) << name << " " << Tr;
    EXPECT_EQ(range.lower, bracket2(detj, lo[0], hi[0], 1e-6, ierr)) << name << " " << Tr;
    EXPECT_EQ(range.upper, bracket2(detj, lo[1], hi[1], 1e-6, ierr)) << name << " " << Tr;
  }
}

void expect_equal_fugacities(double T, double P, const Composition& x, const Composition& y) {
  PerComponent liquid, vapour;
  Error ierr;
  calc_fimix(x, P, T, Phase::liquid, liquid, ierr);
  calc_fimix(y, P, T, Phase::vapour, vapour, ierr);
  EXPECT_NEAR(sum(x), 1, 1e-6);
  EXPECT_NEAR(sum(y), 1, 1e-6);
  // x = y would satisfy the equality of fugacities trivially wherever both phases get the same
  // volume root, so the compositions have to differ; component 1 is taken to be the more volatile.
  EXPECT_GT(y[1], x[1] + 0.01);
  // P is common to both phases and drops out, so x phi is compared in place of fugacities.
  for (const Component i : components())
    EXPECT_THAT(x[i] * liquid[i], close_to(y[i] * vapour[i], 1e-5));
}

/// The outputs of a bubble or dew routine for the whole fluid.
struct Point {
  Composition w{};
  double value = 0;
  Error error = Error::none;

  // Keeps w and value between calls, so a second routine starts from what the first one wrote;
  // returning the Point lets a start and its substitution be chained in one expression.
  Point& run(decltype(calc_bubblep) routine, double given) {
    routine(given, fluid.X, w, value, error);
    return *this;
  }
};

TEST(Envelope, BubblePointDewPointAndFlashAreEquilibria) {
  for (const std::string_view name : fluids::mixture_names()) {
    host::use(name);
    SCOPED_TRACE(name);
    const double T = std::lerp(fluid.TMIN_MIX, fluid.TCMIX, 0.4);
    const Point bubble = Point().run(calc_bubblep, T), dew = Point().run(calc_dewp, T);
    // At the bubble point the liquid has the overall composition and w is the vapour; at the dew
    // point it is the other way round.
    expect_equal_fugacities(T, bubble.value, fluid.X, bubble.w);
    expect_equal_fugacities(T, dew.value, dew.w, fluid.X);
    EXPECT_NEAR(Point().run(calc_bubblet, bubble.value).value, T, 1e-4);
    EXPECT_NEAR(Point().run(calc_dewt, dew.value).value, T, 1e-4);

    const double P = (bubble.value + dew.value) / 2;
    Composition x, y;
    double beta;
    Error ierr;
    calc_flash(T, P, bubble.value, dew.value, y, x, beta, ierr);
    EXPECT_EQ(ierr, Error::none);
    expect_equal_fugacities(T, P, x, y);
    // Lever rule: beta is the share of vapour, so the two phases weighted by it must add up to the
    // overall composition.
    EXPECT_NEAR((1 - beta) * x[1] + beta * y[1], fluid.X[1], 1e-12);
  }
}

TEST(Envelope, ItsStepsMakeTheWhole) {
  host::use("propane_pentane");
  const auto check = [](auto whole, auto start, auto substitute, double given) {
    Point steps = Point().run(start, given);
    EXPECT_NEAR(sum(steps.w), 1, 1e-6);
    // Exact, not near: where the first attempt succeeds, the whole routine must return what its
    // two steps give when called by hand.
    EXPECT_EQ(steps.run(substitute, given).value, Point().run(whole, given).value);
    EXPECT_EQ(steps.error, Error::none);
  };
  for (const double T : {300, 380}) {  // below and above the critical point of propane
    check(calc_bubblep, init_bubblep, coss_bubblep, T);
    check(calc_dewp, init_dewp, coss_dewp, T);
  }
  check(calc_bubblet, init_bubblet, coss_bubblet, 5e5);
  check(calc_bubblet, init_bubblet, coss_bubblet, 2.8e6);  // above 0.8 PC of pentane
  check(calc_dewt, init_dewt, coss_dewt, 5e5);
}

TEST(Envelope, TheMarchReachesWhatTheFirstAttemptMisses) {
  host::use("methanol_water");
  const double T = 0.99 * fluid.TCMIX;
  // This close to the critical temperature, start and substitution alone fail, so a success below
  // has to come from the further search in calc_bubblep.
  EXPECT_TRUE(failed(Point().run(init_bubblep, T).run(coss_bubblep, T).error));
  const Point bubble = Point().run(calc_bubblep, T);
  EXPECT_EQ(bubble.error, Error::none);
  expect_equal_fugacities(T, bubble.value, fluid.X, bubble.w);
}

TEST(Envelope, ABubbleTemperatureDoesNotEndOnTheBlindStep) {
  host::use("methanol_water_van_laar");
  // Zero at the pressure whose start temperature from init_bubblet is already the bubble
  // temperature: the pressure computed at that temperature then equals P.
  const auto start_error = [](const double& P, Error& ierr) {
    const Point start = Point().run(init_bubblet, P);
    ierr = start.error;
    return host::solve(host::tq, start.value, 0).P - P;
  };
  Error ierr;
  const double P = bracket2(start_error, 3e4, 6e4, 1e-3, ierr);  // where the start is the answer
  const double T = Point().run(init_bubblet, P).value;
  EXPECT_NEAR(Point().run(calc_bubblet, P).value, T, 1e-4);
  // Even from an exact start coss_bubblet ends 0.1 away from it, while calc_bubblet comes back to
  // within 1e-4 of T.
  EXPECT_NEAR(std::abs(Point().run(init_bubblet, P).run(coss_bubblet, P).value - T), 0.1, 1e-9);
}

TEST(Envelope, GivesUpNearTheCriticalPoint) {
  host::use("propane_pentane");
  EXPECT_EQ(Point().run(calc_bubblep, 420).error, Error::bubble_p_trivial);
  EXPECT_EQ(Point().run(calc_dewp, 420).error, Error::dew_p_trivial);
  EXPECT_EQ(Point().run(calc_bubblet, 4.2e6).error, Error::bubble_t_trivial);
  EXPECT_EQ(Point().run(calc_dewt, 4e6).error, Error::dew_t_trivial);
  EXPECT_EQ(Point().run(calc_dewp, fluid.TCMIX).value, fluid.PCMIX);
  EXPECT_EQ(Point().run(calc_dewt, fluid.PCMIX).value, fluid.TCMIX);

  // No march can arrive at these.
  EXPECT_FALSE(host::solve(host::tp, 432.38999999999993, 1e5).solved());
  EXPECT_TRUE(failed(Point().run(calc_dewp, 500).error));
  // The target of 6e6 now lies far above the critical pressure in the block. The call must end
  // with an error and not search on; the altered block lasts until the next host::use.
  fluid.PCMIX = 1e5;
  EXPECT_TRUE(failed(Point().run(calc_bubblet, 6e6).error));
}

TEST(Envelope, TheDewTemperatureByBrentIsTheSame) {
  host::use("propane_pentane");
  Composition vapour = fluid.X;
  double T = 7;
  Error ierr;
  calc_dewt_brent(2 * fluid.PCMIX, fluid.X, fluid.X, vapour, T, ierr);
  EXPECT_EQ(ierr, Error::tsat_supercritical);
  EXPECT_EQ(T, 7);
  calc_dewt_brent(2e5, fluid.X, fluid.X, vapour, T, ierr);
  EXPECT_NEAR(T, Point().run(calc_dewt, 2e5).value, 1e-4);
  // The dew liquid is taken from the block in which the search left it.
  expect_equal_fugacities(T, 2e5, block::dewpvars.XDEW, vapour);
}

/// Each equilibrium routine that a host can call, with one temperature or pressure replaced.
std::vector<std::pair<std::string, std::function<Error(double)>>> routines_given(double T,
                                                                                 double P) {
  // a and b are computed once, for the good T and the fluid loaded now, and copied into the
  // entries that need them. The table outlives this function, so its entries capture by value.
  const auto a_b = component_parameters(1, T);
  using Routine = std::function<Error(double)>;
  std::vector<std::pair<std::string, Routine>> routines;
  const auto add = [&](std::string name, Routine routine) {
    routines.emplace_back(std::move(name), std::move(routine));
  };
  const auto component = [&](std::string name, decltype(calc_psat) routine) {
    add(name, [=](double x) {
      double out = 7;
      // Starts at none, so a routine that neither refuses x nor writes a code counts as a success
      // and is caught by the test.
      Error e = Error::none;
      routine(1, x, out, e);
      return e;
    });
  };
  component("calc_psat T", calc_psat);
  component("calc_psat_noavg T", calc_psat_noavg);
  component("calc_tsat P", calc_tsat);
  add("calc_psat2 T", [](double x) {
    double out;
    Error e = Error::none;
    // Passing the kappa1 the fluid already has matters, as calc_psat2 stores it: another value
    // would change the fluid for the entries that follow.
    calc_psat2(fluid.K1[1], x, out, e);
    return e;
  });
  add("calc_prange T", [=](double x) {
    double upper, lower;
    Error e = Error::none;
    calc_prange(fluid.PC[1], fluid.TC[1], fluid.PSATTMIN[1], fluid.TMIN[1], a_b.a, a_b.b,
                fluid.W1[1], fluid.W2[1], x, upper, lower, e);
    return e;
  });
  add("detj P", [=](double x) {
    block::detjvars = {T, a_b.a, a_b.b};
    Error e = Error::none;
    detj(x, e);
    return e;
  });
  add("deltalnfi P", [=](double x) {
    // Refilled at each call because the searches in other entries write to the same block. The
    // order is temperature, upper and lower pressure, component.
    block::lnfivars = {T, 2 * P, P / 2, 1};
    Error e = Error::none;
    deltalnfi(x, e);
    return e;
  });
  add("deltapsat T", [=](double x) {
    block::psatvars = {P, 1};
    Error e = Error::none;
    deltapsat(x, e);
    return e;
  });
  for (const Phase phase : {Phase::liquid, Phase::vapour}) {
    const std::string name = phase == Phase::liquid ? " liquid" : " vapour";
    add("lnfi P" + name, [=](double x) {
      double v;
      Error e = Error::none;
      lnfi(1, x, T, phase, v, e);
      return e;
    });
    add("lnfi T" + name, [=](double x) {
      double v;
      Error e = Error::none;
      lnfi(1, P, x, phase, v, e);
      return e;
    });
    add("calc_fimix P" + name, [=](double x) {
      PerComponent phi;
      Error e = Error::none;
      calc_fimix(fluid.X, x, T, phase, phi, e);
      return e;
    });
    add("calc_fimix T" + name, [=](double x) {
      PerComponent phi;
      Error e = Error::none;
      calc_fimix(fluid.X, P, x, phase, phi, e);
      return e;
    });
  }
  // A pure fluid's table ends here with 16 entries; the boundary routines and the flash add 22 for
  // a mixture.
  if (is_pure()) return routines;

  using Boundary = decltype(calc_bubblep);
  // A boundary routine at `given`, searching from `start`.
  const auto boundary = [](Boundary* routine, double given, double start) {
    Composition w = fluid.X;
    double out = start;
    Error e = Error::none;
    routine(given, fluid.X, w, out, e);
    return e;
  };
  const std::pair<std::string, Boundary*> by_temperature[] = {
      {"calc_bubblep", calc_bubblep}, {"init_bubblep", init_bubblep},
      {"coss_bubblep", coss_bubblep}, {"calc_dewp", calc_dewp},
      {"init_dewp", init_dewp},       {"coss_dewp", coss_dewp}};
  for (const auto& [name, routine] : by_temperature) {
    add(name + " T", [=](double x) { return boundary(routine, x, P); });
  }
  // Places 2 and 5 are the coss routines, which read `out` as a starting pressure, so that guess
  // is replaced too while T stays good.
  for (const auto& [name, routine] : {by_temperature[2], by_temperature[5]}) {
    add(name + " start P", [=](double x) { return boundary(routine, T, x); });
  }
  const std::pair<std::string, Boundary*> by_pressure[] = {
      {"calc_bubblet", calc_bubblet}, {"init_bubblet", init_bubblet},
      {"coss_bubblet", coss_bubblet}, {"calc_dewt", calc_dewt},
      {"init_dewt", init_dewt},       {"coss_dewt", coss_dewt}};
  for (const auto& [name, routine] : by_pressure) {
    add(name + " P", [=](double x) { return boundary(routine, x, T); });
  }
  for (const auto& [name, routine] : {by_pressure[2], by_pressure[5]}) {
    add(name + " start T", [=](double x) { return boundary(routine, P, x); });
  }
  add("calc_dewt_brent P", [](double x) {
    Composition w = fluid.X;
    double out = 7;
    Error e = Error::none;
    calc_dewt_brent(x, fluid.X, fluid.X, w, out, e);
    return e;
  });
  add("deltadewp T", [=](double x) {
    block::dewpvars = {P, fluid.X, fluid.X};
    Error e = Error::none;
    deltadewp(x, e);
    return e;
  });
  const auto flash = [](std::string name, std::function<void(double, double(&)[4])> place) {
    return std::pair{name, [=](double x) {
                       // A plausible state with P between the dew and bubble pressures; place then
                       // overwrites one of the four and leaves the others good.
                       double given[4] = {400, 1e6, 1.2e6, 0.8e6};  // T, P, Pb, Pd
                       place(x, given);
                       Composition liquid, vapour;
                       double beta;
                       Error e = Error::none;
                       calc_flash(given[0], given[1], given[2], given[3], vapour, liquid, beta, e);
                       return e;
                     }};
  };
  for (int k = 0; k < 4; ++k) {
    // Indexing the literal names the entry after the replaced number: k = 2 gives "calc_flash b"
    // and spoils the bubble pressure.
    routines.push_back(flash("calc_flash " + std::string(1, "TPbd"[k]),
                             [k](double x, double(&given)[4]) { given[k] = x; }));
  }
  return routines;
}

TEST(Equilibrium, NoResidualSucceedsWithATemperatureOrPressureInItsBlockThatIsNotAPositiveNumber) {
  host::use("propane_pentane");
  const auto [a, b] = component_parameters(1, 300);
  for (const double x : {double(NAN), double(INFINITY), -double(INFINITY), 0.0, -1.0}) {
    Error ierr = Error::none;
    block::detjvars = {x, a, b};
    detj(1e5, ierr);
    EXPECT_TRUE(failed(std::exchange(ierr, Error::none))) << x;
    block::lnfivars = {x, 1e6, 1e4, 1};
    deltalnfi(1e5, ierr);
    EXPECT_TRUE(failed(std::exchange(ierr, Error::none))) << x;
    block::psatvars = {x, 1};
    deltapsat(300, ierr);
    EXPECT_TRUE(failed(std::exchange(ierr, Error::none))) << x;
    block::dewpvars = {x, fluid.X, fluid.X};
    deltadewp(300, ierr);
    EXPECT_TRUE(failed(std::exchange(ierr, Error::none))) << x;
  }
}

TEST(Equilibrium, NoRoutineSucceedsWithATemperatureOrPressureThatIsNotAPositiveNumber) {
  for (const char* name : {"propane", "propane_pentane"}) {
    host::use(name);
    // Built after host::use, since the entries depend on the loaded fluid: 16 entries for propane
    // and 38 for the mixture, each tried with five numbers.
    for (const auto& [routine, call] : routines_given(300, 5e5)) {
      for (const double x : {double(NAN), double(INFINITY), -double(INFINITY), 0.0, -1.0}) {
        EXPECT_TRUE(failed(call(x))) << name << " " << routine << " " << x;
      }
    }
  }
}

// A composition that a host hands over has its fractions in [0, 1]; one that an iteration starts
// from is finite and not negative.
TEST(Equilibrium, NoRoutineSucceedsWithACompositionThatIsNone) {
  host::use("propane_pentane");
  // Two of these sum to one, so testing the sum alone would let them through.
  const std::vector<std::array<double, 2>> nones = {
      {NAN, 0.5}, {-0.5, 1.5}, {1.5, -0.5}, {INFINITY, 0}};
  using Boundary = decltype(calc_bubblep);
  const std::pair<const char*, Boundary*> boundaries[] = {
      {"calc_bubblep", calc_bubblep}, {"init_bubblep", init_bubblep},
      {"coss_bubblep", coss_bubblep}, {"calc_dewp", calc_dewp},
      {"init_dewp", init_dewp},       {"coss_dewp", coss_dewp},
      {"calc_bubblet", calc_bubblet}, {"init_bubblet", init_bubblet},
      {"coss_bubblet", coss_bubblet}, {"calc_dewt", calc_dewt},
      {"init_dewt", init_dewt},       {"coss_dewt", coss_dewt}};
  for (const auto& none : nones) {
    Composition bad{{none[0], none[1]}};
    for (const auto& [name, routine] : boundaries) {
      // The last letter tells what is sought: after t the given number is a pressure and the
      // result a temperature, after p the reverse.
      const bool by_pressure = name[std::strlen(name) - 1] == 't';
      Composition w = fluid.X;
      double sought = by_pressure ? 300 : 5e5;
      Error ierr = Error::none;
      routine(by_pressure ? 5e5 : 300, bad, w, sought, ierr);
      EXPECT_EQ(ierr, Error::bad_input) << name << " " << none[0];
      // The coss routines read w on entry as their starting composition, so a bad one there has to
      // be refused too, even with a good fluid.X.
      if (std::string_view(name).starts_with("coss")) {
        w = bad;
        ierr = Error::none;
        routine(by_pressure ? 5e5 : 300, fluid.X, w, sought, ierr);
        EXPECT_EQ(ierr, Error::bad_input) << name << " start " << none[0];
      }
    }
    PerComponent phi;
    Error ierr = Error::none;
    calc_fimix(bad, 5e5, 300, Phase::liquid, phi, ierr);
    EXPECT_EQ(ierr, Error::bad_input) << none[0];
    double v = 0, h, s, u, cv, cp, d[6];
    ierr = Error::none;
    routines::calc_allpropsmix(300, 5e5, bad, Phase::liquid, v, h, s, u, cv, cp, d[0], d[1], d[2],
                               d[3], d[4], d[5], ierr);
    EXPECT_EQ(ierr, Error::bad_input) << none[0];
    ierr = Error::none;
    calc_hsumix(300, 5e5, 1e-2, 1, 1e-4, bad, h, s, u, ierr);
    EXPECT_EQ(ierr, Error::bad_input) << none[0];
    // calc_flash has no argument for the overall composition and takes it from the fluid. The good
    // one must be back before the next round, which uses fluid.X.
    const Composition whole = std::exchange(fluid.X, bad);  // as a host may write it
    double beta;
    Composition x, y;
    ierr = Error::none;
    calc_flash(300, 5e5, 6e5, 4e5, y, x, beta, ierr);
    fluid.X = whole;
    EXPECT_EQ(ierr, Error::bad_input) << none[0];
  }
  const auto [a, b] = component_parameters(1, 300);
  for (const block::Isotherm isotherm :
       {block::Isotherm{300, NAN, b}, block::Isotherm{300, a, INFINITY}}) {
    block::detjvars = isotherm;
    Error ierr = Error::none;
    // A refused residual returns 0, which a root search would take for a root; the error code is
    // what tells them apart.
    EXPECT_EQ(detj(1e5, ierr), 0);
    EXPECT_EQ(ierr, Error::bad_input);
  }
}

}  // namespace
}  // namespace velquor

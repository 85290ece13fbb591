/*
 * Loads fluid records into the shared `fluid` block through `host::use` or `fluids::set`, then
 * checks what the block holds, which code a refusal gives, and which fluid is left afterwards. A
 * refusal ends in one of two ways: the previous fluid still answers, or no fluid is left and a
 * solve gives VELQUOR_BAD_INPUT. Later tests call the fit of the interaction coefficients, the
 * critical point and the reference scales directly on the loaded block. That block is global and
 * outlives a test, so a test loads its own fluid before it solves or edits fields.
 */
#include <cstddef>
#include <cstring>
#include <functional>
#include <utility>

#include "velquor/checks.hpp"
#include "velquor/eos/component.hpp"
#include "velquor/eos/cubic.hpp"
#include "velquor/setup/kij_fit.hpp"
#include "velquor/setup/set_fluid.hpp"

namespace velquor {
namespace {

namespace host = test::velquor;
using host::close_to;
using Records = fluids::Fluid;

TEST(SetFluid, LaysTheBlockOutAsAHostReadsIt) {
  Records records = *fluids::find("co2_propane");
  // The fraction is there to be lost: CPFORM is a whole number, so 7.9 must arrive as 7 in
  // CPFORM[2], the one-based place of components[1].
  records.components[1].cp_form = 7.9;
  host::use(records);
  std::array<double, 683> reals;
  std::memcpy(reals.data(), &fluid, sizeof reals);
  // Places count doubles from 0, and tables run down their first index, ten to a column. TAU(1,1)
  // is thus at 130, TAU(2,1) at 130 + 1 = 131 and TAU(1,2) at 130 + 10 = 140. Values are in the
  // block's units: kelvin, pascal, and J/(kg K) for RS.
  const std::pair<int, double> expected[] = {{1, 0.7},                      // X(2)
                                             {10, 304.21},                  // TC(1)
                                             {21, 42.4953e5},               // PC(2)
                                             {70, 217},                     // TMIN(1)
                                             {121, 32.15e-9},               // CPD(2)
                                             {131, 200 / (1.98721 * 270)},  // TAU(2,1)
                                             {140, 450 / (1.98721 * 270)},  // TAU(1,2)
                                             {540, 35e5},                   // PBIN(1,2)
                                             {630, 8314 / 44.01},           // RS(1)
                                             {671, 1000 / 44.0709},         // MWINV
                                             {672, 298.15},                 // T0
                                             {676, 600},                    // TMAX_MIX
                                             {677, 217},                    // TMIN_MIX
                                             {681, 55.93e5}};               // PCMIX
  for (const auto& [place, value] : expected)
    EXPECT_THAT(reals[place], close_to(value, 1e-12)) << place;
  // The doubles take 683 * 8 = 5464 bytes, so NCOMP must start at byte 5504. A field added or
  // widened before it would move it for a host that reads the block by offset.
  EXPECT_EQ(offsetof(Fluid, NCOMP), sizeof reals + 40);
  EXPECT_EQ(fluid.CPFORM[2], 7);
}

TEST(SetFluid, FindsTheLimits) {
  host::use("propane_pentane");
  const host::Limits limits;
  EXPECT_THAT(limits.Tmin, close_to(220, 1e-12));
  EXPECT_THAT(limits.Tmax, close_to(600, 1e-12));
  // The lowest pressure is the bubble pressure at the lowest temperature, compared exactly because
  // the same solve gives both.
  EXPECT_EQ(limits.Pmin, host::solve(host::tq, limits.Tmin, 0).P);
  // The highest pressure is that of pentane, the second component, at Tmax and half its critical
  // volume, with its parameters taken at its own critical temperature and not at Tmax.
  const auto [a, b] = component_parameters(2, fluid.TC[2]);
  EXPECT_EQ(limits.Pmax, calc_p(limits.Tmax, fluid.VC[2] / 2, a, b));
  // The ratio is the critical compressibility factor. The margin is absolute, so 0.2974 to 0.3174
  // passes.
  EXPECT_NEAR(fluid.PC[2] * fluid.VC[2] / (R * fluid.TC[2]), 0.3074, 0.01);
  EXPECT_EQ(limits.vc, host::solve(host::tp, limits.Tc, limits.Pc).v);
  // The molar mass is the mixture's mean, in kg/mol.
  EXPECT_THAT(velquor_mp_wmol_(), close_to(0.058124, 1e-12));
}

TEST(SetFluid, TakesTenComponents) {
  Records two = *fluids::find("co2_propane");
  host::use(two);
  const host::State expected = host::solve(host::tp, 280, 1.2e6);

  Records ten = two;  // each component five times over
  ten.components.resize(10);
  // Even places copy the first component and odd places the second. Dividing by 5 keeps the sum at
  // one: propane's 0.7 becomes five shares of 0.14. Places of the same parity hold one substance,
  // so their pair has no interaction of its own.
  for (std::size_t i = 0; i < 10; ++i) {
    ten.components[i] = two.components[i % 2];
    ten.components[i].x /= 5;
    for (std::size_t j = 0; j < 10; ++j) {
      ten.pair(i, j) = i % 2 == j % 2 ? velquor_pair{0, 0, 0, 270, 35} : two.pair(i % 2, j % 2);
    }
  }
  host::use(ten);
  const host::State state = host::solve(host::tp, 280, 1.2e6);
  EXPECT_EQ(state.error, VELQUOR_TWO_PHASE);
  EXPECT_THAT(state.h, close_to(expected.h, 1e-8));
  // The last place, 9, is odd and so a copy of the second component. It carries a fifth of that
  // component's vapour fraction, hence the factor 5.
  EXPECT_THAT(5 * state.y[9], close_to(expected.y[1], 1e-8));
}

TEST(SetFluid, KeepsThePreviousFluidWhenTheRecordsAreNone) {
  // Each fault spoils a fresh copy of a three-component record and must be refused before the
  // block is touched. Eleven components are one more than fit, and a tc of -273.15 is 0 K. A dg of
  // 1e300 over a t of 1e-300 is finite in both parts, but its quotient overflows.
  const std::function<void(Records&)> faults[] = {
      [](Records& r) { r.components.clear(); },
      [](Records& r) { r.components.resize(11, r.components[0]); },
      [](Records& r) { r.model = 3; },
      [](Records& r) { r.model = VELQUOR_VAN_LAAR; },
      [](Records& r) { r.components[2].cp[3] = NAN; },
      [](Records& r) { r.components[1].tc = -273.15; },
      [](Records& r) { r.components[1].pc = 0; },
      [](Records& r) { r.components[0].mw = -1; },
      [](Records& r) { r.pair(2, 1).alpha = INFINITY; },
      [](Records& r) { r.pair(0, 1).dg = 100, r.pair(0, 1).t = 0; },  // tau = dg/(R T) is infinite
      [](Records& r) { r.pair(1, 2).dg = 0, r.pair(1, 2).t = 0; },    // 0/0
      [](Records& r) { r.pair(2, 0).dg = 1e300, r.pair(2, 0).t = 1e-300; },
      [](Records& r) { r.pc = NAN; }};
  host::use("water");
  const host::State before = host::solve(host::tp, 300, 1e5);
  for (const auto& fault : faults) {
    Records records = *fluids::find("acetone_methanol_water");
    fault(records);
    EXPECT_EQ(fluids::set(records), VELQUOR_BAD_FLUID) << &fault - faults;
    EXPECT_EQ(host::solve(host::tp, 300, 1e5), before);
  }
}

TEST(SetFluid, KeepsThePreviousFluidWhenAFractionIsOutsideZeroToOne) {
  // Each set adds up to one, so a check of the sum alone would let them through. The third is
  // outside by just 1e-11, which shows that the range has no slack, although the sum has some.
  const std::vector<double> compositions[] = {
      {1.5, -0.5}, {-0.5, 1.5}, {1 + 1e-11, -1e-11}, {0.6, 0.6, -0.2}};
  host::use("water");
  const host::State before = host::solve(host::tp, 300, 1e5);
  for (const auto& x : compositions) {
    Records records = *fluids::find(x.size() == 2 ? "propane_pentane" : "acetone_methanol_water");
    for (std::size_t i = 0; i < x.size(); ++i) records.components[i].x = x[i];
    EXPECT_EQ(fluids::set(records), VELQUOR_MOLE_FRACTION_SUM) << x[0];
    EXPECT_EQ(host::solve(host::tp, 300, 1e5), before);
    // The molar mass is still water's, so the refused fractions have not reached it either.
    EXPECT_DOUBLE_EQ(velquor_mp_wmol_(), 18.015e-3);
  }
  // Exactly 0 and 1 are inside the range, so a component may be present in name with none of it in
  // the mixture.
  Records ends = *fluids::find("propane_pentane");
  ends.components[0].x = 1;
  ends.components[1].x = 0;
  EXPECT_EQ(fluids::set(ends), VELQUOR_OK);
}

TEST(SetFluid, ReadsNothingThatItDoesNotNeed) {
  Records water = *fluids::find("water");
  water.model = 0;
  // These NaNs stand where a single component has no use for a value. A finiteness check that
  // covered the whole record would wrongly refuse water.
  water.components[0].unused[0] = water.pair(0, 0).dg = water.pair(0, 1).dg = NAN;
  EXPECT_EQ(fluids::set(water), VELQUOR_OK);
}

TEST(SetFluid, LeavesNoFluidWhenItFailsHalfWay) {
  const auto expect_refusal = [](const Records& records, std::int32_t code) {
    host::use("water");
    EXPECT_EQ(fluids::set(records), code);
    // Here water is gone, unlike after VELQUOR_BAD_FLUID: these faults come to light once the
    // block is being filled, and a half-filled fluid must not answer.
    EXPECT_EQ(host::solve(host::tp, 300, 1e5).error, VELQUOR_BAD_INPUT);
  };
  Records mixture = *fluids::find("propane_pentane");
  // The sum may miss one by a little: 1 + 2e-10 is refused here, while 1 + 5e-11 is accepted
  // below. A bad sum costs the previous fluid, although a fraction out of range gives the same
  // code and keeps it.
  mixture.components[1].x = 0.5 + 2e-10;
  expect_refusal(mixture, VELQUOR_MOLE_FRACTION_SUM);
  mixture.components[1].x = 0.5 + 5e-11;
  EXPECT_EQ(fluids::set(mixture), VELQUOR_OK);

  mixture.pair(0, 1).t = 350;  // propane has no liquid root here
  mixture.pair(0, 1).p = 1;
  expect_refusal(mixture, VELQUOR_KIJ_NOT_BRACKETED);

  Records propane = *fluids::find("propane");
  propane.components[0].tmin = -187;  // its pressure there is 1e-10 of the critical one
  expect_refusal(propane, VELQUOR_NOT_BRACKETED);
  // The low tmin is still in the record, but the code reported is now that of the zero pressure.
  propane.pc = 0;
  expect_refusal(propane, VELQUOR_T_OR_P_NOT_POSITIVE);
}

// A component's saturation searches start from its own TMIN, so a mixture whose component has no
// saturation pressure there is no fluid, whatever its other limits. 0 K is how a host may write
// "no lower limit".
TEST(SetFluid, KeepsThePreviousFluidWhenAComponentHasNoSaturationPressureAtItsTmin) {
  struct Case {
    const char* mixture;
    std::size_t component;
    double tmin;  // degrees Celsius
    std::int32_t code;
  };
  const Case cases[] = {
      {"propane_pentane", 0, -273.15, VELQUOR_T_OR_P_NOT_POSITIVE},
      {"propane_pentane", 1, -300, VELQUOR_NEWTON_NOT_CONVERGED},
      {"methanol_water", 1, -272.85, VELQUOR_T_OR_P_NOT_POSITIVE},  // 0.3 K
      {"acetone_methanol_water", 2, -273.15 + 1e-9, VELQUOR_T_OR_P_NOT_POSITIVE},
      {"propane_pentane", 0, -187.6, VELQUOR_NOT_BRACKETED},  // below 1e-8 Pc
  };
  host::use("water");
  const Fluid water = fluid;
  const host::State liquid = host::solve(host::tp, 300, 1e5);
  // This must be the last request before the loop, and the same request must end each pass,
  // because request 14 hands back the phases of the latest solve and they are compared with `wet`.
  const host::State wet = host::solve(host::pq, 1e5, 0.5);
  for (const Case& c : cases) {
    Records records = *fluids::find(c.mixture);
    records.components[c.component].tmin = c.tmin;
    EXPECT_EQ(fluids::set(records), c.code) << c.mixture << " " << c.tmin;
    // The whole block is compared byte by byte, so a refused record may not leave even one changed
    // field behind.
    EXPECT_EQ(std::memcmp(&fluid, &water, sizeof(Fluid)), 0) << c.mixture << " " << c.tmin;
    const host::State phases = host::request(14, {});  // solves nothing, gives the last phases
    EXPECT_EQ(phases.x, wet.x);
    EXPECT_EQ(phases.y, wet.y);
    EXPECT_EQ(host::solve(host::tp, 300, 1e5), liquid);
    EXPECT_EQ(host::solve(host::pq, 1e5, 0.5), wet);
  }

  // A component's TMIN above its critical temperature has no saturation pressure either.
  Records hot = *fluids::find("propane_pentane");
  // 100 degrees Celsius is 373.15 K, a little above propane's critical temperature. Which code
  // comes back is left open.
  hot.components[0].tmin = 100;
  EXPECT_NE(fluids::set(hot), VELQUOR_OK);
  EXPECT_EQ(host::solve(host::tp, 300, 1e5), liquid);
}

// Lowering a component's TMIN as far as its saturation pressure reaches keeps what the fluid
// solves: propane's TMIN does not bound the mixture's range, which pentane's does.
TEST(SetFluid, SolvesWithALowComponentTminWhatItSolvedBefore) {
  // The requests go to whichever fluid is loaded when the lambda is called, so it runs once for
  // each of the two fluids.
  const auto requests = [] {
    return std::array{host::solve(host::pq, 1e5, 0.5), host::solve(host::ph, 1e5, -15000),
                      host::solve(host::tq, 300, 0), host::solve(host::tp, 250, 1e5)};
  };
  host::use("propane_pentane");
  const auto shipped = requests();
  Records records = *fluids::find("propane_pentane");
  records.components[0].tmin = -171;
  host::use(records);
  const auto lowered = requests();
  for (std::size_t k = 0; k < shipped.size(); ++k) {
    ASSERT_TRUE(shipped[k].solved()) << k;
    EXPECT_EQ(lowered[k].error, shipped[k].error) << k;
    // The temperatures need not match to the last bit, since the component's searches now start
    // from 102.15 K.
    EXPECT_THAT(lowered[k].T, close_to(shipped[k].T, 1e-9)) << k;
  }
}

TEST(KijFit, GivesEachPairTheValueOfItsBinary) {
  host::use("methanol_water");
  const double methanol_water = fluid.KIJ(1, 2);
  Error ierr;
  // `k_ij_eqn` is the residual that the fit brings to zero, so a value near 0 shows that the
  // coefficient solves it.
  EXPECT_NEAR(k_ij_eqn(methanol_water, ierr), 0, 1e-5);
  host::use("acetone_water");
  const double acetone_water = fluid.KIJ(1, 2);

  Records three = *fluids::find("acetone_methanol_water");
  three.pair(0, 1).kij = three.pair(1, 2).kij = 0.5;  // KIJ(2,1) is still 0, so all are replaced
  host::use(three);
  EXPECT_EQ(fluid.KIJ(1, 3), acetone_water);
  EXPECT_EQ(fluid.KIJ(2, 3), methanol_water);
  EXPECT_EQ(fluid.KIJ(3, 2), methanol_water);
  EXPECT_NEAR(k_ij_eqn(fluid.KIJ(1, 2), ierr), 0, 1e-5);
  EXPECT_EQ(fluid.TC[1], three.components[0].tc + 273.15);

  // With both entries of the first pair given, nothing is fitted. KIJ(1,3) therefore stays at the
  // record's 0, although a zero in the first pair would have had it replaced.
  three.pair(1, 0).kij = 0.1;
  three.pair(0, 1).kij = 0.1;
  host::use(three);
  EXPECT_EQ(fluid.KIJ(1, 3), 0);
}

TEST(KijFit, ReportsAFailureThatALaterPairFollows) {
  host::use("acetone_methanol_water");
  // The fitted value is kept and its place cleared, so finding it again below proves that the last
  // pair was fitted after the first had failed. The zero PBIN(1,2) causes that failure, and its
  // code must survive the later success.
  const double last_pair = std::exchange(fluid.KIJ(2, 3), 0);
  fluid.PBIN(1, 2) = 0;
  Error ierr;
  calc_kij(ierr);
  EXPECT_EQ(ierr, Error::t_or_p_not_positive);
  EXPECT_EQ(fluid.KIJ(2, 3), last_pair);
}

// A host can write any count into the block: the fit takes no more components than it has places.
TEST(KijFit, GoesNoFurtherThanTheBlocks) {
  host::use("propane_pentane");
  const double k = fluid.KIJ(1, 2);
  for (const std::int16_t count : {11, 32767}) {
    host::use("propane_pentane");
    // The zeros ask for a fit. The count is changed after loading, so the setup's own check of it
    // plays no part.
    fluid.KIJ(1, 2) = fluid.KIJ(2, 1) = 0;
    fluid.NCOMP = count;
    const Fluid before = fluid;
    Error ierr;
    calc_kij(ierr);
    EXPECT_EQ(fluid.NCOMP, count);
    EXPECT_EQ(fluid.KIJ(1, 2), k);
    EXPECT_EQ(fluid.KIJ(2, 1), k);
    // ALFA and TBIN must come out byte for byte as they were, which a loop that followed the count
    // past ten places could spoil.
    EXPECT_EQ(std::memcmp(&fluid.ALFA, &before.ALFA, sizeof fluid.ALFA), 0) << count;
    EXPECT_EQ(std::memcmp(&fluid.TBIN, &before.TBIN, sizeof fluid.TBIN), 0) << count;
  }
}

TEST(CriticalPoint, IsTheComponentsOwnOrTheirMean) {
  // The 7s are markers. For a mixture the arguments keep them and the result goes to TCMIX and
  // PCMIX; for a pure fluid the arguments receive the component's own values.
  double tc = 7, pc = 7;
  Error ierr;
  host::use("propane_pentane");
  calc_critpoint(tc, pc, ierr);
  EXPECT_EQ(tc, 7);
  EXPECT_THAT(fluid.TCMIX, close_to(419.76, 1e-12));
  EXPECT_THAT(fluid.PCMIX, close_to(38.09275e5, 1e-12));

  Records propane = *fluids::find("propane");
  // The record's own tc is set wrong on purpose: for one component, the component's critical
  // temperature counts.
  propane.tc = 90;
  host::use(propane);
  calc_critpoint(tc, pc, ierr);
  EXPECT_EQ(std::tuple(tc, pc, fluid.VCMIX), std::tuple(fluid.TC[1], fluid.PC[1], fluid.VC[1]));
}

TEST(ReferenceState, HoldsElevenScales) {
  host::use("water");
  // Most scales follow from these numbers: 0.5 * 8 * 1e5 = 4e5, which gives 4e5/Rs, its square
  // root and, over 1000, the two 400s, while 2 is 1/0.5. The comparison goes by place, so their
  // order matters too.
  const double a1 = 0.5, a2 = 8, Rs = 8314 / 18.015;
  set_refstate_(&a1, &a2);
  const std::array expected{8.0, 4e5 / Rs, 0.5,    400.0,   400.0, Rs / 1000, std::sqrt(4e5),
                            4e5, 2.0,      Rs / 2, Rs / 4e5};
  EXPECT_THAT(block::refstate, testing::Pointwise(testing::DoubleEq(), expected));
}

}  // namespace
}  // namespace velquor

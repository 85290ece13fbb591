/*
 * Calls the library as a host does, through the exported velquor_mp_ routines and the solver
 * functions in routines, and checks the values and codes that come back. A test that solves
 * chooses its fluid with use and then asks through solve or request, which return a State with the
 * slots and the code. The chosen fluid is global, so it must be set before the first question. The
 * last compositions are shared in the same way: a test that reads them back has to run its flash
 * first.
 */
#include "common/allocations.hpp"
#include "common/output.hpp"
#include "velquor/checks.hpp"
#include "velquor/fluid/fluid.hpp"
#include "velquor/interface/solver_routines.hpp"
#include "velquor/solvers/ranges.hpp"

namespace test::velquor {
namespace {

namespace library = ::velquor;
namespace routines = ::velquor::routines;
using library::Error;

// Takes the State by value, so the solver writes its results over a copy and the caller's given
// values survive. The compositions x and y are not passed and come back as they were.
State call(routines::SlotSolver* solver, State a) {
  a.error = static_cast<std::int32_t>(solver(a.T, a.P, a.v, a.u, a.h, a.s, a.q, a.cv, a.cp, a.dPdT,
                                             a.dPdv, a.d2PdT2, a.d2Pdv2, a.d2PdTdv, a.dcvdT));
  return a;
}

// This entry has no argument for cp or the compositions, so those keep their defaults; the code
// arrives through the last argument, not as a return value.
State vapour_branch(double v, double u) {
  State a{.v = v, .u = u};
  velquor_mp_vu_tarnel_(&a.T, &a.P, &a.v, &a.u, &a.h, &a.s, &a.q, &a.cv, &a.dPdT, &a.dPdv,
                        &a.d2PdT2, &a.d2Pdv2, &a.d2PdTdv, &a.dcvdT, &a.error);
  return a;
}

TEST(Host, IsGreetedAndToldTheVersion) {
  EXPECT_EQ(stdout_of(velquor_mp_velquor_sub_), " ****** Hello from the Velquor     ******\n");
  std::int32_t version[4];
  velquor_mp_vlq_getversion_(version);
  EXPECT_THAT(version, testing::ElementsAre(2, 2, 1, 34));
}

TEST(Host, IsRefusedWithoutAFluidOrFiniteValues) {
  library::fluid = {};
  EXPECT_EQ(solve(tp, 300, 1e5).error, VELQUOR_BAD_INPUT);
  EXPECT_EQ(vapour_branch(0.02, 0).error, VELQUOR_BAD_INPUT);
  use("propane");
  for (const Pair& pair : all_pairs) {
    EXPECT_EQ(solve(pair, NAN, 1).error, VELQUOR_BAD_INPUT) << pair.name;
    EXPECT_EQ(solve(pair, 1, INFINITY).error, VELQUOR_BAD_INPUT) << pair.name;
  }
  EXPECT_EQ(vapour_branch(0.02, NAN).error, VELQUOR_BAD_INPUT);
  // With T and P given, v is only an output, so a NaN left in it must not be refused.
  EXPECT_EQ(request(VELQUOR_TP, {.T = 300, .P = 1e5, .v = NAN}).error, VELQUOR_OK);
}

TEST(Host, GetsTheLastCompositionsEvenForAnUnknownPair) {
  use("propane_pentane");
  const State flash = solve(tp, 300, 3e5);
  for (const std::int32_t code : {0, 14, 16}) {
    const State state = request(code, {.x = {7, 7, 7}});
    EXPECT_EQ(state.error, VELQUOR_UNKNOWN_PAIR);
    EXPECT_EQ(state.y, flash.y);
    // The mixture has two components, so the third place of the host's array must stay untouched.
    EXPECT_EQ(state.x[2], 7);
  }
}

TEST(Host, MayLeaveOutTheCompositions) {
  use("propane_pentane");
  const State flash = solve(tp, 300, 3e5);
  State a{.T = 300, .P = 3e5};
  std::int32_t code = VELQUOR_TP;
  velquor_mp_velquorprops_(&code, &a.T, &a.P, &a.v, &a.u, &a.h, &a.s, &a.q, &a.cv, &a.cp, &a.dPdT,
                           &a.dPdv, &a.d2PdT2, &a.d2Pdv2, &a.d2PdTdv, &a.dcvdT, nullptr, nullptr,
                           &a.error);
  EXPECT_EQ(a.error, flash.error);
  EXPECT_EQ(a.q, flash.q);
}

// Casting const away is defined only as long as ph never writes to P or h, not even the same
// value; a write to read-only memory would typically crash the host.
TEST(Host, MayPassItsGivenValuesInReadOnlyMemory) {
  static const double P = 1e5, h = 100;
  use("propane");
  State a;
  routines::ph(a.T, const_cast<double&>(P), a.v, a.u, const_cast<double&>(h), a.s, a.q, a.cv, a.cp,
               a.dPdT, a.dPdv, a.d2PdT2, a.d2Pdv2, a.d2PdTdv, a.dcvdT);
  EXPECT_EQ(a.T, solve(ph, P, h).T);
}

TEST(Host, MayChangeTheFluidBlockBetweenRequests) {
  for (const char* name : {"propane", "propane_pentane"}) {
    use(name);
    const State before = solve(pq, 5e5, 0);
    // Changed in place, without another use: the next request must work from the new value and not
    // from anything kept from the first one.
    library::fluid.OMEGA[1] += 0.02;
    EXPECT_GT(solve(pq, 5e5, 0).T, before.T + 0.1);
  }
}

TEST(Host, ARequestAllocatesNothing) {
  use("propane_pentane");
  const State flash = solve(tp, 300, 3e5);
  const auto ask = [&] {
    for (const Pair& pair : all_pairs) solve(pair, flash);
  };
  EXPECT_EQ(allocations_during(ask), 0);
}

TEST(Host, CanCallEachSolverByItsName) {
  // In the order of all_pairs, because one index k walks both.
  constexpr std::array solvers{routines::tp, routines::tv,    routines::ts,     routines::vp,
                               routines::vu, routines::vh,    routines::vs,     routines::pu,
                               routines::ph, routines::ps,    routines::pvfrac, routines::tvfrac,
                               routines::hs, routines::vvfrac};
  use("propane");
  const State wet = solve(tq, 300, 0.4);
  for (std::size_t k = 0; k < solvers.size(); ++k) {
    const Pair& pair = all_pairs[k];
    // Only the two given values and the compositions are filled in, the latter because call cannot
    // supply them; every other slot has to come from the solver.
    State given{.x = wet.x, .y = wet.y};
    given.*pair.first = wet.*pair.first;
    given.*pair.second = wet.*pair.second;
    EXPECT_EQ(call(solvers[k], given), solve(pair, wet)) << pair.name;
  }
}

TEST(Host, CanCheckTheRanges) {
  use("propane");
  const Limits limits;
  Error ierr = Error::bad_input;
  library::checktrange(limits.Tmax, ierr);
  library::checkprange(limits.Pmin, ierr);
  // Both limits belong to the range, and a passed check leaves ierr alone, so the old bad_input is
  // still there. checkvrange below differs: it overwrites the earlier p_too_high with none.
  EXPECT_EQ(ierr, Error::bad_input);
  library::checktrange(1, ierr);
  EXPECT_EQ(ierr, Error::t_too_low);
  library::checkprange(1e9, ierr);
  EXPECT_EQ(ierr, Error::p_too_high);

  double vmin, vmax;
  library::checkvrange(limits.Tmin, 1e3, vmin, vmax, ierr);
  EXPECT_EQ(ierr, Error::none);
  EXPECT_EQ(vmin, solve(tp, limits.Tmin, limits.Pmax).v);
  EXPECT_EQ(vmax, solve(tq, limits.Tmin, 1).v);
}

TEST(VapourBranch, IsTheFirstComponentWithoutAPhaseTest) {
  use("propane");
  // Propane at 300 K boils near 1 MPa, so at 1.2 MPa the stable state is liquid; tp_vap stays on
  // the vapour root all the same.
  const State supercooled = call(routines::tp_vap, {.T = 300, .P = 1.2e6});
  EXPECT_GT(supercooled.v, 10 * solve(tp, supercooled).v);

  use("propane_pentane");
  State a{.v = supercooled.v, .u = supercooled.u};
  routines::vu_vap(a.T, a.P, a.v, a.u, a.h, a.s, a.q, a.cv, a.dPdT, a.dPdv, a.d2PdT2, a.d2Pdv2,
                   a.d2PdTdv, a.dcvdT);
  EXPECT_EQ(a, vapour_branch(a.v, a.u));
  EXPECT_EQ(a.q, 1);
  for (const Property property :
       {&State::T, &State::P, &State::s, &State::cv, &State::dPdT, &State::dcvdT}) {
    EXPECT_THAT(a.*property, close_to(supercooled.*property, 1e-9));
  }

  EXPECT_EQ(call(routines::tv_vap, {.T = 250, .v = 2e-4}).P, Limits().Pmin);
  const State too_hot = vapour_branch(0.02, 1e6);
  // The unary plus turns the enumerator into an integer, so that both pairs can be compared.
  EXPECT_EQ(std::pair(too_hot.error, too_hot.T), std::pair(+VELQUOR_NOT_BRACKETED, 0.0));
}

}  // namespace
}  // namespace test::velquor

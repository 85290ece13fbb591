/*
 * Runs the root finders, the interval scan and the numerical derivative on small functions with
 * known answers, then the slot residuals on a real solver. The functions searched report an Error
 * beside their value, so the tests check both the root and the code left in ierr. The bracketing
 * tests also count calls in evaluations, which shows how many ends and steps a search took. A slot
 * residual reads its target and slot numbers from a global SearchBlock, which must be filled
 * before the call.
 */
#include <cmath>
#include <cstring>

#include "common/output.hpp"
#include "velquor/checks.hpp"
#include "velquor/interface/solver_routines.hpp"
#include "velquor/numerics/ridders.hpp"
#include "velquor/numerics/roots.hpp"

namespace velquor {
namespace {

namespace host = test::velquor;
using host::close_to;

int evaluations = 0;

// GoogleTest builds a new fixture for each test, so the count starts at zero there; a test that
// counts a second search from zero resets it itself.
struct Brent : testing::Test {
  Brent() { evaluations = 0; }
};

double square_less_four(const double& x, Error& ierr) {
  ++evaluations;
  ierr = Error::none;
  return x * x - 4;
}

TEST_F(Brent, FindsARootToTheLastDigitsInFewSteps) {
  Error ierr;
  // The code two_phase is no failure: the search goes on and hands it back with the root. The
  // bracket is given upper end first.
  const auto two_phase = [](const double& x, Error& code) {
    ++evaluations;
    code = Error::two_phase;
    return std::cos(x) - x;
  };
  EXPECT_THAT(bracket2(two_phase, 3, 0, 0, ierr), close_to(0.7390851332151607, 1e-15));
  EXPECT_EQ(ierr, Error::two_phase);
  EXPECT_LE(evaluations, 12);
}

TEST_F(Brent, SaysWhyItFoundNone) {
  Error ierr;
  // The values at the ends are 5 and 12, of one sign, so the search stops after those two calls.
  EXPECT_EQ(bracket2(square_less_four, 3, 4, 0, ierr), 0);
  EXPECT_EQ(ierr, Error::not_bracketed);
  EXPECT_EQ(evaluations, 2);

  // Both ends pass, since the absolute value of -1 is not below 1; the failure comes from the
  // first point tried inside and must end the search with its own code.
  const auto fails_inside = [](const double& x, Error& code) {
    code = std::abs(x) < 1 ? Error::flash_diverged : Error::none;
    return x;
  };
  EXPECT_EQ(bracket2(fails_inside, -1, 2, 0, ierr), 0);
  EXPECT_EQ(ierr, Error::flash_diverged);

  // The sign changes at 0 but the value never gets small, and doubles near 0 are too fine to run
  // out of. With tolerance 0 the search therefore uses up its limit: 2 calls for the ends and 100
  // for steps.
  const auto step_at_zero = [](const double& x, Error& code) {
    ++evaluations;
    code = Error::none;
    return x < 0 ? -1.0 : 1.0;
  };
  evaluations = 0;
  EXPECT_NEAR(bracket2(step_at_zero, -1, 2, 0, ierr), 0, 1e-20);
  EXPECT_EQ(ierr, Error::not_converged);
  EXPECT_EQ(evaluations, 102);
}

TEST_F(Brent, TakesAResidualThatIsNoNumberForAFailure) {
  // Not a number below 1, and around the root at 2: no end of the bracket and no step may stand.
  const auto residual = [](const double& x, routines::SlotSolver*, Error& code) {
    // Reports success even with a NaN, so bracket1 has to notice the value itself.
    code = Error::none;
    return x < 1 || std::abs(x - 2) < 0.5 ? NAN : x - 2;
  };
  // The first bracket fails at its first end and the third at its second. The middle one has sound
  // ends, -1 and 1, and fails only at a step near 2.
  for (const auto& [x1, x2] : {std::pair{0.0, 3.0}, std::pair{1.0, 3.0}, std::pair{3.0, 0.5}}) {
    Error ierr = Error::none;
    EXPECT_EQ(routines::bracket1(residual, nullptr, x1, x2, 1e-12, ierr), 0) << x1 << ' ' << x2;
    EXPECT_EQ(ierr, Error::not_converged) << x1 << ' ' << x2;
  }
}

TEST_F(Brent, OnlyTheSlotFormTakesAnExactEndAtOnce) {
  Error ierr;
  const auto slot_form = [](const double& x, routines::SlotSolver*, Error& code) {
    return square_less_four(x, code);
  };
  EXPECT_EQ(routines::bracket1(slot_form, nullptr, 2, 5, 0, ierr), 2);
  EXPECT_EQ(evaluations, 1);
  EXPECT_EQ(bracket2(square_less_four, 2, 5, 0, ierr), 2);
  // One call from bracket1, which stopped at the exact end, plus two from bracket2, which
  // evaluates both ends first.
  EXPECT_EQ(evaluations, 3);
}

TEST(SlotResidual, InvertsASolverOnItsOwnBlock) {
  host::use("propane");
  const host::State known = host::solve(host::tp, 400, 1e6);
  const std::pair<routines::SlotResidual*, SearchBlock*> levels[] = {
      {routines::delta, &block::deltavars},
      {routines::delta1, &block::deltavars1},
      {routines::delta2, &block::deltavars2}};
  // Each block asks for the T at which h reaches its known value while P is held, so the search
  // must return to 400.
  for (const auto& [residual, block] : levels) {
    *block = {known.P, known.h, {}, Slot::T, Slot::P, Slot::h};
    Error ierr;
    EXPECT_NEAR(routines::bracket1(residual, routines::tp, 380, 500, 0, ierr), 400, 1e-9);
    EXPECT_THAT(block->SLOT.s, close_to(known.s, 1e-9));
    // Below the root h is too small, so a positive residual means target minus value.
    EXPECT_GT(residual(390, routines::tp, ierr), 0);
    // A failed solver also gives 0, so a caller must look at the code before taking 0 for a root.
    EXPECT_EQ(residual(1e4, routines::tp, ierr), 0);
    EXPECT_EQ(ierr, Error::t_too_high);
  }
}

TEST(SlotResidual, RefusesASlotNumberOutsideTheState) {
  host::use("propane");
  const std::pair<routines::SlotResidual*, SearchBlock*> levels[] = {
      {routines::delta, &block::deltavars},
      {routines::delta1, &block::deltavars1},
      {routines::delta2, &block::deltavars2}};
  for (const auto& [residual, block] : levels) {
    // The fifteen slots are numbered from 1, so 0 and 16 are the nearest numbers outside.
    for (const std::int32_t outside : {0, -1, 16, 1 << 30}) {
      for (int which = 0; which < 3; ++which) {
        *block = {1e5, 0, {.T = 7, .P = 7}, Slot::T, Slot::P, Slot::h};
        Slot& slot = which == 0   ? block->ISLOT_ITER
                     : which == 1 ? block->ISLOT_FIXED
                                  : block->ISLOT_CMP;
        slot = static_cast<Slot>(outside);
        const SearchBlock before = *block;
        Error ierr = Error::none;
        EXPECT_EQ(residual(300, routines::tp, ierr), 0);
        EXPECT_EQ(ierr, Error::bad_input) << outside << " " << which;
        // The block is filled anew each round with 7 in T and P, so a solver run before the
        // refusal would show in these bytes.
        EXPECT_EQ(std::memcmp(&before.SLOT, &block->SLOT, sizeof before.SLOT), 0);
      }
    }
  }
}

TEST(Newton, EndsOnARootANegativeIterateOrItsLimit) {
  Error ierr = Error::bad_input;
  const auto root_two = [](const double& x, double& f, double& df) { f = x * x - 2, df = 2 * x; };
  EXPECT_THAT(newtonroot(root_two, 1, 1e-10, ierr), close_to(std::sqrt(2), 1e-15));
  EXPECT_EQ(ierr, Error::none);

  // The first step goes from 1 to 1 - 3 = -2, and a negative iterate is returned at once without
  // an error.
  EXPECT_EQ(newtonroot([](const double&, double& f, double& df) { f = 3, df = 1; }, 1, 0, ierr),
            -2);
  EXPECT_EQ(ierr, Error::none);
  // Each step adds 1, so 51 is the start plus the 50 steps allowed.
  EXPECT_EQ(newtonroot([](const double&, double& f, double& df) { f = -1, df = 1; }, 1, 0, ierr),
            51);
  EXPECT_EQ(ierr, Error::newton_not_converged);
}

TEST(Scan, NotesEachStepWithASignChange) {
  using testing::ElementsAre;
  double lo[2], hi[2];
  Error ierr;
  findintervals(square_less_four, -2.5, 3.5, 6, lo, hi, 2, ierr);
  EXPECT_EQ(ierr, Error::none);
  EXPECT_THAT(lo, ElementsAre(-2.5, 1.5));
  EXPECT_THAT(hi, ElementsAre(-1.5, 2.5));

  // The grid 0, 1, 2, 3, 4 hits the root exactly, so the steps from 1 to 2 and from 2 to 3 are
  // both noted and one root fills both places.
  findintervals(square_less_four, 0, 4, 4, lo, hi, 2, ierr);  // a zero counts on both its sides
  EXPECT_THAT(lo, ElementsAre(1, 2));
  findintervals(square_less_four, 0.5, 4.5, 4, lo, hi, 2, ierr);
  EXPECT_EQ(ierr, Error::too_few_sign_changes);
  // The one interval found, from 1.5 to 2.5, is stored despite the error.
  EXPECT_EQ(hi[0], 2.5);
}

TEST(Ridders, ExtrapolatesFromALargeStepAndRefusesNone) {
  const auto exponential = [](const double& x) { return std::exp(x); };
  double err;
  EXPECT_THAT(dfridr3(exponential, 1, 0.5, err), close_to(std::exp(1), 1e-12));
  EXPECT_LT(err, 1e-11);
  EXPECT_EQ(test::stdout_of([&] { EXPECT_TRUE(std::isnan(dfridr3(exponential, 1, 0, err))); }),
            "h must be nonzero in dfridr\n");
}

}  // namespace
}  // namespace velquor

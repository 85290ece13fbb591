/*
 * Drives the error reporter pwser_ directly and checks its exact text, its destination and its
 * count. The shared block pwserr_ steers it: lu selects the output, maxprt limits the printing and
 * maxerr the errors, while nerr holds the count. The tests set these fields just before they
 * report.
 */
#include <cstdint>
#include <string>

#include "brevan/steam/calls.hpp"
#include "common/output.hpp"

namespace steam_test {
namespace {

using Reports = Steam;
using ReportsDeathTest = Steam;

// The final 4 is the length of "name", passed by value, while the code and both values go by
// address.
void report(int32_t code, double x1, double x2 = 0) { pwser_("name", &code, &x1, &x2, 4); }

TEST_F(Reports, TheCodeChoosesTextAndLabels) {
  EXPECT_EQ(test::stdout_of([] {
              report(PWS_P_T_OUT_OF_RANGE, 1002, -0.01);
              report(PWS_T_OUT_OF_RANGE, 380, 5);
              report(PWS_P_NOT_CONVERGED, 230);
              report(-35, 0, 350.5);
            }),
            " *** VUDEZE-ERROR: Out of range, P=  1.00200000D+03, T= -1.00000000D-02 ***\n"
            " *** VUDEZE-ERROR: Out of range, T=  3.80000000D+02 ***\n"
            " *** VUDEZE-ERROR: Non converg., P=  2.30000000D+02 ***\n"
            " *** VUDEZE-ERROR: Non converg., H=  0.00000000D+00, S=  3.50500000D+02 ***\n");
  EXPECT_EQ(pwserr_.nerr, 4);
  for (const int32_t unknown : {0, 9, 70, INT32_MIN})
    EXPECT_EQ(reports_of([&] { report(unknown, 1); }), 1);
}

TEST_F(Reports, FollowTheHostsSettings) {
  EXPECT_EQ(pwserr_.maxprt, 1000000);
  EXPECT_EQ(pwserr_.maxerr, 1000000);
  pwserr_.lu = 9;
  pwserr_.maxprt = 1;
  EXPECT_NE(test::stderr_of([] { report(1, 1); }), "");
  EXPECT_EQ(lines_of([] { report(1, 1); }), "");
  EXPECT_EQ(pwserr_.nerr, 2);

  // A full count must stay at INT32_MAX instead of overflowing, and a count equal to maxerr does
  // not yet end the process.
  pwserr_.nerr = pwserr_.maxerr = INT32_MAX;
  EXPECT_EQ(lines_of([] { report(1, 1); }), "");
  EXPECT_EQ(pwserr_.nerr, INT32_MAX);
}

TEST_F(ReportsDeathTest, OneTooManyEndsTheProcessAsAFailure) {
  const std::string stop =
      "\n Execution inhibited due to VUDEZE-ERROR count!\n Number of diagnosed errors: ";
  pwserr_.lu = 0;
  // The next report makes 1000001, too wide for the five places of the count, hence the asterisks.
  pwserr_.nerr = 1000000;
  EXPECT_EXIT(report(2, 380), testing::ExitedWithCode(1), testing::Eq(stop + "*****\n\n"));
  pwserr_.nerr = pwserr_.maxerr = 3;
  EXPECT_EXIT(report(2, 380), testing::ExitedWithCode(1),
              testing::Eq(" *** VUDEZE-ERROR: Out of range, T=  3.80000000D+02 ***\n" + stop +
                          "    4\n\n"));
}

}  // namespace
}  // namespace steam_test

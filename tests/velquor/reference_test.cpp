// A change that is only meant to make libvelquor faster leaves its answers alone: those written
// down in data/reference_answers.txt stay within a share of 1e-10, with the same codes. A change
// that is meant to move answers writes the file anew, with the version before it and
// `velquor_record_answers write data/reference_answers.txt 16 4 4`.
#include "velquor/checks.hpp"
#include "velquor/reference_answers.hpp"

namespace test::velquor {
namespace {

TEST(Reference, AnswersStayWhereTheyWere) {
  const std::vector<Answer> answers = read_answers(REFERENCE_ANSWERS);
  ASSERT_FALSE(answers.empty()) << REFERENCE_ANSWERS;
  const Comparison comparison = compare_with(answers);
  EXPECT_EQ(comparison.codes_differ, 0);
  EXPECT_LE(comparison.largest, 1e-10) << comparison.worst;
}

}  // namespace
}  // namespace test::velquor

/*
 * Checks text of fixed length that is cut or filled with blanks, joined within a field and
 * addressed by stride, and a number array with a negative stride.
 */
#include "support/text.hpp"

#include <gtest/gtest.h>

#include "support/abi.hpp"

namespace support {
namespace {

TEST(Text, IsCutOrFilledAndComparedWithoutTrailingBlanks) {
  EXPECT_EQ(FixedText<4>("ab").padded(), "ab  ");
  EXPECT_EQ(FixedText<4>("abcdef").padded(), "abcd");
  EXPECT_TRUE(FixedText<4>("ab") == "ab       ");
  EXPECT_FALSE(same_text("ab", " ab"));
  EXPECT_FALSE(same_text("ab", "AB"));
}

TEST(Text, IsJoinedWithinItsField) {
  // The fifth character lies outside the field of four and must survive both joins.
  char text[] = "#####";
  assign_joined({text, 4}, {"a", "", "b"});
  EXPECT_STREQ(text, "ab  #");
  assign_joined({text, 4}, {"abc", "de", "f"});
  EXPECT_STREQ(text, "abcd#");
}

TEST(Text, ArraysWithBoundsFollowTheirStride) {
  char texts[] = "aabbccdd";
  assign(text_at({texts, 2, 2}, 2, 1), "x");
  EXPECT_STREQ(texts, "aabbx dd");

  double numbers[] = {1, 2, 3};
  // The view begins at the last number, so index 1 steps back by two to the first.
  EXPECT_EQ(ArrayView<double>({numbers + 2, 2, -2})[1], 1);
}

}  // namespace
}  // namespace support

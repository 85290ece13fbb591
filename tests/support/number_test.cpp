#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "support/number_field.hpp"
#include "support/number_parse.hpp"

namespace support {
namespace {

TEST(NumberField, WritesEveryLayout) {
  const std::pair<NumberField, std::string_view> cases[] = {
      {integer_field(-42, 5), "  -42"},
      {integer_field(100000, 5), "*****"},
      {fixed_field(-0.5, 12, 8), " -0.50000000"},
      {fixed_field(999.999999999, 12, 8), "************"},
      {fixed_field(1e300, 8, 3), "********"},
      {fixed_field(NAN, 8, 3), "     NaN"},
      {exponent_field(350.5, 16, 9, 'D'), " 0.350500000D+03"},
      {exponent_field(0, 12, 4), "  0.0000E+00"},
      {exponent_field(-0.099999, 12, 4), " -0.1000E+00"},
      {exponent_field(1e99, 12, 4), "  0.1000+100"},
      {exponent_field(-INFINITY, 12, 4), "   -Infinity"},
      {scientific_field(-0.01, 16, 8, 'D'), " -1.00000000D-02"},
      {scientific_field(2e-120, 12, 4), "  2.0000-120"},
      {free_field(7), "           7"},
      {free_field(0.1), "       0.100000000000000"},
      {free_field(-350.5), "       -350.500000000000"},
      {free_field(0.0), "  0.000000000000000E+000"},
      {free_field(-0.03125), " -3.125000000000000E-002"},
      {free_field(1e15), "  1.000000000000000E+015"}};
  for (const auto& [field, text] : cases) EXPECT_EQ(std::string_view(field), text);
}

TEST(NumberParse, ReadsEverySpellingOfAnExponent) {
  for (const char* word : {"150", "+150.", "1.5e2", "1.5D+02", ".15d3", "1.5+2", "1500-1"}) {
    EXPECT_EQ(parse_real(word), 150.0) << word;
  }
  for (const char* word : {"", "-", "+-1", "1,5", "1.5x", "1e", "1e+", "e5", "1e999", "***"}) {
    EXPECT_FALSE(parse_real(word)) << word;
  }
  EXPECT_FALSE(parse_integer("2147483648"));
  EXPECT_FALSE(parse_integer("1.0"));
}

TEST(NumberParse, FixedColumnsIgnoreBlanksAndImplyDecimals) {
  EXPECT_EQ(parse_real_field(" 30 0000", 3), 300.0);
  EXPECT_EQ(parse_real_field("  300.  ", 3), 300.0);
  EXPECT_EQ(parse_real_field("-15E 2", 1), -150.0);
  EXPECT_EQ(parse_real_field(columns("short", 10, 5), 3), 0.0);
  EXPECT_EQ(parse_real_field(exponent_field(-1.25e-200, 22, 14), 14), -1.25e-200);
  EXPECT_EQ(parse_real_field(exponent_field(INFINITY, 22, 14), 14), INFINITY);
  EXPECT_EQ(parse_integer_field("1 2"), 12);
}

}  // namespace
}  // namespace support

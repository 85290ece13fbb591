/*
 * Checks that sampling the saturation line without a host throws when called directly, while
 * satline_new() returns and leaves the line empty.
 */
#include <gmock/gmock.h>

#include "gridova/modules/checkph.hpp"
#include "gridova/table.hpp"

namespace {

using namespace gridova;

TEST(SaturationLine, NeedsAHost) {
  EXPECT_THAT([] { sample_line({.tcr = 500}, 300, 400); },
              testing::ThrowsMessage<TableError>(
                  testing::StrEq("Gridova: host operation not found: orvalis_mp_allprops_")));
  // Gives the line two records first, so that emptying it can be seen.
  current_table().saturation.sat.resize(2);
  checkph::satline_new();
  EXPECT_TRUE(current_table().saturation.sat.empty());
}

}  // namespace

// Every test starts from the library as a host's process finds it: no fluid, no last state.
#include <gtest/gtest.h>

#include "velquor/fluid/fluid.hpp"
#include "velquor/solvers/search.hpp"

namespace test::velquor {
namespace {

class FreshLibrary : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo&) override {
    ::velquor::fluid = {};
    ::velquor::compositions = {};
    ::velquor::block::deltavars = ::velquor::block::deltavars1 = ::velquor::block::deltavars2 = {};
  }
};

// The listener list owns the listener.
[[maybe_unused]] const bool registered = [] {
  testing::UnitTest::GetInstance()->listeners().Append(new FreshLibrary);
  return true;
}();

}  // namespace
}  // namespace test::velquor

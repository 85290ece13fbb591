#pragma once

#include <cstddef>

namespace test {

/// How often `operator new` has been called in this process, by the libraries too.
std::size_t allocation_count();

template <class Action>
std::size_t allocations_during(Action action) {
  const std::size_t before = allocation_count();
  action();
  return allocation_count() - before;
}

}  // namespace test

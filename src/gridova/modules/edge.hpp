// What the exported routines without an error text do about a failure.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string_view>

#include "support/record_writer.hpp"

namespace gridova {

/// Ends the process after a caller's mistake. No mesh, table file or request leads here.
[[noreturn]] inline void stop() { std::exit(EXIT_FAILURE); }

[[noreturn]] inline void stop(std::string_view message) {
  support::write_record(stdout, message);
  stop();
}

/// Runs an action, and ends the process if it throws.
template <class Action>
auto or_stop(Action action) noexcept {
  try {
    return action();
  } catch (const std::exception& error) {
    support::write_line(stderr, error.what());
    stop();
  }
}

}  // namespace gridova

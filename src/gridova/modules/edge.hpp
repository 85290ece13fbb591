// What the exported routines do about a failure that is thrown.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <new>
#include <string_view>

#include "gridova/failure.hpp"
#include "support/record_writer.hpp"

namespace gridova {

/// Runs an action; if it throws, the caller's error text says why.
template <class Action>
void or_report(support::TextField errormsg, Action action) noexcept {
  try {
    action();
  } catch (const std::bad_alloc&) {
    hand_over(errormsg, "Gridova: out of memory");
  } catch (const std::exception& error) {
    hand_over(errormsg, error.what());
  }
}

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

// What an action writes to the standard streams.
#pragma once

#include <gtest/gtest.h>

#include <string>

namespace test {

template <class Action>
std::string stdout_of(Action action) {
  testing::internal::CaptureStdout();
  action();
  return testing::internal::GetCapturedStdout();
}

template <class Action>
std::string stderr_of(Action action) {
  testing::internal::CaptureStderr();
  action();
  return testing::internal::GetCapturedStderr();
}

}  // namespace test

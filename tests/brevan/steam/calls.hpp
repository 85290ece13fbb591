// The exported routines, called with values.
#pragma once

#include <gmock/gmock.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "brevan/steam/listener.hpp"
#include "orvalis/brevan.h"

namespace steam_test {

template <class Routine, class... Values>
auto call(Routine routine, Values... values) {
  return [&](const auto&... reals) { return routine(&reals...); }(static_cast<double>(values)...);
}

/// Matches a value that rounds to the given digits, such as "2107.373".
inline testing::Matcher<double> RoundsTo(const std::string& digits) {
  const int decimals = digits.size() - digits.find('.') - 1;
  return testing::DoubleNear(std::stod(digits), 0.5 * std::pow(10, -decimals));
}

inline testing::Matcher<double> Within(double relative, double value) {
  return testing::DoubleNear(value, relative * std::abs(value));
}

/// How many reports an action adds to the count.
template <class Action>
int reports_of(Action action) {
  const int32_t before = pwserr_.nerr;
  lines_of(action);
  return pwserr_.nerr - before;
}

/// The pressure [bar] between regions 2 and 3.
inline double boundary_pressure(double T) {
  const double theta = (T + 273.15) / 647.3;
  return 221.2 * (pws_cl_[0] + (pws_cl_[1] + pws_cl_[2] * theta) * theta);
}

}  // namespace steam_test

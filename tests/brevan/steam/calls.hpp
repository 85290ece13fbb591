// The exported routines, called with values.
#pragma once

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <limits>
#include <string>

#include "brevan/steam/listener.hpp"
#include "brevan/steam/round_trip.hpp"
#include "orvalis/brevan.h"

namespace steam_test {

/// Each test begins where a process that has just loaded the library begins: the message settings
/// as they come, no report counted, and no state prepared in any region.
class Steam : public testing::Test {
 protected:
  Steam() {
    pwserr_ = {.lu = 6,
               .maxprt = 1000000,
               .maxerr = 1000000,
               .reserved = 0,
               .nerr = 0,
               .more_reserved = {}};
    // A NaN equals no state, so the next one is prepared afresh, and it is never out of range.
    const double none = std::numeric_limits<double>::quiet_NaN();
    comt1_(&none, &none);
    comt2_(&none, &none);
    comt3_(&none, &none);
    std::fill(std::begin(pws_s1_), std::end(pws_s1_), 0.0);
    std::fill(std::begin(pws_s2_), std::end(pws_s2_), 0.0);
    std::fill(std::begin(pws_s3_), std::end(pws_s3_), 0.0);
    std::fill(std::begin(pws_cu_), std::end(pws_cu_), 0.0);
    std::fill(std::begin(pws_nt_), std::end(pws_nt_), 0.0);
  }
};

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

}  // namespace steam_test

// vudeze: any input pair, any two values, any list.
#include <cmath>
#include <vector>

#include "brevan/steam/round_trip.hpp"
#include "common/target.hpp"

namespace {

using namespace steam_test;

/// Any bit pattern, or a value in and around the range of its quantity.
double take_value(fuzz::Input& input, char letter) {
  if (input.take<std::uint8_t>() % 4 == 0) return input.take<double>();
  const double share = input.take<std::uint32_t>() * 0x1p-32;
  switch (letter) {
    case 'p': return 0.004 * std::pow(3e5, share);
    case 'v': return 0.0009 * std::pow(1e6, share * share);
    case 't': return -20 + 850 * share;
    case 's': return -0.5 + 13 * share;
    case 'x': return share;
    default: return -50 + 4400 * share;
  }
}

/// A quality beyond an end, or within a millionth of it, stands for that saturated phase, whose
/// other values then differ from the given ones.
bool is_rounded_to_an_end(const Pair& pair, double x1, double x2) {
  const double eps = 1e-8;
  int32_t region = PWS_NO_REGION;
  lines_of([&] { region = pair.routine(&x1, &x2, &eps); });
  return (region == PWS_WET || region == PWS_DENSE_WET) && (x1 <= 1e-6 || x1 >= 0.999999);
}

bool is_finite(const State& s) { return std::isfinite(s.P + s.T + s.v + s.h + s.s + s.x); }

/// The result has exactly one element for each name, so the sanitizer sees a write past it.
void evaluate_list(const Pair& pair, double x1, double x2, std::string_view list) {
  const std::vector<char> text(list.begin(), list.end());
  std::vector<double> y(1 + std::count(list.begin(), list.end(), ','));
  lines_of([&] { vudeze_(pair.routine, &x1, &x2, text.data(), y.data(), text.size()); });
}

}  // namespace

void fuzz::run(Input input) {
  const Pair& pair = input.pick(pairs);
  const double x1 = take_value(input, pair.name[0]);
  const double x2 = take_value(input, pair.name[1]);
  silence_reports();
  state_of(pwsrpt_, 1, 20);  // a state that a region still holds would not be reported again
  state_of(pwsrpt_, 1, 200);
  state_of(pwsrtv_, 400, 0.005);
  pwserr_.nerr = 0;

  const Answer answer = ask(pair, x1, x2);
  const bool reports = pwserr_.nerr > 0;
  require(answer.outcome != silently_wrong || is_rounded_to_an_end(pair, x1, x2),
          "a state without the given values comes with a message");
  require(answer.outcome != solved || reports || is_finite(answer.state),
          "a state without a message is finite");
  require((std::isfinite(x1) && std::isfinite(x2)) || answer.outcome == refused,
          "a value that is not finite is refused");
  if (!input.rest().empty()) evaluate_list(pair, x1, x2, input.rest());
}

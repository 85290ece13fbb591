// vudeze: any input pair, any two values, any list.
#include <algorithm>
#include <cmath>
#include <string_view>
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

/// A quality beyond an end, or within a millionth of it, stands for that saturated phase. Its
/// entropy or volume may then differ from the given one.
bool is_rounded_to_an_end(const Pair& pair, double x1, double x2, const State& state) {
  if (pair.name == "sx") return x2 < 0 || x2 > 1;
  const std::size_t place = pair.name.find('v');
  if (place == pair.name.npos || state.T > 350 || state.P != pws_pt_(&state.T)) return false;
  return std::abs((place == 0 ? x1 : x2) - state.v) <= 1.001e-6 * pws_c2_(&state.P, &state.T);
}

bool is_finite(const State& s) { return std::isfinite(s.P + s.T + s.v + s.h + s.s + s.x); }

/// A state that a region still holds would not be reported again.
void forget_earlier_inputs() {
  state_of(pwsrpt_, 1, 20);
  state_of(pwsrpt_, 1, 200);
  state_of(pwsrtv_, 400, 0.005);
  pwserr_.nerr = 0;
}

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
  forget_earlier_inputs();

  const Answer answer = ask(pair, x1, x2);
  const bool reports = pwserr_.nerr > 0;
  require(answer.outcome != silently_wrong || is_rounded_to_an_end(pair, x1, x2, answer.state),
          "a state without the given values comes with a message");
  require(answer.outcome != solved || reports || is_finite(answer.state),
          "a state without a message is finite");
  require((std::isfinite(x1) && std::isfinite(x2)) || answer.outcome == refused,
          "a value that is not finite is refused");
  if (!input.rest().empty()) evaluate_list(pair, x1, x2, input.rest());
}

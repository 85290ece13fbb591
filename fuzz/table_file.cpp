// The reader of the formatted table file: any text, and then requests to a table that it accepts.
#include <cmath>
#include <vector>

#include "common/target.hpp"
#include "gridova/table/client.hpp"

namespace {

using fuzz::require;

/// A gas and a wet state within the tables of the seeds.
constexpr struct {
  double T, P, v, u, h, s, q;
} probes[] = {{351, 4.5622e6, 0.0123, -45957, 10158, -653.32, 1},
              {281, 4.2628e6, 0.004, -211650, -194600, -1341.2, 0.42}};

std::vector<double> answers() {
  std::vector<double> values;
  for (const auto& state : probes) {
    for (const std::string_view pair : test::pairs) {
      const test::AllProps x = test::allprops(pair, state);
      for (const double value : {x.T, x.P, x.v, x.u, x.h, x.s}) {
        require(std::isfinite(value), "a state is finite");
        values.push_back(value);
      }
    }
    for (const double q : {0.0, state.q}) {
      values.push_back(test::prop("tq", "h", state.T, q).value);
      values.push_back(test::prop("pq", "h", state.P, q).value);
    }
  }
  return values;
}

}  // namespace

void fuzz::run(Input input) {
  static std::vector<double> before = answers();
  if (test::use_table(folder().write("table", input.rest())) == ORVALIS_NO_ERRORS) {
    before = answers();
  } else {
    require(answers() == before, "after a failure the previous table answers as before");
  }
}

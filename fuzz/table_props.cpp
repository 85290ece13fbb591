// libgridova's two property entries: any request to three-zone tables of every type and method.
#include <cmath>
#include <utility>
#include <vector>

#include "common/silence.hpp"
#include "common/target.hpp"
#include "gridova/table.hpp"
#include "gridova/table/carbon_dioxide.hpp"
#include "gridova/table/client.hpp"

namespace {

using fuzz::require;
using gridova::Table;

constexpr mesh_maker::DomeRegion region{
    .t_min = 260, .t_max = 330, .p_max = 200e5, .v_max = 0.03, .saturation_intervals = 12};

constexpr std::string_view pairs[] = {"vs", "ps", "ts", "hs", "vh", "vu", "pv", "tv", "ph",
                                      "pu", "pt", "pq", "tq", "PT", "vq", "p",  ""};
constexpr std::string_view names[] = {"t",     "p",   "d",    "h",    "q",      "cp",    "c", "psi",
                                      "gamma", "eta", "dpdt", "dpdv", "d3udv3", "sigma", "?", ""};

std::vector<Table> make_tables() {
  fuzz::folder();
  const test::Silence silence;
  test::select_carbon_dioxide();
  mesh_maker::write(mesh_maker::three_zones(region), GRIDOVA_DEFAULT_MESH);
  std::vector<Table> tables;
  for (const test::TableSettings& settings : {test::TableSettings{.method = "bicubic1"},
                                              {.method = "bicubic2"},
                                              {.method = "biquadratic"},
                                              {.method = "bilinear"},
                                              {.type = "non-consistent"},
                                              {.type = "non-consistent-shepard"}}) {
    require(test::generate(settings) == ORVALIS_NO_ERRORS, "the table is generated");
    // Moves the finished table out and leaves an empty one in its place, so that the six results
    // stay apart although each is made in the one current table.
    tables.push_back(std::exchange(gridova::current_table(), {}));
  }
  return tables;
}

/// Any bit pattern, or a value from a little below to a little above those of the table.
double take_value(fuzz::Input& input, std::string_view pair, std::size_t position) {
  // Past the end of the text, as for the second value of "p", the double is read at once and no
  // selecting byte is used up. Otherwise one remainder in four leads there.
  if (position >= pair.size() || input.take<std::uint8_t>() % 4 == 3) return input.take<double>();
  // Runs from -0.05 at 0 to about 1.042 at 65535; 3000 gives 0 and 63000 gives 1.
  const double share = input.take<std::uint16_t>() / 60000.0 - 0.05;
  // The index of the letter is cast to a Variable, so the order of this text has to match that
  // enumeration. A "q" or an upper-case letter is not found, and the share itself is then the
  // value.
  const std::size_t column = std::string_view("vsptuh").find(pair[position]);
  if (column == std::string_view::npos) return share;
  const auto variable = static_cast<gridova::Variable>(column);
  return from_listed(variable, gridova::current_table().mfac[variable].from_unit(share));
}

void ask_for_one(std::string_view pair, std::string_view name, gridova::Point values,
                 std::size_t error_length) {
  // Storage even for a text of length 0: without an error text at all, the call does nothing.
  std::vector<char> error(error_length + 1);
  // Starts as NaN so that a call that leaves the result unwritten fails the check below.
  double result = NAN;
  gridova_mp_gdv_prop_(pair.data(), name.data(), &values.x, &values.y, &result, error.data(),
                       pair.size(), name.size(), error_length);
  require(!std::isnan(result), "the result is a number");
  if (error_length > support::no_errors.size() &&
      support::trimmed(error.data(), error_length) != support::no_errors) {
    require(result == ORVALIS_UNDEFINED, "after a failure the result is undefined");
  }
}

void ask_for_all(gridova::Pair pair, gridova::Point values, std::uint32_t mask) {
  const std::string_view name = definition(pair).name;
  test::AllProps x;
  // Bit i of the mask becomes the lowest bit of entry i, with the higher bits still above it: a
  // mask of 6 gives 6, 3, 1, 0.
  for (std::size_t i = 0; i < x.mask.size(); ++i) x.mask[i] = static_cast<int32_t>(mask >> i);
  double &first = test::by_letter(x, name[0]), &second = test::by_letter(x, name[1]);
  first = values.x;
  second = values.y;
  if (!x.solve(name).error.ok()) {
    for (const double derived : {x.dpdt, x.dpdv, x.c2, x.d3udv3}) {
      require(derived == ORVALIS_UNDEFINED, "after a failure nothing is derived");
    }
    return;
  }
  for (const double value : {x.T, x.P, x.v, x.u, x.h, x.s, x.dpdt, x.dpdv, x.c2, x.d3udv3}) {
    require(std::isfinite(value), "an answer is finite");
  }
  const auto place = [&](gridova::Point point) {
    return to_unit_square(gridova::current_table().mfac, pair, point);
  };
  // Both points are placed in the unit square, so one limit suits variables of different size: a
  // squared distance of 1e-4 is 0.01 of a side.
  require(squared_distance(place({first, second}), place(values)) < 1e-4,
          "the state is the one asked for");
}

}  // namespace

void fuzz::run(Input input) {
  static std::vector<Table> tables = make_tables();
  Table& table = tables[input.take<std::uint8_t>() % tables.size()];
  // The values and checks below read the current table, so the chosen one takes its place until
  // the swap at the end. A return in between would leave the two exchanged.
  std::swap(table, gridova::current_table());

  const std::string_view pair = input.pick(pairs), name = input.pick(names);
  const gridova::Point values{take_value(input, pair, 0), take_value(input, pair, 1)};
  const auto mask = ~input.take<std::uint32_t>();
  const std::size_t error_length = 255 - input.take<std::uint8_t>();
  // Has to come after the other reads, since the name "?" uses up the rest of the input.
  ask_for_one(pair, name == "?" ? input.rest() : name, values, error_length);
  if (const auto known = gridova::parse_pair(pair)) ask_for_all(*known, values, mask);

  std::swap(table, gridova::current_table());
}

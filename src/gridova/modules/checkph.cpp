/*
 * Answers questions about the saturation line in the current table, with arguments and results in
 * the form that a host passes them. `satline_new` and `satline` replace that line; the routines
 * that depend on it read it through `line()`, so their answers change with it. A failed query
 * shows as an undefined value, a record number of 0 or an error text, depending on the routine.
 * The polygon tests work on the caller's corners and need no line.
 */
#include "gridova/modules/checkph.hpp"

#include <algorithm>
#include <vector>

#include "gridova/modules/edge.hpp"
#include "gridova/modules/search.hpp"
#include "gridova/saturation/dome.hpp"
#include "gridova/saturation/queries.hpp"
#include "gridova/saturation/states.hpp"
#include "gridova/table.hpp"

namespace gridova::checkph {
namespace {

using support::trimmed;
using support::undefined;

const SaturationLine& line() { return current_table().saturation; }
const FluidConstants& fluid() { return current_table().constants; }

// A sample that throws a `std::exception` leaves an empty line instead of the previous one, so
// later queries do not answer from an outdated line.
template <class Sample>
void replace_line(Sample sample) {
  try {
    current_table().saturation = sample().line;
  } catch (const std::exception&) {
    current_table().saturation = {};
  }
}

Location locate(std::string_view name, Point values) {
  // With q as the second letter, the second value alone decides, and neither a pair nor the line
  // is consulted.
  if (name.size() > 1 && name[1] == 'q') return locate_quality(values.y);
  const auto pair = parse_pair(name);
  return pair ? locate_in_dome(line(), *pair, values) : Location::outside;
}

// Turns an index from 0 into a record number from 1: index 0 becomes 1, and no index becomes 0,
// which is no record.
int32_t record_number(std::optional<size_t> index) {
  return index ? static_cast<int32_t>(*index) + 1 : 0;
}

double counterpart(Along along, double value, support::TextField errmsg) {
  // Set beforehand, so that the value stays undefined if the query fails without writing one.
  double result = undefined;
  report(saturation_value(line(), fluid(), along, value, result), errmsg);
  return result;
}

}  // namespace

void satline_new() {
  const Settings& settings = current_settings();
  replace_line([&] { return sample_line(fluid(), settings.y_min, settings.y_max); });
}

void satline() {
  replace_line([] { return sample_fixed_line(fluid()); });
}

void checkphase(const char* pair, const Point& values, int32_t& inout, size_t pair_length) {
  inout = static_cast<int32_t>(locate({pair, pair_length}, values));
}

support::Logical is_vaporphase(const char* pair, const Point& values, size_t pair_length) {
  const auto known = parse_pair({pair, pair_length});
  // The test of `known` comes first, so a text that is no pair gives false and is not
  // dereferenced.
  return support::to_logical(known && is_vapour_side(line(), fluid(), *known, values));
}

void selectsatline(const char* pair, orvalis_array& x, orvalis_array& y, size_t pair_length) {
  static std::vector<double> coordinates;
  const int32_t count = line().nps();
  // One buffer serves both arrays: with 3 records, x takes places 0 to 2 and y places 3 to 5.
  // `assign` may move the buffer, so the pointers are taken after it, and those from an earlier
  // call may no longer hold.
  or_stop([&] { coordinates.assign(2 * count, undefined); });
  x = {coordinates.data(), count, 1};
  y = {coordinates.data() + count, count, 1};
  const auto known = parse_pair({pair, pair_length});
  // Without a known pair the loop does not run, and the undefined values stay in place.
  for (int32_t k = 0; known && k < count; ++k) {
    const Point vertex = dome_vertex(line(), *known, k);
    coordinates[k] = vertex.x;
    coordinates[count + k] = vertex.y;
  }
}

void pnpoly(const double& px, const double& py, const double* x, const double* y, const int32_t& n,
            int32_t& inout) {
  const auto corner = [&](size_t i) { return Point{x[i], y[i]}; };
  // A negative count is taken as a polygon without corners.
  inout = static_cast<int32_t>(locate_in_polygon(std::max(n, 0), corner, {px, py}));
}

support::Logical inpolygon(const double* x, const double* y, const int32_t& n, const double& px,
                           const double& py) {
  return search::inpolygon(x, y, n, px, py);
}

void calc_ssat_t(const double& T, double& s_liquid, double& s_vapour) {
  SaturatedEntropies entropies{};
  // The condition is true on failure; both entropies are then undefined together.
  if (saturated_entropies(line(), T, entropies)) entropies = {undefined, undefined};
  s_liquid = entropies.liquid;
  s_vapour = entropies.vapour;
}

int32_t index_psat(const double& P) {
  return record_number(find_segment(line(), Along::pressure, P));
}

int32_t index_tsat(const double& T) {
  return record_number(find_segment(line(), Along::temperature, T));
}

int32_t idxsatpoint(const char* inspec, const double& x, char* errmsg, size_t inspec_length,
                    size_t errmsg_length) {
  // Any text but "t" after trimming counts as pressure, an empty one included.
  const Along along = trimmed(inspec, inspec_length) == "t" ? Along::temperature : Along::pressure;
  const auto upper = find_open_segment(line(), along, x);
  if (!upper) support::assign({errmsg, errmsg_length}, no_saturation_point);
  return record_number(upper);
}

double sat_p(const double& T, char* errmsg, size_t errmsg_length) {
  return counterpart(Along::temperature, T, {errmsg, errmsg_length});
}

double sat_t(const double& P, char* errmsg, size_t errmsg_length) {
  return counterpart(Along::pressure, P, {errmsg, errmsg_length});
}

double satdata(const char* inspec, const char* outspec, const char* satstate, const double& x,
               char* errmsg, size_t inspec_length, size_t outspec_length, size_t satstate_length,
               size_t errmsg_length) {
  double result = undefined;
  report(saturation_property(line(), fluid(), trimmed(inspec, inspec_length),
                             trimmed(outspec, outspec_length), trimmed(satstate, satstate_length),
                             x, result),
         {errmsg, errmsg_length});
  return result;
}

}  // namespace gridova::checkph

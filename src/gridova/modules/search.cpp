/*
 * Converts between a pair's values and the unit square, and looks up nodes and elements of the
 * current table's mesh. The routines share fac1 and fac2: setmap fills them, and pair2map and
 * map2pair read them, so setmap has to run before those two. qv2nd and qv2el call setmap
 * themselves and can thereby change what a later pair2map uses. Numbers from 1 become indices from
 * 0 on the way in and are turned back on the way out.
 */
#include "gridova/modules/search.hpp"

#include <algorithm>
#include <cmath>

#include "gridova/modules/edge.hpp"
#include "gridova/modules/pointtree.hpp"
#include "gridova/polygon.hpp"
#include "gridova/table.hpp"

namespace gridova::search {
namespace {

// The ranges of the pair that was selected last.
constinit Range fac1;
constinit Range fac2;

int32_t number_of(std::string_view name) {
  const auto pair = parse_pair(name);
  return pair ? static_cast<int32_t>(*pair) : 0;
}

/// What is no pair takes no logarithms, like "ts".
const PairDefinition& axes_of(int32_t number) {
  return definition(numbered_pair(number).value_or(Pair::ts));
}

// The last three values are the steps from one pair, node and coordinate to the next. With 11 rows
// and 200 columns there are 100 nodes: the next node's first coordinate lies 11 doubles on, and a
// node's second coordinate 1100 after its first. An odd last column is dropped by the division,
// and negative sizes count as 0.
PlanesView planes_of(const orvalis_matrix& pxy) {
  const auto rows = static_cast<size_t>(std::max<std::ptrdiff_t>(pxy.rows, 0));
  const auto nodes = static_cast<size_t>(std::max<std::ptrdiff_t>(pxy.columns / 2, 0));
  return {pxy.data, std::min(rows, pair_count), nodes, 1, rows, rows * nodes};
}

// Index 0 becomes element 1, which leaves 0 free to mean that none was found.
int32_t element_number(std::optional<size_t> element) {
  return element ? static_cast<int32_t>(*element) + 1 : 0;
}

}  // namespace

void setpair(const char* pair, int32_t& number, size_t pair_length) {
  number = number_of({pair, pair_length});
}

// Copies the two ranges, so after a change of table the old ones stay in use until the next call.
// A number that is no pair leaves the former selection in place.
void setmap(const int32_t& pair) {
  if (!numbered_pair(pair)) return;
  fac1 = current_table().mfac[axes_of(pair).first];
  fac2 = current_table().mfac[axes_of(pair).second];
}

void pair2map(const int32_t& pair, Point& values) {
  values = {fac1.to_unit(to_listed(axes_of(pair).first, values.x)),
            fac2.to_unit(to_listed(axes_of(pair).second, values.y))};
}

// Undoes pair2map in reverse order: first back from the unit interval, then out of the listed
// form.
void map2pair(const int32_t& pair, Point& values) {
  values = {from_listed(axes_of(pair).first, fac1.from_unit(values.x)),
            from_listed(axes_of(pair).second, fac2.from_unit(values.y))};
}

void maplist2list(const orvalis_matrix& lists) {
  using List = std::span<double, slot::sigma>;
  // Each column is viewed as a span of fixed length, so shorter columns would be read past their
  // end. Rows beyond that length are left alone.
  if (lists.rows < static_cast<std::ptrdiff_t>(List::extent)) return;
  for (std::ptrdiff_t j = 0; j < lists.columns; ++j) {
    denormalise(List(lists.data + j * lists.rows, List::extent), current_table().mfac);
  }
}

/// Whether a host's node number names one of so many nodes.
bool names_a_node(int32_t node, size_t node_count) {
  return node >= 1 && static_cast<size_t>(node) <= node_count;
}

void xy2nwi(const int32_t& node, const orvalis_matrix& pxy, Point& xy) {
  const PlanesView planes = planes_of(pxy);
  xy = names_a_node(node, planes.node_count) && planes.plane_count > 0
           ? planes.at(Pair::vs, static_cast<size_t>(node) - 1)
           : Point{NAN, NAN};
}

void buildtabletree(const orvalis_matrix& pxy, PairTrees& trees) {
  trees = or_stop([&] { return build_pair_trees(planes_of(pxy)); });
}

void qv2nd(const int32_t& nn, const char* pair, Point& query, const PairTrees& trees,
           const orvalis_array& results, size_t pair_length) {
  const int32_t number = number_of({pair, pair_length});
  setmap(number);
  // The query is mapped before the algorithm is checked, so the caller gets it back mapped even
  // when no tree is searched.
  pair2map(number, query);
  if (!searches_by_tree(current_table().settings)) return;
  // The test for 0 must come first, since it keeps the index from becoming -1.
  if (number == 0 || !trees[number - 1]) {
    return support::write_record(stdout, " Pair not recognized ",
                                 std::string_view(pair, pair_length));
  }
  const double coordinates[] = {query.x, query.y};
  pointtree::n_nearest(trees[number - 1].get(), coordinates, nn, results);
}

void qv2el(const char* pair, const Point& values, const int32_t* ie2n, const int32_t* e2n,
           const int32_t* in2e, const int32_t* n2e, const orvalis_matrix& pxy,
           const PairTrees& trees, int32_t& element, Point& guess, char* errmsg, size_t pair_length,
           size_t errmsg_length) {
  // Set before anything can fail, so that both early returns leave 0. The guess is not written in
  // those cases.
  element = 0;
  const std::string_view name(pair, pair_length);
  const auto known = parse_pair(name);
  if (!known) return report(unsupported_pair(name), {errmsg, errmsg_length});

  const SearchZone zone{{ie2n, e2n, in2e, n2e}, planes_of(pxy), trees};
  const Ranges& ranges = current_table().mfac;
  const auto cell = find_cell(zone, *known, to_unit_square(ranges, *known, values));
  // Once a cell is found, the ranges of "vs" are selected, which fits the guess in v and s.
  // Otherwise those of the given pair stay selected.
  setmap(static_cast<int32_t>(cell ? Pair::vs : *known));
  if (!cell) return support::assign({errmsg, errmsg_length}, outside_table);
  element = element_number(cell);
  guess = cell_centre(zone, ranges, *cell);
}

void nod2nodel_nodel2el(const int32_t& node, const int32_t* ie2n, const int32_t* e2n,
                        const int32_t* in2e, const int32_t* n2e, const Point& point,
                        const orvalis_matrix& nodes, int32_t& element) {
  // Treats the node table as a single plane: one row, and two columns for each node. With 50
  // nodes, a node's second coordinate lies 50 doubles after its first.
  const PlanesView plane = planes_of({nodes.data, 1, 2 * nodes.rows});
  element = names_a_node(node, plane.node_count)
                ? element_number(find_cell_around({ie2n, e2n, in2e, n2e}, plane, pair_at(0),
                                                  static_cast<size_t>(node) - 1, point))
                : 0;
}

support::Logical inpolygon(const double* x, const double* y, const int32_t& n, const double& px,
                           const double& py) {
  const auto corner = [&](size_t i) { return Point{x[i], y[i]}; };
  // A negative count is raised to 0, as it would otherwise turn into a huge unsigned number.
  return support::to_logical(convex_polygon_holds(std::max(n, 0), corner, {px, py}));
}

}  // namespace gridova::search

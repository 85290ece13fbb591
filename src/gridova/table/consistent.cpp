/*
 * Answers a request so that its thermodynamic properties derive from one state on one cell's
 * polynomial u(v, s). The entry point sorts requests: saturated ones may be read straight off the
 * saturation line, those with a quality become (v, s) through the lever rule, and the rest go to a
 * cell directly. There the cell is located, its polynomial is solved for the state, the state is
 * checked, and the slots are filled. Quality comes last, because it needs the T, s and phase flag
 * already in the answer.
 */
#include "gridova/table/consistent.hpp"

#include <algorithm>
#include <utility>

#include "gridova/cell/inversion.hpp"
#include "gridova/saturation/states.hpp"

namespace gridova {
namespace {

/// How far from the middle of its cell a solved state may lie, in distances of the farthest corner.
constexpr double max_excursion = 10;

// Needs `input.along` to be set and q to be exactly 0 or 1, as the caller checks; any other q
// would be treated as vapour.
MaybeFailure answer_from_line(const Table& table, const Input& input, Answer& answer) {
  const double q = input.values.y;
  SaturatedState x;
  if (auto failure = saturated_state(table.saturation, table.constants, *input.along,
                                     input.values.x, q == 0 ? Phase::liquid : Phase::vapour, x)) {
    return failure;
  }
  // These are interpolated fields, each on its own, and not derivatives of a polynomial. One that
  // is undefined at an end of the segment is passed on as undefined, except exactly on the other
  // record.
  const std::pair<Slot, double> properties[] = {{slot::P, x.P},         {slot::T, x.T},
                                                {slot::v, x.v},         {slot::h, x.h},
                                                {slot::s, x.s},         {slot::u, x.u},
                                                {slot::cv, x.cv},       {slot::cp, x.cp},
                                                {slot::c, x.c},         {slot::q, q},
                                                {slot::alpha, x.alpha}, {slot::beta, x.beta},
                                                {slot::chi, x.chi},     {slot::phi, x.phi},
                                                {slot::ksi, x.ksi},     {slot::psi, x.psi},
                                                {slot::zeta, x.zeta},   {slot::theta, x.theta},
                                                {slot::kappa, x.kappa}, {slot::gamma, x.gamma},
                                                {slot::eta, x.eta},     {slot::lambda, x.lambda}};
  for (const auto& [slot, value] : properties) answer.set(slot, value);
  return std::nullopt;
}

/// What holds in one phase and in two:
///
///     ksi = -1 / (alpha / beta + P v^2),   psi = -ksi (1 / beta + v),
///     gamma = -v^3 u_vvv / (2 c^2)
void set_thermodynamics(const CellState& x, Answer& answer) {
  // cp, kappa and theta are left out here because they have no finite value in two phases.
  const double v = x.v, c = x.c(), alpha = x.dP_drho(), beta = x.dP_du();
  const double ksi = -1 / (alpha / beta + x.P() * v * v);
  answer.set(slot::T, x.T());
  answer.set(slot::P, x.P());
  answer.set(slot::v, v);
  answer.set(slot::u, x.u);
  answer.set(slot::h, x.h());
  answer.set(slot::s, x.s);
  answer.set(slot::cv, x.cv());
  answer.set(slot::c, c);
  answer.set(slot::alpha, alpha);
  answer.set(slot::beta, beta);
  answer.set(slot::chi, x.ds_drho());
  answer.set(slot::phi, x.ds_du());
  answer.set(slot::zeta, x.dT_dv());
  answer.set(slot::ksi, ksi);
  answer.set(slot::psi, -ksi * (1 / beta + v));
  answer.set(slot::gamma, v * v * v * 0.5 / (c * c) * -x.u_vvv);
}

/// What is infinite in two phases:
///
///     cp,   kappa = -1 / (v (u_vs^2 / u_ss - u_vv)),   theta = -kappa u_vs / u_ss
void set_one_phase_responses(const CellState& x, Answer& answer) {
  // With v = 0.5, u_vs = 2, u_ss = 4 and u_vv = 3 the second bracket is 1 - 3 = -2, so kappa = -2
  // / -2 = 1 and theta = -0.5. In two phases of a pure fluid P doesn't change with v at constant
  // T, so that bracket is zero, which is why the caller skips this function there.
  const double kappa = (-1 / x.v) / (x.u_vs * x.u_vs / x.u_ss - x.u_vv);
  answer.set(slot::cp, x.cp());
  answer.set(slot::kappa, kappa);
  answer.set(slot::theta, -(x.u_vs / x.u_ss) * kappa);
}

// These polynomials are in (v, u), not (v, s), and have a basis of their own, so the state must be
// solved before they can be evaluated.
void set_transport(const Table& table, Cell cell, const CellState& x, Answer& answer) {
  const ZoneLists& lists = table.ptc[cell.zone];
  const Basis basis = transport_basis(table.method);
  answer.set(slot::eta, value_at({basis, lists.cmu[cell.element]}, {x.v, x.u}));
  answer.set(slot::lambda, value_at({basis, lists.ck[cell.element]}, {x.v, x.u}));
}

/// A cell's polynomial can have the given values a second time, far away, where it means nothing.
[[gnu::always_inline]] inline bool is_near_cell(const Table& table, Cell cell, const CellState& x) {
  // A corner of the box is at most sqrt(2) times the guide's reach away. While this holds, passing
  // the cheap box test below implies passing the distance test, so the shortcut can't admit a
  // state that the full test would refuse.
  static_assert(2 * guide_reach * guide_reach < max_excursion * max_excursion,
                "the box of the guide lies well within the reach of the cell");
  if (table.ptc[cell.zone].guides[cell.element].surely_within({x.v, x.s})) return true;
  const auto [middle, radius2] = cell_reach(search_zone(table, cell.zone), cell.element);
  const Point solved = to_unit_square(table.mfac, Pair::vs, {x.v, x.s});
  // Compares squares, which saves the roots. A squared radius of 0.0004, a radius of 0.02, allows
  // a squared distance of 0.04, so the state may lie 0.2 from the middle.
  return squared_distance(solved, middle) <= max_excursion * max_excursion * radius2;
}

/// The state solved in a cell is its answer: near the cell, with a P that the cell's nodes allow.
[[gnu::always_inline]] inline bool holds_state(const Table& table, Cell cell, const CellState& x) {
  // `answer_from_cell` makes the same two tests one by one to give each its own message, so a
  // change to the criterion belongs in both places.
  return is_near_cell(table, cell, x) &&
         table.ptc[cell.zone].guides[cell.element].holds_pressure(x.P());
}

/// A table is larger than the processor's cache. Asked for together, these come in the time of one.
void prefetch_polynomials(const ZoneLists& lists, std::size_t element) {
  const Coefficients& cu = lists.cu[element];
  // The front, middle and back are named because the coefficients can spread over several cache
  // lines. This is only a hint to the processor and doesn't affect any result.
  for (const double* x : {&cu.front(), &cu[cu.size() / 2], &cu.back(), lists.cmu[element].data(),
                          lists.ck[element].data()}) {
    __builtin_prefetch(x);
  }
}

/// A state between two zones lies beside a cell of each. The first, in the order of the zones,
/// whose polynomial carried across the band holds the state; else the first of all.
std::optional<Cell> locate_beside_seam(const Table& table, const ZoneOrder& zones, Pair pair,
                                       Point values) {
  const Point position = to_unit_square(table.mfac, pair, values);
  std::optional<Cell> first;
  for (const std::size_t zone : zones) {
    // Each zone is searched alone, so that its own cell beside the seam comes up even if another
    // zone has one too.
    const auto cell = locate_in_seam(table, ZoneOrder(zone), pair, position);
    if (!cell) continue;
    const Polynomial energy{energy_basis(table.method), table.ptc[cell->zone].cu[cell->element]};
    Point start = table.ptc[cell->zone].guides[cell->element].start;
    CellState state;
    // The state means something only once `find_state` has reported no failure, so the order of
    // the two tests matters.
    if (!find_state(energy, pair, values, start, state) && holds_state(table, *cell, state)) {
      return cell;
    }
    // Kept although it doesn't hold the state: the caller solves in it again and can then report
    // why that failed, instead of calling the point outside the table.
    if (!first) first = cell;
  }
  return first;
}

/// Every property but q.
MaybeFailure answer_from_cell(const Table& table, const ZoneOrder& zones, Pair pair, Point values,
                              Answer& answer) {
  auto cell = locate(table, zones, pair, to_unit_square(table.mfac, pair, values));
  if (!cell) [[unlikely]] {
    // Tried only after the ordinary search has missed. It returns the cell but not the state, so
    // the solution is worked out once more below.
    cell = locate_beside_seam(table, zones, pair, values);
    if (!cell) return Failure(outside_table);
  }
  prefetch_polynomials(table.ptc[cell->zone], cell->element);

  const Polynomial energy{energy_basis(table.method), table.ptc[cell->zone].cu[cell->element]};
  Point start = table.ptc[cell->zone].guides[cell->element].start;
  CellState state;
  // Every failure returns before the answer is first written, so a refused state leaves no partial
  // properties behind.
  if (auto failure = find_state(energy, pair, values, start, state)) return failure;
  if (!is_near_cell(table, *cell, state)) {
    return Failure("Gridova: the state found lies far outside its cell...");
  }
  if (!table.ptc[cell->zone].guides[cell->element].holds_pressure(state.P())) {
    return Failure("Gridova: the result lies far outside the values of its nodes...");
  }

  // The phase is that of the zone, not judged from the state. `set_quality` reads this flag later.
  answer.two_phase = table.is_twophase[cell->zone];
  set_thermodynamics(state, answer);
  // In two phases the slots for cp, kappa and theta are not written and keep what the answer held
  // before.
  if (!answer.two_phase) set_one_phase_responses(state, answer);
  set_transport(table, *cell, state, answer);
  return std::nullopt;
}

MaybeFailure answer_by_quality(const Table& table, const ZoneOrder& zones, const Input& input,
                               Answer& answer) {
  const auto [value, q] = input.values;
  Point vs;
  if (auto failure = mixture_state(table.saturation, table.constants, *input.along, value, q, vs)) {
    return failure;
  }
  // `answer_from_cell` sets everything but q. P and T come from the polynomial there, so the given
  // pressure or temperature can come back slightly changed.
  answer.set(slot::q, q);
  return answer_from_cell(table, zones, Pair::vs, vs, answer);
}

MaybeFailure set_quality(const Table& table, Answer& answer) {
  // `vapour_quality` leaves q alone when it fails, so the slot then holds the undefined value
  // instead of a stale number.
  double q = support::undefined;
  auto failure = vapour_quality(table.saturation, table.constants, answer.two_phase,
                                answer[slot::T], answer[slot::s], q);
  answer.set(slot::q, q);
  return failure;
}

}  // namespace

MaybeFailure answer_consistently(const Table& table, const ZoneOrder& zones, Input input,
                                 Saturated saturated, Mask wanted, Answer& answer) {
  if (input.pair == Pair::pt && table.is_twophase[zones.first()]) {
    // In two phases P and T don't fix a state, so the temperature is dropped and the request
    // becomes saturated vapour at this pressure. Setting `along` sends it into the branch below.
    input = {{input.values.x, 1}, Pair::vs, Along::pressure};
  }
  if (input.along) {
    // An exact comparison: a quality of 0.999 is a mixture and goes through a cell, while 1 may be
    // read off the line.
    const bool is_saturated = input.values.y == 0 || input.values.y == 1;
    return is_saturated && saturated == Saturated::from_line
               ? answer_from_line(table, input, answer)
               : answer_by_quality(table, zones, input, answer);
  }
  if (auto failure = answer_from_cell(table, zones, input.pair, input.values, answer)) {
    return failure;
  }
  // A missing quality spoils the request only if q was asked for; otherwise the other properties
  // stand and the slot stays undefined.
  if (auto failure = set_quality(table, answer); failure && wanted[slot::q]) return failure;
  return std::nullopt;
}

}  // namespace gridova

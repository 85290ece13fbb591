#include "gridova/table/interpolated.hpp"

#include <algorithm>
#include <cmath>

#include "gridova/cell/fit.hpp"
#include "gridova/saturation/states.hpp"
#include "gridova/tree/kd_search.hpp"

namespace gridova {
namespace {

constexpr std::size_t neighbour_count = LocalBicubic::size;

/// How far beyond the neighbours' values a result may lie: in widths of their range, and as a share
/// of their magnitude.
constexpr double max_overshoot = 2;
constexpr double rounding = 1e-6;

/// Neither the two empty slots nor sigma.
constexpr Mask interpolated_slots = ((1ULL << slot::sigma) - 1) & ~(0b11ULL << (slot::q + 1));

using Values = std::array<double, neighbour_count>;

/// What the interpolation gave for each property that it judged.
using Found = std::array<double, slot::count>;

struct Neighbourhood {
  std::size_t zone;
  KdMatch centre;                                   // nearest to the state, in the pair's plane
  std::array<KdMatch, neighbour_count> neighbours;  // nearest to the centre, in the mesh plane
};

std::optional<Neighbourhood> neighbourhood_in(const Table& table, std::size_t zone, Pair pair,
                                              Point position) {
  const auto centre = nearest_point(*table.ptc[zone].trees[index_of(pair)], position);
  if (!centre) return std::nullopt;

  // Where the node's state puts it in the mesh plane, by the maps of the zone.
  const MeshZone& mesh = table.msh[zone];
  const NodeList& node = table.ptc[zone].nodes[centre->index()];
  const Point xy{mesh.xmap.coordinate(node[slot::v]), mesh.ymap.coordinate(node[slot::T])};
  std::array<KdMatch, 1 + neighbour_count> matches;
  if (nearest_points(*table.itree[zone], xy, matches).size() < matches.size()) return std::nullopt;

  Neighbourhood found{zone, *centre, {}};
  std::copy(matches.begin() + 1, matches.end(), found.neighbours.begin());
  return found;
}

/// Whether the state is no farther from its nearest node than one of that node's neighbours.
bool reaches_state(const Table& table, const Neighbourhood& around, Pair pair) {
  const Planes& planes = table.ptc[around.zone].pxy;
  const Point centre = planes.at(pair, around.centre.index());
  return std::any_of(around.neighbours.begin(), around.neighbours.end(), [&](KdMatch neighbour) {
    return squared_distance(planes.at(pair, neighbour.index()), centre) >= around.centre.distance;
  });
}

/// In the zone that holds the state or else, just beyond the mesh, in the first that reaches it.
MaybeFailure find_neighbourhood(const Table& table, const ZoneOrder& zones, Pair pair, Point values,
                                Neighbourhood& found) {
  const Point position = to_unit_square(table.mfac, pair, values);
  const auto cell = locate(table, zones, pair, position);
  for (const std::size_t zone : cell ? ZoneOrder(cell->zone) : zones) {
    if (table.msh[zone].xy.size() <= neighbour_count) {
      return Failure("Gridova: a zone needs 17 nodes for a non-consistent table...");
    }
    const auto around = neighbourhood_in(table, zone, pair, position);
    if (!around || !(cell || reaches_state(table, *around, pair))) continue;
    found = *around;
    return std::nullopt;
  }
  return Failure(outside_table);
}

Values values_around(const Table& table, const Neighbourhood& around, Slot slot) {
  Values values;
  for (std::size_t i = 0; i < neighbour_count; ++i) {
    values[i] = table.ptc[around.zone].nodes[around.neighbours[i].index()][slot];
  }
  return values;
}

bool is_logarithmic(Slot slot) { return slot == slot::P || slot == slot::v; }

/// Neighbours that lie in a row or two do not hold a polynomial down beside them.
bool is_near_values(double value, const Values& values) {
  const auto [low, high] = std::minmax_element(values.begin(), values.end());
  const double magnitude = std::max(std::abs(*low), std::abs(*high));
  const double allowed = max_overshoot * (*high - *low) + rounding * magnitude;
  return !(value < *low - allowed || value > *high + allowed);
}

/// P and v are listed as logarithms, and a small error of a logarithm is a large one of P or v.
/// So they are judged by themselves, which bounds them from above, and by their reciprocals, which
/// bounds them from below.
bool is_near_values(Slot slot, double value, const Values& values) {
  if (!is_logarithmic(slot)) return is_near_values(value, values);
  Values powers, reciprocals;
  for (std::size_t i = 0; i < values.size(); ++i) {
    powers[i] = std::pow(10.0, values[i]);
    reciprocals[i] = std::pow(10.0, -values[i]);
  }
  return is_near_values(std::pow(10.0, value), powers) &&
         is_near_values(std::pow(10.0, -value), reciprocals);
}

/// Every property that is interpolated at all is judged, whichever the host wants, so that a state
/// is answered or refused whatever is asked of it. A property that the host did not have at one of
/// the neighbours is undefined.
template <class Interpolate>
MaybeFailure set_properties(const Table& table, const Neighbourhood& around, Mask judged,
                            Mask wanted, Interpolate interpolate, Answer& answer, Found& found) {
  for (std::size_t i = 0; i < slot::count; ++i) {
    if (!judged[i]) continue;
    const auto slot = static_cast<Slot>(i);
    const Values values = values_around(table, around, slot);
    if (std::find(values.begin(), values.end(), support::undefined) != values.end()) {
      found[i] = support::undefined;
      if (wanted[i]) answer.set(slot, support::undefined);
      continue;
    }
    const double value = interpolate(values);
    if (!is_near_values(slot, value, values)) {
      return Failure("Gridova: the result lies far outside the values of its nodes...");
    }
    found[i] = is_logarithmic(slot) ? std::pow(10.0, value) : value;
    if (wanted[i]) answer.set(slot, found[i]);
  }
  return std::nullopt;
}

/// The bicubic polynomial through the neighbours, at the state.
struct BicubicAt {
  LocalBicubic bicubic;
  Point at;

  double operator()(const Values& f) const { return interpolate(bicubic, f, at); }
};

/// In the two variables of the pair. None if LAPACK refuses the fit.
std::optional<BicubicAt> bicubic_interpolation(const Table& table, const Neighbourhood& around,
                                               Pair pair, Point values) {
  const PairDefinition& axes = definition(pair);
  const Values x = values_around(table, around, slot_of(axes.first));
  const Values y = values_around(table, around, slot_of(axes.second));
  std::array<Point, neighbour_count> points;
  for (std::size_t i = 0; i < neighbour_count; ++i) points[i] = {x[i], y[i]};

  const auto bicubic = prepare_bicubic(points);
  if (!bicubic) return std::nullopt;
  return BicubicAt{*bicubic, {to_listed(axes.first, values.x), to_listed(axes.second, values.y)}};
}

/// The mean with the weights d^-5, d being a neighbour's distance from the centre.
auto shepard_interpolation(const Neighbourhood& around) {
  Values weights;
  for (std::size_t i = 0; i < neighbour_count; ++i) {
    const double d2 = around.neighbours[i].distance;
    weights[i] = 1 / (d2 * d2 * std::sqrt(d2));
  }
  return [weights](const Values& f) { return weighted_mean(weights, f); };
}

/// P and v are interpolated as logarithms. Where the neighbours lie nearly in a row in the plane of
/// the pair, as in a liquid, whose P is steep in v, a logarithm can come out far too high or too
/// low while lying within its neighbours' values. The same polynomial through the values themselves
/// then gives another result, and neither can be trusted: the result stands only if the two agree
/// within this factor.
constexpr double max_logarithmic_disagreement = 2;

template <class Interpolate>
MaybeFailure require_agreement_of_forms(const Table& table, const Neighbourhood& around,
                                        Interpolate interpolate, Slot slot, double found) {
  if (found == support::undefined) return std::nullopt;
  Values values = values_around(table, around, slot);
  for (double& value : values) value = std::pow(10.0, value);
  const double ratio = found / interpolate(values);
  if (!(ratio * max_logarithmic_disagreement >= 1 && ratio <= max_logarithmic_disagreement)) {
    return Failure("Gridova: the nodes do not fix the result's P or v...");
  }
  return std::nullopt;
}

MaybeFailure require_nodes(const Table& table, const ZoneOrder& zones, Pair pair) {
  if (!searches_by_tree(table.settings)) {
    return Failure("Gridova: search algorithm \"", table.settings.search_alg.trimmed(),
                   "\" not supported...");
  }
  if (table.ptc[zones.first()].nodes.empty()) {
    return Failure("Gridova: a stored consistent table has no nodes to interpolate between...");
  }
  if (pair == Pair::pt && table.is_twophase[zones.first()]) {
    return Failure("Gridova: P and T do not fix a state of two phases...");
  }
  return std::nullopt;
}

}  // namespace

MaybeFailure answer_by_interpolation(const Table& table, const ZoneOrder& zones, const Input& input,
                                     TableType type, Mask wanted, Answer& answer) {
  Point values = input.values;
  if (input.along) {
    if (auto failure = mixture_state(table.saturation, table.constants, *input.along,
                                     input.values.x, input.values.y, values)) {
      return failure;
    }
    answer.set(slot::v, values.x);
    answer.set(slot::s, values.y);
  }
  if (auto failure = require_nodes(table, zones, input.pair)) return failure;
  Neighbourhood around;
  if (auto failure = find_neighbourhood(table, zones, input.pair, values, around)) return failure;

  answer.two_phase = table.is_twophase[around.zone];
  answer.copied = mask_of(input.first_slot(), input.second_slot());
  answer.set(input.first_slot(), input.values.x);
  answer.set(input.second_slot(), input.values.y);
  answer.set(slot::sigma, support::undefined);

  // A mixture of two phases has the v and s of the saturation step.
  const Mask given = answer.copied | (input.along ? mask_of(slot::v, slot::s) : Mask());
  const Mask judged = interpolated_slots & ~given;
  wanted &= judged;
  if (type == TableType::shepard) {
    // A weighted mean lies within its values, so that only those wanted need be found.
    Found found;
    return set_properties(table, around, wanted, wanted, shepard_interpolation(around), answer,
                          found);
  }
  const auto bicubic = bicubic_interpolation(table, around, input.pair, values);
  if (!bicubic) return Failure("Gridova: the fit through the neighbours failed...");
  Found found;
  if (auto failure = set_properties(table, around, judged, wanted, *bicubic, answer, found)) {
    return failure;
  }
  for (const Slot slot : {slot::P, slot::v}) {
    if (!judged[slot]) continue;
    if (auto failure = require_agreement_of_forms(table, around, *bicubic, slot, found[slot])) {
      return failure;
    }
  }
  return std::nullopt;
}

}  // namespace gridova

#include "gridova/table/cell_fits.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "gridova/cell/fit.hpp"
#include "gridova/tree/kd_search.hpp"

namespace gridova {
namespace {

using support::undefined;

constexpr std::size_t max_fit_nodes = fit_node_count(Method::bicubic2);

/// By how much a fit may miss P or T at a corner of its cell, as a share of their span there.
constexpr double max_slope_miss = 0.25;

/// The nodes that a cell is fitted to, then its corners, which help where those nodes do not
/// determine the polynomial.
struct Stencil {
  std::array<const NodeState*, max_fit_nodes + corner_count> states;
  std::size_t node_count;

  std::span<const NodeState* const> all() const {
    return std::span(states).first(node_count + corner_count);
  }

  /// One sample of each state, handed to `fit` as those of the nodes and those of the corners.
  template <class SampleOf, class Fit>
  std::optional<Coefficients> apply(SampleOf sample_of, Fit fit) const {
    using Kind = decltype(sample_of(*states[0]));
    std::array<Kind, max_fit_nodes + corner_count> samples;
    std::transform(all().begin(), all().end(), samples.begin(),
                   [&](const NodeState* state) { return sample_of(*state); });
    const std::span<const Kind> taken(samples);
    return fit(taken.first(node_count), taken.subspan(node_count, corner_count));
  }
};

Stencil stencil_of(Method method, const MeshZone& zone, const KdTree& tree,
                   std::span<const NodeState> states, std::size_t element) {
  Stencil stencil{{}, fit_node_count(method)};
  std::array<KdMatch, sought_node_count(Method::bicubic1)> matches;
  const auto nearest = fit_nodes(method, tree, zone.xc[element], matches);
  if (nearest.size() < stencil.node_count) {
    throw TableError("Gridova: the point of a mesh element is too far from the nodes");
  }
  auto next = stencil.states.begin();
  for (const KdMatch& match : nearest) *next++ = &states[match.index()];
  for (const std::size_t corner : zone.connectivity().corners(element)) *next++ = &states[corner];
  return stencil;
}

/// u_vs = -theta T / (kappa cv). Many hosts have none of the three in two phases.
double cross_derivative(const NodeState& node) {
  if (node.theta == undefined || node.kappa == undefined || node.cv == undefined) return NAN;
  return -(node.theta * node.T) / (node.kappa * node.cv);
}

template <class SampleOf>
std::optional<Coefficients> fit_through(const Stencil& stencil, Basis basis, SampleOf sample_of) {
  return stencil.apply(sample_of,
                       [&](auto nodes, auto corners) { return fit_values(basis, nodes, corners); });
}

Sample energy_of(const NodeState& node) { return {{node.v, node.s}, node.u}; }

/// u_v = -P and u_s = T.
HermiteSample energy_and_slopes_of(const NodeState& node) {
  return {{node.v, node.s}, node.u, -node.P, node.T, cross_derivative(node)};
}

/// Whether a polynomial gives each corner its slope, to within a share of what the corners span.
bool has_slopes(Polynomial energy, std::span<const HermiteSample> corners,
                double HermiteSample::*given, double Derivatives::*fitted) {
  const auto [low, high] = std::minmax({corners[0].*given, corners[1].*given, corners[2].*given});
  const double allowed = max_slope_miss * (high - low);
  return std::all_of(corners.begin(), corners.end(), [&](const HermiteSample& corner) {
    return std::abs(derivatives_at(energy, corner.at).*fitted - corner.*given) <= allowed;
  });
}

/// Where cells are long and narrow, the nearest nodes lie in a row or two, and their values say
/// nothing of the slope across. Such a cell gets its polynomial from its own corners.
std::optional<Coefficients> with_sound_slopes(Polynomial energy,
                                              std::span<const HermiteSample> corners) {
  const bool sound = has_slopes(energy, corners, &HermiteSample::f_x, &Derivatives::f_x) &&
                     has_slopes(energy, corners, &HermiteSample::f_y, &Derivatives::f_y);
  return sound ? energy.a : fit_corners(energy.basis, corners);
}

/// u(v, s)
std::optional<Coefficients> fit_energy(Method method, const Stencil& stencil) {
  const Basis basis = energy_basis(method);
  return stencil.apply(energy_and_slopes_of,
                       [&](auto nodes, auto corners) -> std::optional<Coefficients> {
                         if (method == Method::bicubic1)
                           return fit_hermite(nodes.template first<4>(), corners);
                         const auto through_values = fit_through(stencil, basis, energy_of);
                         if (!through_values || method == Method::bilinear) return through_values;
                         return with_sound_slopes({basis, *through_values}, corners);
                       });
}

/// A property in (v, u). Where the host has none, or none that is finite, the polynomial is the
/// undefined value.
std::optional<Coefficients> fit_transport(Method method, const Stencil& stencil,
                                          double NodeState::*property) {
  const auto lacks_it = [&](const NodeState* node) {
    return node->*property == undefined || !std::isfinite(node->*property);
  };
  if (std::any_of(stencil.all().begin(), stencil.all().end(), lacks_it)) {
    return Coefficients{undefined};
  }
  return fit_through(stencil, transport_basis(method), [&](const NodeState& node) {
    return Sample{{node.v, node.u}, node.*property};
  });
}

/// Throws `TableError` for a fit that failed.
Coefficients required(const std::optional<Coefficients>& fit, std::string_view polynomial,
                      std::size_t zone, std::size_t element) {
  if (fit) return *fit;
  throw TableError("Gridova: the fit of " + std::string(polynomial) + " failed in element " +
                   std::to_string(element + 1) + " of zone " + std::to_string(zone + 1));
}

}  // namespace

std::span<const KdMatch> fit_nodes(Method method, const KdTree& tree, Point at,
                                   std::span<KdMatch> matches) {
  const auto nearest = nearest_points(tree, at, matches.first(sought_node_count(method)));
  return nearest.first(std::min(nearest.size(), fit_node_count(method)));
}

Method required_method(const Settings& settings) {
  const std::string_view name = settings.intpol_method.trimmed();
  if (const auto method = parse_method(name)) return *method;
  throw TableError(std::string(unsupported_method).append(name));
}

void fit_cells(Method method, std::size_t z, const MeshZone& zone, const KdTree& tree,
               std::span<const NodeState> states, ZoneLists& lists) {
  const std::size_t count = zone.xc.size();
  for (auto* polynomials : {&lists.cu, &lists.cmu, &lists.ck}) polynomials->resize(count);
  for (std::size_t e = 0; e < count; ++e) {
    const Stencil stencil = stencil_of(method, zone, tree, states, e);
    lists.cu[e] = required(fit_energy(method, stencil), "u(v, s)", z, e);
    lists.cmu[e] = required(fit_transport(method, stencil, &NodeState::eta), "eta(v, u)", z, e);
    lists.ck[e] =
        required(fit_transport(method, stencil, &NodeState::lambda), "lambda(v, u)", z, e);
  }
}

}  // namespace gridova

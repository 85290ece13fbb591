#include "gridova/saturation/line.hpp"

#include <cmath>

#include "gridova/host.hpp"
#include "support/abi.hpp"

namespace gridova {
namespace {

constexpr double fine_from = 0.99;  // of the critical temperature

/// A stretch of the line gets steps below `step` [K], unless that takes more than `max_count`.
struct Spacing {
  double step;
  int max_count;

  int count(double width) const {
    if (!(width > 0)) return 0;
    return width / max_count >= step ? max_count : static_cast<int>(width / step + 1);
  }
};
constexpr Spacing coarse{0.5, 200};
constexpr Spacing fine{0.05, 10};

// The fixed grid.
constexpr int fixed_steps = 26;         // in each stretch
constexpr double fixed_margin = 0.01;   // [K] between its end and the critical point
constexpr double fixed_fine_width = 5;  // [K]

/// Equal steps from `from`, which end one short of `to`.
void add_steps(std::vector<double>& temperatures, double from, double to, int count) {
  for (int i = 0; i < count; ++i) temperatures.push_back(from + i * ((to - from) / count));
}

/// What is not finite, such as a heat capacity at the critical point, is the undefined value.
SaturatedState saturated(const NodeState& n) {
  SaturatedState state{n.P,    n.T,     n.v,     n.d,     n.h,   n.s,     n.u,   n.cv,
                       n.cp,   n.c,     n.alpha, n.beta,  n.chi, n.phi,   n.ksi, n.psi,
                       n.zeta, n.theta, n.kappa, n.gamma, n.eta, n.lambda};
  for (const auto field : saturated_fields) {
    if (!std::isfinite(state.*field)) state.*field = support::undefined;
  }
  return state;
}

SaturatedState refused(double T) {
  SaturatedState state = undefined_state();
  state.T = T;
  return state;
}

/// A state that is not finite counts as refused.
MaybeFailure check_finite(const NodeState& x) {
  for (const double value : {x.P, x.T, x.v, x.d, x.h, x.s, x.u}) {
    if (!std::isfinite(value)) return Failure("Gridova: the host's saturated state is not finite");
  }
  return std::nullopt;
}

SaturatedState ask_host(double T, double q, MaybeFailure& first_failure) {
  NodeState state{};
  MaybeFailure failure = host::allprops("Tq", T, q, state);
  if (!failure) failure = check_finite(state);
  if (!first_failure) first_failure = failure;
  return failure ? refused(T) : saturated(state);
}

}  // namespace

SaturatedState undefined_state() {
  SaturatedState state{};
  for (const auto field : saturated_fields) state.*field = support::undefined;
  return state;
}

SampledLine sample_line(const FluidConstants& fluid, double y_min, double y_max) {
  const bool range_given = y_min != 0 || y_max != 0;
  const double low = std::fmax(y_min, fluid.tlowfluid);
  const double middle = std::fmax(fine_from * fluid.tcr, fluid.tlowfluid);
  const double high = std::fmax(middle, range_given ? std::fmin(y_max, fluid.tcr) : fluid.tcr);

  SampledLine sampled;
  std::vector<double> temperatures;
  add_steps(temperatures, low, middle, coarse.count(middle - low));
  sampled.line.c1 = static_cast<std::int32_t>(temperatures.size()) + 1;
  add_steps(temperatures, middle, high, fine.count(high - middle));
  temperatures.push_back(high);  // exactly: a host refuses anything above tcr

  for (const double T : temperatures) {
    sampled.line.sat.push_back(
        {ask_host(T, 0, sampled.first_failure), ask_host(T, 1, sampled.first_failure)});
  }
  return sampled;
}

SampledLine sample_fixed_line(const FluidConstants& fluid) {
  const double high = fluid.tcr - fixed_margin;
  const double middle = high - fixed_fine_width;
  const double width = middle - fluid.tlowfluid;
  const double step = (width - width / fixed_steps) / fixed_steps;

  std::vector<double> temperatures;
  for (int i = 1; i <= fixed_steps; ++i) temperatures.push_back(fluid.tlowfluid + i * step);
  add_steps(temperatures, middle, high, fixed_steps);
  temperatures.push_back(high);

  SampledLine sampled;
  sampled.line = {std::vector<SatPoint>(temperatures.size()), fixed_steps + 1};
  for (std::size_t i = 0; i < temperatures.size(); ++i) {
    sampled.line.sat[i].liquid = ask_host(temperatures[i], 0, sampled.first_failure);
  }
  for (std::size_t i = 0; i < temperatures.size(); ++i) {
    sampled.line.sat[i].vapour = ask_host(temperatures[i], 1, sampled.first_failure);
  }
  return sampled;
}

}  // namespace gridova

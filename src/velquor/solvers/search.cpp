#include "velquor/solvers/search.hpp"

#include <cmath>

#include "velquor/fluid/fluid.hpp"
#include "velquor/numerics/brent.hpp"

namespace velquor {

constinit SearchBlock block::deltavars{};
constinit SearchBlock block::deltavars1{};
constinit SearchBlock block::deltavars2{};

namespace {

constexpr double allowed_miss = 1e-5;       // of the slot's scale
constexpr double least_pressure_scale = 1;  // Pa

double scale(Slot slot, double target, double T) {
  switch (slot) {
    case Slot::u:
    case Slot::h: return R * T;
    case Slot::s: return R;
    case Slot::q: return 1;
    case Slot::P: return target + least_pressure_scale;
    default: return target;
  }
}

bool is_on_target(const SearchBlock& block) {
  const double miss = std::abs(block.TARGET - block.SLOT[block.ISLOT_CMP]);
  return miss <= allowed_miss * scale(block.ISLOT_CMP, block.TARGET, block.SLOT.T);
}

void prepare(SearchBlock& block, const Search& plan, const State& state) {
  block.FIXVAL = state[plan.hold];
  block.TARGET = state[plan.match];
  block.ISLOT_ITER = plan.vary;
  block.ISLOT_FIXED = plan.hold;
  block.ISLOT_CMP = plan.match;
}

}  // namespace

Result search(SearchBlock& block, const Search& plan, State& state) {
  prepare(block, plan, state);
  const auto residual = [&](double x, Error& ierr) {
    return slot_residual(block, x, plan.through, ierr);
  };
  Result root;
  root.value = brent(residual, plan.from, plan.to, 0, EndTest::within_tolerance, root.error);
  if (failed(root.error)) {
    state[plan.vary] = root.value;
    return root;
  }
  if (!is_on_target(block)) root.error = Error::off_target;
  state = block.SLOT;
  state[plan.match] = block.TARGET;
  return root;
}

}  // namespace velquor

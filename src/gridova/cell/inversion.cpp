// With P = -u_v, T = u_s and h = u + P v, every pair is one or two equations in (v, s).
#include "gridova/cell/inversion.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "gridova/settings.hpp"
#include "support/record_writer.hpp"

namespace gridova {
namespace {

constexpr double tolerance_of_one = 1e-8;   // relative step, with one unknown
constexpr double tolerance_of_both = 1e-6;  // with two
constexpr double least_entropy_scale = 1;   // [J/(kg K)]; the zero of s is arbitrary
constexpr int max_steps = 1000;
constexpr int attempts = 2;
constexpr double restart_factor = 0.95;

struct Step {
  double dv;
  double ds;
};

// Newton's steps from a state towards the given values.

Step ps_step(const CellState& at, double P, double) { return {(at.P() - P) / at.u_vv, 0}; }
Step ts_step(const CellState& at, double T, double) { return {(T - at.T()) / at.u_vs, 0}; }
Step hs_step(const CellState& at, double h, double) { return {(at.h() - h) / (at.v * at.u_vv), 0}; }
Step vu_step(const CellState& at, double, double u) { return {0, (u - at.u) / at.u_s}; }
Step pv_step(const CellState& at, double P, double) { return {0, (at.P() - P) / at.u_vs}; }
Step tv_step(const CellState& at, double T, double) { return {0, (T - at.T()) / at.u_ss}; }

Step vh_step(const CellState& at, double, double h) {
  return {0, (h - at.h()) / (at.u_s - at.v * at.u_vs)};
}

Step ph_step(const CellState& at, double P, double h) {
  const double dP = P - at.P();
  const double dh = h - at.h();
  const double determinant = -at.T() * at.u_vv;
  return {((at.T() - at.v * at.u_vs) * dP + at.u_vs * dh) / determinant, (dh - at.v * dP) / at.T()};
}

Step pu_step(const CellState& at, double P, double u) {
  const double dP = P - at.P();
  const double du = u - at.u;
  const double determinant = -at.T() * at.u_vv - at.P() * at.u_vs;
  return {(at.T() * dP + at.u_vs * du) / determinant, (at.P() * dP - at.u_vv * du) / determinant};
}

Step pt_step(const CellState& at, double P, double T) {
  const double dP = P - at.P();
  const double dT = T - at.T();
  const double determinant = at.u_vs * at.u_vs - at.u_vv * at.u_ss;
  return {(at.u_ss * dP + at.u_vs * dT) / determinant,
          -(at.u_vs * dP + at.u_vv * dT) / determinant};
}

struct Inversion {
  Step (*step)(const CellState& at, double first, double second);
  std::string_view name;  // in messages
  double reported_sign;   // of the last step, in messages
};

constexpr std::array<Inversion, pair_count> inversions{{
    {nullptr, "vs", +1},
    {ps_step, "Ps", -1},
    {ts_step, "Ts", +1},
    {hs_step, "hs", -1},
    {vh_step, "vh", +1},
    {vu_step, "vu", +1},
    {pv_step, "Pv", -1},
    {tv_step, "Tv", +1},
    {ph_step, "Ph", +1},
    {pu_step, "Pu", +1},
    {pt_step, "PT", +1},
}};

/// Which of v and s a pair does not give.
struct Unknowns {
  bool v;
  bool s;

  explicit Unknowns(Pair pair) : v(!gives(pair, Variable::v)), s(!gives(pair, Variable::s)) {}
  bool both() const { return v && s; }
};

CellState first_iterate(Polynomial energy, Pair pair, Point given, Point start) {
  const auto given_or = [&](Variable variable, double otherwise) {
    if (definition(pair).first == variable) return given.x;
    return definition(pair).second == variable ? given.y : otherwise;
  };
  return state_at(energy, given_or(Variable::v, start.x), given_or(Variable::s, start.y));
}

double entropy_scale(double s) { return std::max(std::abs(s), least_entropy_scale); }

/// Never true of a step that is not a number.
bool is_negligible(Step step, const CellState& at, Unknowns unknowns) {
  const double tolerance = unknowns.both() ? tolerance_of_both : tolerance_of_one;
  return (!unknowns.v || std::abs(step.dv) < tolerance * std::abs(at.v)) &&
         std::abs(step.ds) < tolerance * entropy_scale(at.s);
}

Failure no_convergence(const Inversion& inversion, Unknowns unknowns, Step step,
                       const CellState& at) {
  const auto field = [&](double error) {
    return support::fixed_field(inversion.reported_sign * error, 12, 8);
  };
  const auto v_error = field(step.dv / at.v);
  const auto s_error = field(step.ds / std::copysign(entropy_scale(at.s), at.s));
  if (unknowns.both()) {
    return Failure("Gridova: converg. failure in -", inversion.name, "- calc., err1 = ", v_error,
                   " err2 = ", s_error);
  }
  return Failure("Gridova: convergence failure in -", inversion.name,
                 "- calculation, err = ", unknowns.v ? v_error : s_error);
}

}  // namespace

MaybeFailure invert(Polynomial energy, Pair pair, Point given, Point& start, CellState& state) {
  const Inversion& inversion = inversions[index_of(pair)];
  const Unknowns unknowns(pair);
  Step step{};
  for (int attempt = 0; attempt < attempts; ++attempt) {
    state = first_iterate(energy, pair, given, start);
    if (pair == Pair::vs) return std::nullopt;
    for (int k = 0; k < max_steps; ++k) {
      step = inversion.step(state, given.x, given.y);
      if (is_negligible(step, state, unknowns)) return std::nullopt;
      state = state_at(energy, state.v + step.dv, state.s + step.ds);
    }
    if (unknowns.v) start.x *= restart_factor;
    if (unknowns.s) start.y *= restart_factor;
  }
  return no_convergence(inversion, unknowns, step, state);
}

MaybeFailure find_state(Polynomial energy, Pair pair, Point given, Point& start, CellState& state) {
  MaybeFailure failure = invert(energy, pair, given, start, state);
  if (state.u_vv < 0) {
    failure.emplace("Gridova: negative value of d2udv2 in '", definition(pair).name,
                    "' calculation...");
    if (debugging()) support::write_record(stdout, failure->text());
  }
  return failure;
}

}  // namespace gridova

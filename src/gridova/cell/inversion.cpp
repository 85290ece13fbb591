// With P = -u_v, T = u_s and h = u + P v, every pair is one or two equations in (v, s).
#include "gridova/cell/inversion.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "gridova/cell/horner.hpp"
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
  unsigned terms;         // of u that the step needs
};

constexpr unsigned P_T = term_x | term_y;
constexpr std::array<Inversion, pair_count> inversions{{
    {nullptr, "vs", +1, 0},
    {ps_step, "Ps", -1, term_x | term_xx},
    {ts_step, "Ts", +1, term_y | term_xy},
    {hs_step, "hs", -1, term_f | term_x | term_xx},
    {vh_step, "vh", +1, term_f | P_T | term_xy},
    {vu_step, "vu", +1, term_f | term_y},
    {pv_step, "Pv", -1, term_x | term_xy},
    {tv_step, "Tv", +1, term_y | term_yy},
    {ph_step, "Ph", +1, term_f | P_T | term_xx | term_xy},
    {pu_step, "Pu", +1, term_f | P_T | term_xx | term_xy},
    {pt_step, "PT", +1, P_T | term_xx | term_xy | term_yy},
}};

/// Which of v and s a pair does not give.
struct Unknowns {
  bool v;
  bool s;

  constexpr explicit Unknowns(Pair pair)
      : v(!gives(pair, Variable::v)), s(!gives(pair, Variable::s)) {}
  constexpr bool both() const { return v && s; }
};

/// The state at (v, s) with those derivatives of u that are asked for; the others are 0.
template <unsigned terms, int m>
[[gnu::always_inline]] inline CellState state_with(const Coefficients& a, double v, double s) {
  const Derivatives u = horner::derivatives<terms, m>(a, {v, s});
  return {v, s, u.f, u.f_x, u.f_y, u.f_xx, u.f_yy, u.f_xy, u.f_xxx};
}

/// Adds the derivatives that a step did not need.
template <unsigned terms, int m>
[[gnu::always_inline]] inline void complete(const Coefficients& a, CellState& state) {
  if constexpr (terms != all_terms) {
    const Derivatives u = horner::derivatives<all_terms & ~terms, m>(a, {state.v, state.s});
    if constexpr ((terms & term_f) == 0) state.u = u.f;
    if constexpr ((terms & term_x) == 0) state.u_v = u.f_x;
    if constexpr ((terms & term_y) == 0) state.u_s = u.f_y;
    if constexpr ((terms & term_xx) == 0) state.u_vv = u.f_xx;
    if constexpr ((terms & term_yy) == 0) state.u_ss = u.f_yy;
    if constexpr ((terms & term_xy) == 0) state.u_vs = u.f_xy;
    if constexpr ((terms & term_xxx) == 0) state.u_vvv = u.f_xxx;
  }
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

/// `invert` for one pair and one basis, so that each step computes only what it needs.
template <Pair pair, int m>
MaybeFailure invert_with(const Coefficients& a, Point given, Point& start, CellState& state) {
  constexpr Inversion inversion = inversions[index_of(pair)];
  constexpr Unknowns unknowns(pair);
  // The start values stand for what the pair does not give.
  const auto given_or = [&](Variable variable, double otherwise) {
    if (definition(pair).first == variable) return given.x;
    return definition(pair).second == variable ? given.y : otherwise;
  };
  // The iterate stays in registers; `state` gets it at the end.
  CellState at;
  Step step{};
  for (int attempt = 0; attempt < attempts; ++attempt) {
    at = state_with<inversion.terms, m>(a, given_or(Variable::v, start.x),
                                        given_or(Variable::s, start.y));
    for (int k = 0; k < max_steps; ++k) {
      step = inversion.step(at, given.x, given.y);
      if (is_negligible(step, at, unknowns)) {
        complete<inversion.terms, m>(a, at);
        state = at;
        return std::nullopt;
      }
      at = state_with<inversion.terms, m>(a, at.v + step.dv, at.s + step.ds);
    }
    if (unknowns.v) start.x *= restart_factor;
    if (unknowns.s) start.y *= restart_factor;
  }
  complete<inversion.terms, m>(a, at);
  state = at;
  return no_convergence(inversion, unknowns, step, state);
}

template <Pair pair>
MaybeFailure invert_pair(Polynomial energy, Point given, Point& start, CellState& state) {
  if (energy.basis == Basis::bilinear) return invert_with<pair, 2>(energy.a, given, start, state);
  if (energy.basis == Basis::biquadratic) {
    return invert_with<pair, 3>(energy.a, given, start, state);
  }
  return invert_with<pair, 4>(energy.a, given, start, state);
}

using PairInversion = MaybeFailure (*)(Polynomial energy, Point given, Point& start,
                                       CellState& state);

template <std::size_t... k>
constexpr std::array<PairInversion, pair_count> by_pair(std::index_sequence<k...>) {
  return {invert_pair<pair_at(k + 1)>...};
}
/// From "ps" on; "vs" needs none.
constexpr auto pair_inversions = by_pair(std::make_index_sequence<pair_count - 1>());

}  // namespace

MaybeFailure invert(Polynomial energy, Pair pair, Point given, Point& start, CellState& state) {
  if (pair == Pair::vs) {
    state = state_at(energy, given.x, given.y);
    return std::nullopt;
  }
  return pair_inversions[index_of(pair) - 1](energy, given, start, state);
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

// A search along an isotherm asks for one point after the other, and each waits for the last: the
// secant point waits for its bracket, the point half-way to an end for the secant point. Worked out
// side by side, two points cost little more than one.
#pragma once

#include <limits>

#include "brevan/steam/preparation.hpp"
#include "support/lanes.hpp"

namespace brevan::steam {

/// Two values worked out side by side.
using Pair = support::Lanes;

/// The residual F(first, T) - y of a search along the isotherm T. A pass's secant point is worked
/// out side by side with the point half-way to the end that the bisection took last time, which it
/// mostly takes again, and the two start values with each other; each is prepared as F would when
/// the search asks for it, with the same value and the same effects.
///
/// Region supplies, for the block it prepares:
///   Terms: the terms of the first value, in both lanes, and those of the isotherm;
///   take_temperature(Terms&): the isotherm's terms, once the block holds them;
///   work_out(Pair first, Terms&) -> Pair: the values of F, given the isotherm's terms;
///   store(block, const Terms&, int k): the terms of lane k, into the block;
///   F(first, T): the region's function.
template <class Region>
class PairedResidual {
 public:
  PairedResidual(double T, double y, bool toward_a) : T_(T), y_(y), toward_a_(toward_a) {}

  double operator()(double first) { return value(first) - y_; }

  /// F(first, T).
  double value(double first) {
    if (last_state<Region::block>.T == T_) {  // the block holds the terms of the isotherm
      if (first == points_[0]) return prepared(first, 0);
      if (first == points_[1]) return prepared(first, 1);
      if (first == passed_over_) toward_a_ = !toward_a_;
    }
    return Region::F(first, T_);
  }

  /// Works out the two start values of a search, once the block has the isotherm's terms.
  void foresee_start(double a, double b) {
    prepare_temperature<Region::block, Region::set_temperature>(T_);
    Region::take_temperature(terms_);
    work_out(Pair{a, b});
  }

  void foresee(double x, double halfway_to_a, double halfway_to_b) {
    points_ = Pair{none, none};
    if (last_state<Region::block>.T != T_) return;
    passed_over_ = toward_a_ ? halfway_to_b : halfway_to_a;
    work_out(Pair{x, toward_a_ ? halfway_to_a : halfway_to_b});
  }

 private:
  static constexpr double none = std::numeric_limits<double>::quiet_NaN();

  void work_out(Pair first) {
    values_ = Region::work_out(first, terms_);
    points_ = first;
  }

  /// What F would give, and leave, at the point of lane k.
  double prepared(double first, int k) const {
    prepare<Region::block, Region::validity, Region::set_temperature>(
        first, T_, [&](auto& block, double) { Region::store(block, terms_, k); });
    return values_[k];
  }

  double T_, y_;
  Pair points_ = {none, none};  ///< the secant point and a point half-way to an end
  typename Region::Terms terms_;
  Pair values_;
  double passed_over_ = none;  ///< the point half-way to the other end
  bool toward_a_;              ///< which end the bisection took last
};

}  // namespace brevan::steam

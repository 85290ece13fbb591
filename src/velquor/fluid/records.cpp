/*
 * Checks the records that a host hands over and converts them to SI-based values in the block
 * `fluid`. `are_valid` and `are_fractions` read only the records, while the store functions write
 * the block without checking anything again. `store_components` sets NCOMP, which
 * `mole_fractions_sum_to_one` and `store_pairs` loop over, so it has to run before both.
 */
#include "velquor/fluid/records.hpp"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>

namespace velquor {
namespace {

constexpr double reference_temperature = 298.15;  // K
constexpr double reference_pressure = 1e5;        // Pa
constexpr double R_calories = 1.98721;            // cal/(mol K)
constexpr double mole_fraction_tolerance = 1e-10;

bool all_finite(std::initializer_list<double> values) {
  return std::all_of(values.begin(), values.end(), [](double x) { return std::isfinite(x); });
}

// Clamps before the cast, since converting a double beyond the int32 range is undefined: 2.9 gives
// 2, 1e12 gives 2147483647. NaN would slip through the clamp, so `is_valid` tests `cp_form` for
// finiteness first.
std::int32_t truncated(double code) {
  using Limits = std::numeric_limits<std::int32_t>;
  return static_cast<std::int32_t>(std::clamp<double>(code, Limits::min(), Limits::max()));
}

/// A negative characteristic temperature has no entropy.
bool has_einstein_temperatures(const velquor_component& c) {
  return truncated(c.cp_form) != VELQUOR_CP_EINSTEIN ||
         std::all_of(std::begin(c.cp), std::end(c.cp), [](double theta) { return theta >= 0; });
}

bool is_valid(const velquor_component& c) {
  return all_finite({c.cp_form, c.x, c.tc, c.pc, c.omega, c.kappa1, c.mw, c.tmin, c.tmax, c.cp[0],
                     c.cp[1], c.cp[2], c.cp[3]}) &&
         kelvin_from_celsius(c.tc) > 0 && c.pc > 0 && c.mw > 0 && has_einstein_temperatures(c);
}

// Dimensionless: with dg = 596.163 cal/mol and t = 300 K, 596.163 / (1.98721 * 300) = 1.
double tau_of(const velquor_pair& pair) { return pair.dg / (R_calories * pair.t); }

bool is_valid(const velquor_pair& pair) {
  // Including tau itself rejects t = 0, where the quotient is infinite or NaN although each field
  // is finite.
  return all_finite({pair.dg, pair.kij, pair.alpha, pair.t, pair.p, tau_of(pair)});
}

// A pure fluid has no pairs, so its model does not matter; van Laar is accepted for two components
// only.
bool suits(ActivityModel model, int count) {
  return count == 1 || model == ActivityModel::nrtl ||
         (model == ActivityModel::van_laar && count == 2);
}

// Clears every place, not just those in use, so a smaller fluid keeps no component values here
// from a larger one.
void clear_components() {
  Fluid& f = fluid;
  f.CPFORM = {};
  f.X = f.TC = f.PC = f.OMEGA = f.K1 = f.MW = f.TMIN = f.TMAX = {};
  f.CPA = f.CPB = f.CPC = f.CPD = f.RS = f.W1 = f.W2 = {};
}

void store_component(Component i, const velquor_component& record) {
  fluid.CPFORM[i] = truncated(record.cp_form);
  fluid.X[i] = record.x;
  fluid.TC[i] = kelvin_from_celsius(record.tc);
  fluid.PC[i] = pascal_from_bar(record.pc);
  fluid.OMEGA[i] = record.omega;
  fluid.K1[i] = record.kappa1;
  fluid.MW[i] = record.mw;
  fluid.TMIN[i] = kelvin_from_celsius(record.tmin);
  fluid.TMAX[i] = kelvin_from_celsius(record.tmax);
  fluid.CPA[i] = record.cp[0];
  // The host's coefficients come scaled up: a cp[1] of 50 is stored as 0.05.
  fluid.CPB[i] = record.cp[1] / 1e3;
  fluid.CPC[i] = record.cp[2] / 1e6;
  fluid.CPD[i] = record.cp[3] / 1e9;
  fluid.RS[i] = R / record.mw * grams_per_kilogram;
  fluid.W1[i] = 12.428 * record.omega + 10.085;
  fluid.W2[i] = 1.2444 * record.omega + 3.3568;
}

void store_pair(Component i, Component j, const velquor_pair& record) {
  fluid.TBIN(i, j) = record.t;
  fluid.TAU(i, j) = tau_of(record);
  fluid.PBIN(i, j) = pascal_from_bar(record.p);
  fluid.KIJ(i, j) = record.kij;
  fluid.ALFA(i, j) = record.alpha;
}

}  // namespace

bool are_valid(ActivityModel model, const ComponentRecords& records, const PairRecords& pairs,
               int count) {
  // This bounds the loops below, which run over `count` itself and not over the clamped
  // `components()`.
  if (count < 1 || count > max_components || !suits(model, count)) return false;
  for (const Component i : ComponentRange{count}) {
    if (!is_valid(records[i])) return false;
    for (const Component j : ComponentRange{count}) {
      if (i != j && !is_valid(pairs(i, j))) return false;
    }
  }
  return true;
}

bool are_fractions(const ComponentRecords& records, int count) {
  for (const Component i : ComponentRange{count}) {
    if (!(records[i].x >= 0 && records[i].x <= 1)) return false;
  }
  return true;
}

void store_components(ActivityModel model, const ComponentRecords& records, std::int16_t count) {
  fluid.T0 = reference_temperature;
  fluid.P0 = reference_pressure;
  fluid.H0 = 0;
  fluid.S0 = 0;
  fluid.GEMODEL = model;
  fluid.NCOMP = count;
  clear_components();
  // `components()` reads NCOMP, so the count must already be stored.
  for (const Component i : components()) store_component(i, records[i]);
  fluid.RSMIX = mole_average(fluid.X, fluid.RS);
  fluid.MWINV = grams_per_kilogram / mole_average(fluid.X, fluid.MW);
}

bool mole_fractions_sum_to_one() { return std::abs(sum(fluid.X) - 1) <= mole_fraction_tolerance; }

void store_pairs(const PairRecords& pairs) {
  for (const Component i : components()) {
    // Both orders (i, j) and (j, i) are stored, each from its own record; the diagonal is left
    // alone.
    for (const Component j : components()) {
      if (i != j) store_pair(i, j, pairs(i, j));
    }
  }
}

}  // namespace velquor

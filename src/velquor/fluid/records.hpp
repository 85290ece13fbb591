// From the records that a host hands over to the block `fluid`.
#pragma once

#include "velquor/fluid/fluid.hpp"

namespace velquor {

using ComponentRecords = ComponentArray<velquor_component>;
using PairRecords = PairArray<velquor_pair>;

inline constexpr double grams_per_kilogram = 1000;

constexpr double kelvin_from_celsius(double t) { return t + 273.15; }
constexpr double pascal_from_bar(double p) { return p * 1e5; }

/// Whether the records can describe a fluid at all. Only those that the fluid uses are read.
bool are_valid(ActivityModel model, const ComponentRecords& records, const PairRecords& pairs,
               int count);

/// Whether each component that the fluid uses has a mole fraction in [0, 1]. Call after
/// `are_valid`.
bool are_fractions(const ComponentRecords& records, int count);

/// Replaces the components and the reference state of the fluid.
void store_components(ActivityModel model, const ComponentRecords& records, std::int16_t count);

bool mole_fractions_sum_to_one();

/// Replaces the data of every pair of two different components of the fluid.
void store_pairs(const PairRecords& pairs);

}  // namespace velquor

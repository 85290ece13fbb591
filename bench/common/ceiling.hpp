// What a benchmark is measured against. Times are only ever compared within one run.
#pragma once

#include <benchmark/benchmark.h>

#include <string>

namespace bench {

/// One iteration should take at most this many units; the unit is one dependent x = exp(-x).
inline void at_most(benchmark::State& state, double units) { state.counters["ceiling"] = units; }

/// One iteration should take no longer than one of the named benchmark.
inline void no_slower_than(benchmark::State& state, const std::string& name) {
  state.SetLabel(name);
}

/// Fails the run unless the requests were answered: the time of a refusal says nothing.
inline void require(benchmark::State& state, bool answered) {
  if (!answered) state.counters["failed"] = 1;
}

}  // namespace bench

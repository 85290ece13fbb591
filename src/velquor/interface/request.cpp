/*
 * Copies the host's slots into a local state, runs the solver on that, and writes back all but the
 * two inputs.
 */
#include "velquor/interface/request.hpp"

#include <cmath>

#include "velquor/equilibrium/memo.hpp"

namespace velquor {
namespace {

/// A two-phase state has no derivatives. Its last slots hold those of some state met on the way.
bool belongs_to_state(Slot slot, Error error) {
  // Slots 1 to 9, T to cp, count in both cases; dPdT, slot 10, is the first left out.
  return error != Error::two_phase || slot <= Slot::cp;
}

Error verdict(Error error, const State& state) {
  if (failed(error)) return error;
  if (error == Error::off_target) return Error::not_converged;
  for (std::size_t k = 0; k < slot_count; ++k) {
    const Slot slot = slot_at(k);
    if (belongs_to_state(slot, error) && !std::isfinite(state[slot])) return Error::not_converged;
  }
  return error;
}

}  // namespace

Error answer(const InputPair& pair, const SlotAddresses& slots) {
  const Request request;
  State state;
  for (std::size_t k = 0; k < slot_count; ++k) state[slot_at(k)] = *slots[k];
  const Error error = pair.solver(state);
  for (std::size_t k = 0; k < slot_count; ++k) {
    const Slot slot = slot_at(k);
    if (slot == pair.first || slot == pair.second) continue;
    // After a failure this still writes every slot but the inputs, finite or not.
    if (belongs_to_state(slot, error) || std::isfinite(state[slot])) *slots[k] = state[slot];
  }
  return verdict(error, state);
}

}  // namespace velquor

#include "velquor/interface/request.hpp"

#include "velquor/equilibrium/memo.hpp"

namespace velquor {
namespace {

Error verdict(Error error, const State& state) {
  if (failed(error)) return error;
  const Slot last_written = error == Error::two_phase ? Slot::cp : Slot::dcvdT;
  const bool sound = error != Error::off_target && is_finite(state, last_written);
  return sound ? error : Error::not_converged;
}

}  // namespace

Error answer(const InputPair& pair, const SlotAddresses& slots) {
  const Request request;
  State state;
  for (std::size_t k = 0; k < slot_count; ++k) state[slot_at(k)] = *slots[k];
  const Error error = pair.solver(state);
  for (std::size_t k = 0; k < slot_count; ++k) {
    if (slot_at(k) != pair.first && slot_at(k) != pair.second) *slots[k] = state[slot_at(k)];
  }
  return verdict(error, state);
}

}  // namespace velquor

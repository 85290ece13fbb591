/*
 * Serves a host's requests from the shared block `fluid`. A property request is matched to an
 * input pair, checked, and passed to `answer`, which runs the solver; the phase compositions are
 * then copied out of `compositions`. The remaining routines read stored values or constants and
 * solve nothing.
 */
#include "velquor/interface/host.hpp"

#include <algorithm>
#include <cmath>

#include "support/record_writer.hpp"
#include "velquor/setup/set_fluid.hpp"

namespace velquor {
namespace {

const InputPair* find_pair(std::int32_t code) {
  switch (code) {
    case VELQUOR_TP: return &pairs::tp;
    case VELQUOR_TV: return &pairs::tv;
    case VELQUOR_TS: return &pairs::ts;
    case VELQUOR_VP: return &pairs::vp;
    case VELQUOR_VU: return &pairs::vu;
    case VELQUOR_VH: return &pairs::vh;
    case VELQUOR_VS: return &pairs::vs;
    case VELQUOR_PU: return &pairs::pu;
    case VELQUOR_PH: return &pairs::ph;
    case VELQUOR_PS: return &pairs::ps;
    case VELQUOR_PQ: return &pairs::pvfrac;
    case VELQUOR_TQ: return &pairs::tvfrac;
    case VELQUOR_HS: return &pairs::hs;
    case VELQUOR_VQ: return &pairs::vvfrac;
    default: return nullptr;
  }
}

Error check_and_answer(const InputPair& pair, const SlotAddresses& slots) {
  // Only the two given slots must be finite; the other thirteen may hold anything on entry.
  const auto is_number = [&](Slot slot) { return std::isfinite(*slots[index_of(slot)]); };
  if (!has_fluid() || !is_number(pair.first) || !is_number(pair.second)) return Error::bad_input;
  return answer(pair, slots);
}

}  // namespace

void velquorprops(const std::int32_t& code, VELQUOR_SLOT_PARAMETERS, double* xliq, double* yvap,
                  Error& ierr) {
  const InputPair* pair = find_pair(code);
  ierr = pair ? check_and_answer(*pair, VELQUOR_SLOT_ADDRESSES) : Error::unknown_pair;
  // A composition array that the host leaves out is not written.
  const int count = std::clamp<int>(fluid.NCOMP, 0, max_components);
  // Copied whatever `ierr` says: a request turned down before its solver runs gets the
  // compositions already in the block.
  if (xliq) std::copy_n(compositions.XLIQ.values.begin(), count, xliq);
  if (yvap) std::copy_n(compositions.YVAP.values.begin(), count, yvap);
}

void vu_tarnel(double& T, double& P, double& v, double& u, double& h, double& s, double& q,
               double& cv, double& dPdT, double& dPdv, double& d2PdT2, double& d2Pdv2,
               double& d2PdTdv, double& dcvdT, Error& ierr) {
  // The slot list needs fifteen addresses, but this signature has no cp, so a local takes its
  // place and its result is dropped.
  double cp = 0;
  ierr = check_and_answer(pairs::vu_vap, VELQUOR_SLOT_ADDRESSES);
}

void critpoint(double& Tc, double& Pc, double& vc, Error& ierr) {
  ierr = Error::none;
  Tc = fluid.TCMIX;
  Pc = fluid.PCMIX;
  vc = fluid.VCMIX;
}

void ptminmax(double& Tmin, double& Tmax, double& Pmin, double& Pmax, Error& ierr) {
  ierr = Error::none;
  Tmin = fluid.TMIN_MIX;
  Tmax = fluid.TMAX_MIX;
  Pmin = fluid.PMIN;
  Pmax = fluid.PMAX;
}

// The mean of MW is in g/mol, so the result is in kg/mol: 18 gives 0.018.
double wmol() { return mole_average(fluid.X, fluid.MW) / grams_per_kilogram; }

void velquor_sub() { support::write_greeting("Velquor"); }

void vlq_getversion(std::array<std::int32_t, 4>& version) { version = {2, 2, 1, 34}; }

}  // namespace velquor

// Setting a fluid: its records, the fit of its pairs, its critical point and its limits.
#pragma once

#include <array>

#include "velquor/error.hpp"
#include "velquor/fluid/records.hpp"

namespace velquor {

namespace block {

/// Written by `set_refstate` for the host; the library does not read it.
extern std::array<double, 11> refstate EXPORT_AS(refstate_);

}  // namespace block

/// Whether there is a fluid to solve states of: none was set yet, or a refused one left none.
bool has_fluid();

/// tcmix in degrees Celsius, pcmix in bar.
void set_fluid(const ActivityModel& model, const ComponentRecords& comp, const PairRecords& pair,
               const double& tcmix, const double& pcmix, const std::int16_t& ncomp, Error& ierr)
    EXPORT_AS(set_fluid_);

/// Finds VC, PSATTMIN and the four limits, which completes a fluid. The code is that of PMIN, or
/// for a mixture that of a component's saturation pressure at its TMIN where there is none.
void calc_ptminmax_velquor(Error& ierr) EXPORT_AS(calc_ptminmax_velquor_);

/// Replaces TCMIX [K] and PCMIX [Pa] by the components' mole-fraction means. Only for a pure fluid
/// are tc, pc, ierr and VCMIX written as well.
void calc_critpoint(double& tc, double& pc, Error& ierr) EXPORT_AS(calc_critpoint_);

void set_refstate(const double& a1, const double& a2) EXPORT_AS(set_refstate_);

}  // namespace velquor

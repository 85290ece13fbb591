// The saturation line, from the triple point to the critical point.
#pragma once

#include "support/abi.hpp"

namespace brevan::steam {

/// Saturation pressure [bar] at T [°C]. Above the critical temperature: a report, and 0.
double pws_pt(const double& T) EXPORT_AS(pws_pt_);

/// As `pws_pt`, and leaves the slope of the line in `pws_nt`.
double psl1(const double& T) EXPORT_AS(psl1_);

/// Saturation temperature [°C] at P [bar], by bracketing. A pressure off the line is reported.
double pws_it(const double& P) EXPORT_AS(pws_it_);

/// Saturation temperature [°C] at P [bar], by Newton's method. Above the critical pressure: a
/// report, and 0.
double pws_tp(const double& P) EXPORT_AS(pws_tp_);

}  // namespace brevan::steam

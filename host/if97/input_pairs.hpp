// The state of water at two given values, in the units of `State`; none outside the range.
#pragma once

#include <optional>

#include "if97/regions.hpp"

namespace if97 {

std::optional<State> at_pt(double p, double T);
std::optional<State> at_px(double p, double x);
std::optional<State> at_tx(double T, double x);
std::optional<State> at_ph(double p, double h);
std::optional<State> at_ps(double p, double s);
/// Cold liquid has the same volume on both sides of its density maximum; this is the warmer state.
std::optional<State> at_pv(double p, double v);
std::optional<State> at_tv(double T, double v);

}  // namespace if97

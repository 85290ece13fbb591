// Carries requests over to the host's IF97 module. Values stay in that module's units.
#pragma once

#include <array>
#include <string_view>

#include "brevan/gas/inputs.hpp"
#include "support/text.hpp"

namespace brevan::gas {

/// What the adapter answers, and says, in a host that has no IF97 module.
inline constexpr std::string_view no_if97_module = "Error in Orvalis: the host has no IF97 module.";

/// The list of wanted properties, as the module reads it.
using Dependents = support::FixedText<80>;

/// Room for the longest list; what the module does not write is undefined.
using If97Outputs = std::array<double, Dependents::size() + 1>;

/// One property by its host name, or a comma-separated list by the module's names.
If97Outputs if97_props(const Inputs& inputs, std::string_view outputspec,
                       support::TextField errormsg);

inline double if97_prop(const Inputs& inputs, std::string_view outputspec,
                        support::TextField errormsg) {
  return if97_props(inputs, outputspec, errormsg)[0];
}

/// A constant of water; 0 and a message for a name that is none.
double if97_getinfo(std::string_view name, support::TextField errormsg);

/// Without the module these two write a line on standard error, and the version is all zeros.
void if97_sub();
void if97_getversion(std::int32_t* version);

}  // namespace brevan::gas

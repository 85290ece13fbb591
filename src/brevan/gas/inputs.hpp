// A state as a host gives it.
#pragma once

#include <cstddef>
#include <string_view>

namespace brevan::gas {

/// Two values, in the units of the interface, and the letters that name them.
struct Inputs {
  std::string_view inputspec;
  double first;
  double second;

  char letter(std::size_t i) const { return i < inputspec.size() ? inputspec[i] : ' '; }
};

}  // namespace brevan::gas

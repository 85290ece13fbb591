// The layout of species data: a count line, then four lines of fixed columns for each species.
#pragma once

#include <functional>
#include <string_view>

#include "brevan/gas/species.hpp"

namespace brevan::gas {

/// Hands over each species as soon as it is read whole, `max_species` at most. Throws
/// `support::ReadError` at the first line that it cannot take.
void read_species(std::string_view text, const std::function<void(const Species&)>& take);

}  // namespace brevan::gas

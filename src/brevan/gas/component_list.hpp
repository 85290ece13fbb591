// The components of the current mixture, with the species that their names stand for.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string_view>

#include "brevan/gas/species.hpp"

namespace brevan::gas {

/// Component names as a host passes them. A count below 1 means none.
class Names {
 public:
  Names(std::int32_t count, const char* fields, std::size_t length)
      : size_(std::max(count, 0)), fields_(fields), length_(length) {}

  std::size_t size() const { return size_; }
  std::string_view operator[](std::size_t i) const { return {fields_ + i * length_, length_}; }

 private:
  std::size_t size_;
  const char* fields_;
  std::size_t length_;
};

/// The species that the water component needs, whatever the mixture holds.
inline constexpr std::string_view vapour_name = "H2O";
inline constexpr std::string_view liquid_name = "H2O(L)";

/// Makes these the components, `max_species` at most.
void storeidx(const Names& names);

/// Whether these are the components.
bool is_stored(const Names& names);

/// The species of a component or of one of the two water names; null for any other name.
const Species* stored_species(std::string_view name);

/// Goes up whenever a name may have come to stand for other data.
std::uint64_t component_revision();

/// Back to no components, as in a library just loaded.
void forget_components();

}  // namespace brevan::gas

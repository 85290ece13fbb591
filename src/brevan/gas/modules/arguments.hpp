// Arguments as a host passes them: an absent one is a null pointer, and nothing may be read or
// written through it.
#pragma once

#include <algorithm>
#include <initializer_list>
#include <ranges>

#include "orvalis/types.h"

namespace brevan {

template <class Pointers>
bool all_present(const Pointers& arguments) {
  return std::ranges::find(arguments, nullptr) == std::ranges::end(arguments);
}

inline bool all_present(std::initializer_list<const void*> arguments) {
  return all_present<std::initializer_list<const void*>>(arguments);
}

/// An array passed with its bounds is missing where its descriptor is, or where it has elements
/// but no data.
inline const void* elements_of(const orvalis_array* array) {
  if (!array) return nullptr;
  return array->extent > 0 ? array->data : array;
}

}  // namespace brevan

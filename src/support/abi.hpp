// How routines and values cross the boundary between a library and its host.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "orvalis/types.h"

/// Gives a routine or a shared block its exported name; in C++ it keeps its own.
#define EXPORT_AS(symbol) __asm__(#symbol) __attribute__((visibility("default")))

namespace support {

inline constexpr double undefined = ORVALIS_UNDEFINED;
inline constexpr std::string_view no_errors = ORVALIS_NO_ERRORS;

using Logical = orvalis_logical;

constexpr Logical to_logical(bool value) { return value ? ORVALIS_TRUE : ORVALIS_FALSE; }
constexpr bool is_true(Logical value) { return (value & 1) != 0; }

/// The typed view of an array that came with its bounds.
template <class T>
class ArrayView {
 public:
  explicit ArrayView(const orvalis_array& array) : array_(array) {}

  std::ptrdiff_t size() const { return array_.extent > 0 ? array_.extent : 0; }
  T& operator[](std::ptrdiff_t i) const { return static_cast<T*>(array_.data)[i * array_.stride]; }

 private:
  orvalis_array array_;
};

}  // namespace support

// The low-level operations end their texts with a NUL inside a field of known length.
#pragma once

#include <cstring>
#include <string_view>

#include "support/text.hpp"

namespace ovunix {

constexpr std::string_view until_nul(std::string_view field) {
  return field.substr(0, field.find('\0'));
}

/// A text argument that ends at its NUL or, lacking one, with its field. Nothing behind the NUL or
/// the field is read: a field of length 0 is an empty text.
inline std::string_view c_argument(const char* text, std::size_t length) {
  return {text, ::strnlen(text, length)};
}

/// The text, a NUL and blanks; a text too long is cut so that the NUL still fits.
constexpr void assign_terminated(support::TextField field, std::string_view text) {
  if (field.empty()) return;
  support::assign(field, text);
  field[std::min(text.size(), field.size() - 1)] = '\0';
}

/// The text followed by NULs; a text that fills the field has no terminator.
constexpr void assign_nul_padded(support::TextField field, std::string_view text) {
  support::assign(field, text, '\0');
}

}  // namespace ovunix

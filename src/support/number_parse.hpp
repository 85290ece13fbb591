// Numbers read from text, whatever the host's locale. Nothing here allocates.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace support {

/// A whole word as an integer with an optional sign.
std::optional<std::int32_t> parse_integer(std::string_view word);

/// A whole word as a real. The exponent is E or D with an integer, or a signed integer alone.
/// "NaN" and "Infinity" are read as such: a caller that needs a finite number checks for one.
std::optional<double> parse_real(std::string_view word);

/// The `width` columns of a line from column `first` (counted from 1); fewer if the line is short.
constexpr std::string_view columns(std::string_view line, std::size_t first, std::size_t width) {
  return first <= line.size() ? line.substr(first - 1, width) : std::string_view();
}

/// A fixed-column integer: blanks are ignored, and a blank field is 0.
std::optional<std::int32_t> parse_integer_field(std::string_view field);

/// A fixed-column real: blanks are ignored, and a blank field is 0. Without a decimal point the
/// last `implied_decimals` digits are decimals.
std::optional<double> parse_real_field(std::string_view field, int implied_decimals);

}  // namespace support

// Numbers written right-aligned into fields of a given width, whatever the host's locale.
// A number too wide for its field fills it with asterisks. Nothing here allocates.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace support {

class NumberField {
 public:
  static constexpr int max_width = 40;

  NumberField(std::string_view number, int width);
  operator std::string_view() const { return {characters_.data(), width_}; }

 private:
  std::array<char, max_width> characters_;
  std::size_t width_;
};

NumberField integer_field(std::int64_t value, int width);

/// 350.5 as "350.500".
NumberField fixed_field(double value, int width, int decimals);

/// 350.5 as "0.3505E+03". An exponent of three digits takes the place of the letter: "0.3505+103".
NumberField exponent_field(double value, int width, int decimals, char letter = 'E');

/// 350.5 as "3.5050E+02"; exponents as for `exponent_field`.
NumberField scientific_field(double value, int width, int decimals, char letter = 'E');

/// An integer of a free-layout record: 12 characters.
NumberField free_field(std::int32_t value);

/// A real of a free-layout record: 24 characters, with 15 significant digits in fixed notation from
/// 0.1 up to 1e15, otherwise as "3.505000000000000E-002".
NumberField free_field(double value);

}  // namespace support

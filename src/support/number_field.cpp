/*
 * Formats integers and reals as right-aligned text with std::to_chars. The characters are put
 * together in a Digits buffer, and the NumberField constructor copies them to the right end of the
 * field, or shows asterisks if they do not fit. The forms with an exponent go through Decimal,
 * which splits the rounded value into digits and exponent. Infinities and NaN are turned aside
 * before any digits are made.
 */
#include "support/number_field.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace support {
namespace {

constexpr int free_integer_width = 12;
constexpr int free_real_width = 24;
constexpr int free_real_digits = 15;

/// A number being put together. Whatever outgrows it is too wide for every field.
class Digits {
 public:
  Digits& operator<<(char c) {
    if (size_ < characters_.size()) characters_[size_++] = c;
    return *this;
  }

  Digits& operator<<(std::string_view text) {
    for (const char c : text) *this << c;
    return *this;
  }

  template <class... Arguments>
  Digits& print(Arguments... arguments) {
    char* const begin = characters_.data();
    // If the rest of the buffer is too short, to_chars returns its end. Then size_ is 80, more
    // than the 40 of the widest field, so the constructor fills in asterisks and the unspecified
    // characters never show.
    size_ = std::to_chars(begin + size_, begin + characters_.size(), arguments...).ptr - begin;
    return *this;
  }

  std::string_view text() const { return {characters_.data(), size_}; }

 private:
  std::array<char, 2 * NumberField::max_width> characters_{};
  std::size_t size_ = 0;
};

/// |value| = first.rest * 10^exponent, rounded to a number of significant digits.
struct Decimal {
  Decimal(double value, int significant) {
    digits.print(std::abs(value), std::chars_format::scientific, significant - 1);
    const std::string_view text = digits.text();
    letter = text.find('e');
    // from_chars takes no plus sign, so reading starts behind the sign and a minus is applied
    // afterwards: in "3.505e+02" the letter is at 5 and the exponent is read from 7.
    std::from_chars(text.data() + letter + 2, text.data() + text.size(), exponent);
    if (text[letter + 1] == '-') exponent = -exponent;
  }

  char first() const { return digits.text()[0]; }
  std::string_view rest() const { return letter > 2 ? digits.text().substr(2, letter - 2) : ""; }

  Digits digits;
  std::size_t letter = 0;
  int exponent = 0;
};

std::string_view sign_of(double value) { return value < 0 ? "-" : ""; }

void append_exponent(Digits& number, int exponent, char letter, int places) {
  const int size = std::abs(exponent);
  // With two places, a three-digit exponent drops the letter and still takes four characters:
  // "E+03" but "+103". With three places the letter stays and zeros fill up: "E-002".
  if (places == 3 || size < 100) number << letter;
  number << (exponent < 0 ? '-' : '+');
  if (places == 3 && size < 100) number << '0';
  if (size < 10) number << '0';
  number.print(size);
}

NumberField not_finite_field(double value, int width) {
  return {std::isnan(value) ? "NaN" : value > 0 ? "Infinity" : "-Infinity", width};
}

NumberField scientific(double value, int width, int decimals, char letter, int exponent_places) {
  if (!std::isfinite(value)) return not_finite_field(value, width);
  const Decimal decimal(value, decimals + 1);
  Digits number;
  number << sign_of(value) << decimal.first() << '.' << decimal.rest();
  append_exponent(number, decimal.exponent, letter, exponent_places);
  return {number.text(), width};
}

}  // namespace

NumberField::NumberField(std::string_view number, int width)
    : width_(std::clamp(width, 0, max_width)) {
  const bool fits = number.size() <= width_;
  characters_.fill(fits ? ' ' : '*');
  if (fits) std::copy(number.begin(), number.end(), characters_.begin() + (width_ - number.size()));
}

NumberField integer_field(std::int64_t value, int width) {
  return {Digits().print(value).text(), width};
}

NumberField fixed_field(double value, int width, int decimals) {
  if (!std::isfinite(value)) return not_finite_field(value, width);
  Digits number;
  number << sign_of(value);
  return {number.print(std::abs(value), std::chars_format::fixed, decimals).text(), width};
}

NumberField exponent_field(double value, int width, int decimals, char letter) {
  if (!std::isfinite(value)) return not_finite_field(value, width);
  const Decimal decimal(value, decimals);
  Digits number;
  number << sign_of(value) << "0." << decimal.first() << decimal.rest();
  // The point stands one digit further left than in Decimal, so 3.505 * 10^2 becomes 0.3505E+03.
  // Without the exception zero would come out with E+01.
  append_exponent(number, value == 0 ? 0 : decimal.exponent + 1, letter, 2);
  return {number.text(), width};
}

NumberField scientific_field(double value, int width, int decimals, char letter) {
  return scientific(value, width, decimals, letter, 2);
}

NumberField free_field(std::int32_t value) { return integer_field(value, free_integer_width); }

NumberField free_field(double value) {
  if (std::abs(value) >= 0.1 && std::abs(value) < 1e15) {
    // The exponent is that of the rounded value: 99.99999999999999 counts as 10^2 and gets 12
    // decimals. Just below 1e15 rounding can reach exponent 15, which would give -1 decimals,
    // hence the max.
    const int decimals = free_real_digits - 1 - Decimal(value, free_real_digits).exponent;
    return fixed_field(value, free_real_width, std::max(decimals, 0));
  }
  // Zero, NaN and the infinities fail the range test and come here too.
  return scientific(value, free_real_width, free_real_digits, 'E', 3);
}

}  // namespace support

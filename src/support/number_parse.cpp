/*
 * Turns words and fixed-column fields into numbers with std::from_chars; what is out of range or
 * not a number to its last character gives nullopt. Fields lose their blanks first. Reals with a
 * D, a bare signed exponent or implied decimals are rewritten with an e and a computed exponent,
 * and then parsed.
 */
#include "support/number_parse.hpp"

#include <algorithm>
#include <array>
#include <charconv>

namespace support {
namespace {

constexpr std::size_t max_number_length = 80;
using Buffer = std::array<char, max_number_length + 16>;  // with room for an exponent

template <class Number>
std::optional<Number> parse_plain(std::string_view word) {
  // from_chars refuses a leading plus, so one is dropped, but not before a minus, or "+-5" would
  // pass as -5.
  if (word.starts_with('+') && !word.starts_with("+-")) word.remove_prefix(1);
  Number value{};
  const char* const end = word.data() + word.size();
  const auto [stop, error] = std::from_chars(word.data(), end, value);
  if (error != std::errc() || stop != end) return std::nullopt;
  return value;
}

/// Reads the word with its exponent in any of its spellings, times 10^scale.
std::optional<double> parse_scaled(std::string_view word, int scale) {
  if (word.size() > max_number_length) return std::nullopt;
  // The search starts at 1 so that the number's own sign is not taken for an exponent: "-1.5-3"
  // splits before "-3".
  const std::size_t split = std::min(word.find_first_of("EeDd+-", 1), word.size());
  std::int64_t exponent = scale;
  if (split < word.size()) {
    const bool has_letter = word[split] != '+' && word[split] != '-';
    const auto written = parse_integer(word.substr(split + has_letter));
    if (!written) return std::nullopt;
    exponent += *written;
  }
  Buffer plain;
  char* end = std::copy_n(word.data(), split, plain.data());
  *end++ = 'e';
  end = std::to_chars(end, plain.data() + plain.size(), exponent).ptr;
  return parse_plain<double>({plain.data(), end});
}

std::string_view without_blanks(std::string_view field, Buffer& buffer) {
  field.remove_prefix(std::min(field.find_first_not_of(' '), field.size()));
  // The result can point into the field or into the buffer, so both must outlive it. A field too
  // long for the buffer keeps its blanks, and parsing then fails on them.
  if (field.find(' ') == field.npos || field.size() > buffer.size()) return field;
  return {buffer.data(), std::remove_copy(field.begin(), field.end(), buffer.data(), ' ')};
}

}  // namespace

std::optional<std::int32_t> parse_integer(std::string_view word) {
  return parse_plain<std::int32_t>(word);
}

std::optional<double> parse_real(std::string_view word) {
  if (const auto value = parse_plain<double>(word)) return value;
  return parse_scaled(word, 0);
}

std::optional<std::int32_t> parse_integer_field(std::string_view field) {
  Buffer buffer;
  const std::string_view word = without_blanks(field, buffer);
  return word.empty() ? 0 : parse_integer(word);
}

std::optional<double> parse_real_field(std::string_view field, int implied_decimals) {
  Buffer buffer;
  const std::string_view word = without_blanks(field, buffer);
  if (word.empty()) return 0.0;
  // NaN and Infinity, known by their n, must not get an exponent appended, which would make them
  // unreadable. Otherwise "12345" with 2 implied decimals is parsed as 12345e-2, that is 123.45.
  const bool as_written = word.find('.') != word.npos || word.find_first_of("Nn") != word.npos;
  return as_written ? parse_real(word) : parse_scaled(word, -implied_decimals);
}

}  // namespace support

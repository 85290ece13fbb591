#include "gridova/table/text_records.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "support/number_parse.hpp"

namespace gridova {
namespace {

constexpr int fixed_width = 22;
constexpr int fixed_decimals = 14;

/// What a record makes of a number with so many significant digits: the nearest double to its
/// decimal rounding, as the writer rounds and the reader reads it. The writer drops the sign of a
/// zero. This is the writer's and the reader's arithmetic without their fields.
double as_written(double value, int digits) {
  if (value == 0) return 0;
  if (!std::isfinite(value)) return value;
  std::array<char, 40> text;
  const char* const end = std::to_chars(text.data(), text.data() + text.size(), value,
                                        std::chars_format::scientific, digits - 1)
                              .ptr;
  double read = value;
  std::from_chars(text.data(), end, read);
  return read;
}

}  // namespace

double as_fixed_record(double value) { return as_written(value, fixed_decimals); }

double as_free_record(double value) {
  const double magnitude = std::abs(value);
  return as_written(value, magnitude >= 0.1 && magnitude < 1e15 ? 15 : 16);
}

/// A text must stay on its line. If it has no word, the reader would take that of the next line, so
/// a slash stands for it: a word ends there.
std::string_view TextWriter::as_word(std::string_view text) {
  using namespace std::string_view_literals;
  text = text.substr(0, text.find_first_of("\0\n\r"sv));
  return text.find_first_not_of(" ,\t") == text.npos ? "/" : text;
}

void TextWriter::write_fixed(double value) {
  support::write_text(stream_, support::exponent_field(value, fixed_width, fixed_decimals));
}

double TextReader::take_fixed(std::string_view& rest) const {
  const std::string_view field = rest.substr(0, fixed_width);
  rest.remove_prefix(field.size());
  if (support::trimmed(field).empty()) fail("a number is missing");
  const std::string_view number = field.substr(field.find_first_not_of(' '));
  if (field.size() < fixed_width || number.find(' ') != number.npos) {
    fail("a number does not fill its 22 columns");
  }
  if (const auto value = support::parse_real_field(field, fixed_decimals)) return *value;
  fail("a number is expected");
}

void TextReader::require_blank(std::string_view rest) const {
  if (!support::trimmed(rest).empty()) fail("a line holds more than its numbers");
}

}  // namespace gridova

#include "gridova/table/text_records.hpp"

#include <algorithm>

#include "support/number_parse.hpp"

namespace gridova {
namespace {

constexpr int fixed_width = 22;
constexpr int fixed_decimals = 14;

}  // namespace

double as_fixed_record(double value) {
  const auto field = support::exponent_field(value, fixed_width, fixed_decimals);
  return support::parse_real_field(field, fixed_decimals).value_or(value);
}

double as_free_record(double value) {
  const support::NumberField field = support::free_field(value);
  std::string_view number = field;
  number.remove_prefix(std::min(number.find_first_not_of(' '), number.size()));
  return support::parse_real(number).value_or(value);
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

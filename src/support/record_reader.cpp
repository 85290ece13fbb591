/*
 * Cuts a text into lines and lines into values without copying, so the caller's text must outlive
 * the reader and the views it returns. The typed readers build on value(), which fetches further
 * lines through record() and line() as it needs them. Failures go through fail(), which adds the
 * current line number.
 */
#include "support/record_reader.hpp"

#include <algorithm>

#include "support/number_parse.hpp"

namespace support {
namespace {

constexpr auto is_separator = [](char c) { return c == ' ' || c == ',' || c == '\t'; };

}  // namespace

std::string_view RecordReader::line() {
  ++line_number_;
  if (at_end()) fail("the file ends early");
  std::string_view text = unread_.substr(0, unread_.find('\n'));
  // This comes before the CR is cut off, because it needs the full length. The last line may lack
  // its LF, hence the min.
  unread_.remove_prefix(std::min(text.size() + 1, unread_.size()));
  if (text.ends_with('\r')) text.remove_suffix(1);
  values_ = {};
  return text;
}

RecordReader& RecordReader::record() {
  values_ = line();
  return *this;
}

std::string_view RecordReader::value() {
  // A used-up line leads to the next one; at the end of the text line() throws, which ends the
  // loop. Adjacent separators count as one: "1,,2" holds two values.
  for (;; record()) {
    const auto begin = std::find_if_not(values_.begin(), values_.end(), is_separator);
    if (begin == values_.end()) continue;
    const auto end = std::find_if(begin, values_.end(), is_separator);
    values_ = {end, values_.end()};
    return {begin, end};
  }
}

std::string_view RecordReader::word() {
  const std::string_view text = value();
  return text.substr(0, text.find('/'));
}

std::int32_t RecordReader::integer() {
  if (const auto number = parse_integer(value())) return *number;
  fail("an integer is expected");
}

double RecordReader::real() {
  if (const auto number = parse_real(value())) return *number;
  fail("a number is expected");
}

bool RecordReader::logical() {
  std::string_view text = value();
  if (text.starts_with('.')) text.remove_prefix(1);
  if (text.starts_with('T') || text.starts_with('t')) return true;
  if (text.starts_with('F') || text.starts_with('f')) return false;
  fail("T or F is expected");
}

bool RecordReader::line_is_used_up() const {
  return std::all_of(values_.begin(), values_.end(), is_separator);
}

void RecordReader::fail(const std::string& problem) const {
  throw ReadError(line_number_, problem);
}

}  // namespace support

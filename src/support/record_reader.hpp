// Reads a text as lines and as free-layout records.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace support {

/// What is wrong with a text, and where.
class ReadError : public std::runtime_error {
 public:
  ReadError(std::size_t line, const std::string& problem)
      : std::runtime_error(problem), line_(line) {}
  std::size_t line() const { return line_; }

 private:
  std::size_t line_;
};

/// A record begins on a new line. Its values are separated by blanks, commas or line ends, so it
/// takes as many lines as it needs, and whatever follows its last value is skipped:
///
///     const int count = reader.record().integer();
///     const double first = reader.real();
///
/// Every operation throws `ReadError` when the text ends or does not hold what is asked for.
class RecordReader {
 public:
  explicit RecordReader(std::string_view text) : unread_(text) {}

  /// The next line, whole, without its line end (LF or CR LF).
  std::string_view line();

  /// Begins a record on the next line.
  RecordReader& record();

  /// The next value as a text, which also ends at a slash.
  std::string_view word();
  std::int32_t integer();
  double real();
  /// T or F in either case, after an optional period and before anything else.
  bool logical();

  /// Whether what is left of the current line holds no further value.
  bool line_is_used_up() const;

  bool at_end() const { return unread_.empty(); }
  std::size_t line_number() const { return line_number_; }
  /// An upper limit for any count that the text states about what follows.
  std::size_t bytes_left() const { return values_.size() + unread_.size(); }

  /// Throws a `ReadError` for the current line.
  [[noreturn]] void fail(const std::string& problem) const;

 private:
  std::string_view value();

  std::string_view unread_;  // from the next line on
  std::string_view values_;  // what is left of the current line
  std::size_t line_number_ = 0;
};

}  // namespace support

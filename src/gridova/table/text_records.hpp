// The records of the formatted table file: free-layout ones, and matrices in fixed columns.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string_view>

#include "gridova/table/file_content.hpp"
#include "support/record_reader.hpp"
#include "support/record_writer.hpp"

namespace gridova {

/// A number as a fixed-format record holds it, to 14 digits.
double as_fixed_record(double value);

/// A number as a free-layout record holds it, to 15 or 16 digits.
double as_free_record(double value);

class TextWriter {
 public:
  static constexpr bool reads = false;
  static constexpr bool stores = false;

  explicit TextWriter(std::FILE* stream) : stream_(stream) {}

  template <class... Values>
  void record(const Values&... values) {
    support::write_record(stream_, item(values)...);
  }

  template <class Values>
  void list(const Values& values) {
    support::write_text(stream_, " ");
    for (std::size_t i = 0; i < values.size(); ++i) {
      if (i > 0 && i % list_values_per_line == 0) support::write_text(stream_, "\n ");
      support::write_text(stream_, support::free_field(values[i]));
    }
    support::write_line(stream_);
  }

  template <class At>
  void matrix(MatrixShape shape, At at) {
    for (std::size_t row = 0; row < shape.rows; ++row) {
      for (std::size_t column = 0; column < shape.columns; ++column) {
        if (column > 0 && column % shape.per_line == 0) support::write_line(stream_);
        write_fixed(at(row, column));
      }
      support::write_line(stream_);
    }
  }

 private:
  static constexpr std::size_t list_values_per_line = 11;

  static double item(double value) { return value; }
  static std::int32_t item(std::int32_t value) { return value; }
  static std::string_view item(bool value) { return value ? "T" : "F"; }
  template <std::size_t N>
  static std::string_view item(const support::FixedText<N>& text) {
    return as_word(text.trimmed());
  }

  static std::string_view as_word(std::string_view text);
  void write_fixed(double value);

  std::FILE* stream_;
};

template <class Value>
inline constexpr bool is_text = false;
template <std::size_t N>
inline constexpr bool is_text<support::FixedText<N>> = true;

/// Throws `support::ReadError`.
class TextReader : public support::RecordReader {
 public:
  static constexpr bool reads = true;
  static constexpr bool stores = true;

  using RecordReader::RecordReader;

  /// A record of numbers ends with its line: a number split in two would shift the rest of the
  /// record and leave its last number over. A text may hold blanks, and so a record with one may
  /// hold more.
  template <class... Values>
  void record(Values&... values) {
    RecordReader::record();
    (take(values), ...);
    if constexpr (!(is_text<Values> || ...)) require_used_up();
  }

  template <class Values>
  void list(Values& values) {
    first_of_list(values);
    require_used_up();
  }

  /// The first values of a list that may hold more.
  template <class Values>
  void first_of_list(Values& values) {
    RecordReader::record();
    for (auto& value : values) take(value);
  }

  template <class At>
  void matrix(MatrixShape shape, At at) {
    std::string_view rest;
    for (std::size_t row = 0; row < shape.rows; ++row) {
      for (std::size_t column = 0; column < shape.columns; ++column) {
        if (column % shape.per_line == 0) {
          require_blank(rest);
          rest = line();
        }
        const double value = take_fixed(rest);
        if (shape.must_be_finite(column) && !std::isfinite(value)) fail("a number is not finite");
        at(row, column) = value;
      }
    }
    require_blank(rest);
  }

 private:
  void take(double& value) { value = real(); }
  void take(std::int32_t& value) { value = integer(); }
  void take(bool& value) { value = logical(); }
  template <std::size_t N>
  void take(support::FixedText<N>& text) {
    text = word();
  }

  /// Takes the first field off what is left of a line. It has its full width, and its number
  /// fills it to the right, without a blank inside.
  double take_fixed(std::string_view& rest) const;

  /// What follows the last field of a line, where a shifted number would have left something.
  void require_blank(std::string_view rest) const;
  void require_used_up() const {
    if (!line_is_used_up()) fail("a line holds more than its numbers");
  }
};

/// Rounds each number in place as a file would hold it, written and read back. Nothing else
/// changes, and nothing is checked.
class TextRounder {
 public:
  static constexpr bool reads = false;
  static constexpr bool stores = true;

  template <class... Values>
  void record(Values&... values) {
    (round(values), ...);
  }

  template <class Values>
  void list(Values& values) {
    for (auto& value : values) round(value);
  }

  template <class At>
  void matrix(MatrixShape shape, At at) {
    for (std::size_t row = 0; row < shape.rows; ++row) {
      for (std::size_t column = 0; column < shape.columns; ++column) {
        double& value = at(row, column);
        value = as_fixed_record(value);
      }
    }
  }

 private:
  static void round(double& value) { value = as_free_record(value); }
  template <class Other>
  static void round(Other&) {}
};

}  // namespace gridova

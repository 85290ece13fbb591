#include "brevan/gas/species_layout.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "support/number_parse.hpp"
#include "support/record_reader.hpp"

namespace brevan::gas {
namespace {

using std::size_t;
using support::RecordReader;

struct Field {
  size_t column;  // counted from 1
  size_t width;
  int implied_decimals = 0;
};

// The first line of a species.
constexpr Field name_field{1, 8};
constexpr Field symbol_field(size_t element) { return {25 + 5 * element, 2}; }
constexpr Field atoms_field(size_t element) { return {27 + 5 * element, 2}; }
constexpr Field tmin_field{46, 10, 3};
constexpr Field tmax_field{56, 10, 3};
constexpr Field mmol_field{66, 12, 8};

// The other three: a1 to a7 of the upper range, then of the lower, then sigma and eps.
constexpr size_t coefficients_per_line = 5;
constexpr Field coefficient_field(size_t place) { return {1 + 15 * place, 15, 8}; }
constexpr Field sigma_field{61, 10, 5};
constexpr Field eps_field{71, 10, 5};

/// The fields of the line that was read last. Its trailing blanks do not count, so that a line
/// reads the same whether they were kept or dropped (as a database line has them dropped).
class Columns {
 public:
  explicit Columns(RecordReader& reader) : reader_(reader) {}

  void next_line() { line_ = support::trimmed(reader_.line()); }

  std::string_view text(Field field) const {
    return support::columns(line_, field.column, field.width);
  }

  std::int32_t integer(Field field) const {
    const auto number = support::parse_integer_field(number_text(field));
    if (!number) fail("a number is expected", field);
    return *number;
  }

  double real(Field field) const {
    const auto number = support::parse_real_field(number_text(field), field.implied_decimals);
    if (!number || !std::isfinite(*number)) fail("a number is expected", field);
    return *number;
  }

 private:
  /// A number field as written; empty where it is blank, or where the line ends before it. A
  /// number that the end of the line cuts, or that has a blank among its characters, is damage:
  /// a line one column short would read "E+0" for "E+03", and a number shifted by one column
  /// would read as another number.
  std::string_view number_text(Field field) const {
    const std::string_view field_text = text(field);
    const std::string_view number = support::trimmed(
        field_text.substr(std::min(field_text.find_first_not_of(' '), field_text.size())));
    if (number.empty()) return number;
    if (field_text.size() < field.width) {
      fail("the number", field, " is cut by the end of the line");
    }
    if (number.find(' ') != number.npos) fail("the number", field, " has a blank inside");
    return number;
  }

  [[noreturn]] void fail(std::string_view problem, Field field, std::string_view more = "") const {
    reader_.fail(std::string(problem) + " from column " + std::to_string(field.column) +
                 std::string(more));
  }

  RecordReader& reader_;
  std::string_view line_;
};

void read_header(Columns& columns, Species& species) {
  columns.next_line();
  species.name = columns.text(name_field);
  for (size_t i = 0; i < species.elements.size(); ++i) {
    species.elements[i].namato = columns.text(symbol_field(i));
    species.elements[i].numato = columns.integer(atoms_field(i));
  }
  species.tmin = columns.real(tmin_field);
  species.tmax = columns.real(tmax_field);
  species.mmol = columns.real(mmol_field);
}

Polynomial read_polynomial(Columns& columns) {
  Coefficients upper, lower;
  size_t count = 0;
  for (Coefficients* range : {&upper, &lower}) {
    for (double& a : *range) {
      const size_t place = count++ % coefficients_per_line;
      if (place == 0) columns.next_line();
      a = columns.real(coefficient_field(place));
    }
  }
  // A species with data for one range has a1 = 0 in the other, and uses the one everywhere.
  return {upper[0] == 0 ? lower : upper, lower[0] == 0 ? upper : lower};
}

Species read_one(RecordReader& reader) {
  Columns columns(reader);
  Species species;
  read_header(columns, species);
  species.coef = read_polynomial(columns);
  species.sigma = columns.real(sigma_field);
  species.eps = columns.real(eps_field);
  return species;
}

bool only_blank_lines_left(RecordReader reader) {
  while (!reader.at_end()) {
    if (!support::trimmed(reader.line()).empty()) return false;
  }
  return true;
}

}  // namespace

void read_species(std::string_view text, const std::function<void(const Species&)>& take) {
  RecordReader reader(text);
  reader.record().integer();  // the count, on which nothing depends
  for (size_t count = 0; !only_blank_lines_left(reader); ++count) {
    if (count == max_species) reader.fail("the table is full");
    take(read_one(reader));
  }
}

}  // namespace brevan::gas

// A record is a 4-byte count, that many bytes, and the count again. All is little-endian.
#include "gridova/table/binary_file.hpp"

#include <cmath>
#include <cstring>
#include <limits>
#include <string>

#include "gridova/table/file_content.hpp"
#include "support/record_writer.hpp"

namespace gridova {
namespace {

// Numbers are copied between memory and file byte for byte, with no swapping.
static_assert(std::endian::native == std::endian::little);

template <class Action>
void in_storage_order(MatrixShape shape, Action action) {
  // The action always gets (row, column), whatever the order in the file. In a 2 by 3 matrix, i =
  // 3 is row 1, column 1 by column, but row 1, column 0 by row.
  for (std::size_t i = 0; i < shape.rows * shape.columns; ++i) {
    if (shape.by_column) {
      action(i % shape.rows, i / shape.rows);
    } else {
      action(i / shape.columns, i % shape.columns);
    }
  }
}

// Gathers a record in memory first, because its byte count must precede it. It offers the same
// `record`, `list` and `matrix` as the reader, so that one set of templates describes the layout
// for both directions.
class BinaryWriter {
 public:
  static constexpr bool reads = false;
  static constexpr bool stores = false;

  explicit BinaryWriter(std::FILE* stream) : stream_(stream) {}

  template <class... Values>
  void record(const Values&... values) {
    (put(values), ...);
    end_record();
  }

  template <class Values>
  void list(const Values& values) {
    for (const auto value : values) put(value);
    end_record();
  }

  template <class At>
  void matrix(MatrixShape shape, At at) {
    in_storage_order(shape, [&](std::size_t row, std::size_t column) { put(at(row, column)); });
    end_record();
  }

 private:
  // Copies the object's bytes as they are, so the type of each value fixes its width in the file.
  // The overloads for `bool` and text are preferred where they fit exactly.
  template <class Value>
  void put(const Value& value) {
    data_.append(reinterpret_cast<const char*>(&value), sizeof value);
  }
  // Stored as a `Logical`, which is the form that the reader takes back into a `bool`.
  void put(bool value) { put(support::to_logical(value)); }
  void put(std::string_view text) { data_ += text; }

  void end_record() {
    // Checked before the cast below, which would otherwise cut the size down to a wrong count.
    if (std::ssize(data_) > std::numeric_limits<std::int32_t>::max()) {
      throw TableError("Gridova: the table is too large for a binary file");
    }
    const auto count = static_cast<std::int32_t>(data_.size());
    std::fwrite(&count, sizeof count, 1, stream_);
    // The count is already fixed here, so appending it to the data adds the closing copy without
    // changing its value. Two doubles thus take 24 bytes: 4 for the count, 16 of data and 4 for
    // the count again.
    put(count);
    support::write_text(stream_, data_);
    data_.clear();
  }

  std::FILE* stream_;
  std::string data_;
};

/// What a record holds beyond the values asked for is skipped.
class BinaryReader {
 public:
  static constexpr bool reads = true;
  static constexpr bool stores = true;

  // Keeps views only: the path and the bytes must outlive the reader.
  BinaryReader(std::string_view path, std::string_view bytes) : path_(path), unread_(bytes) {}

  template <class... Values>
  void record(Values&... values) {
    // Replaces whatever was left of the previous record, which is how surplus data gets skipped.
    begin_record();
    (take(values), ...);
  }

  template <class Values>
  void list(Values& values) {
    begin_record();
    for (auto& value : values) take(value);
  }

  template <class At>
  void matrix(MatrixShape shape, At at) {
    begin_record();
    in_storage_order(shape, [&](std::size_t row, std::size_t column) {
      // `at` must return a reference to an element that already exists, since the value is stored
      // through it. Only columns that the shape marks are checked for NaN and infinity.
      double& value = at(row, column);
      take(value);
      if (shape.must_be_finite(column) && !std::isfinite(value)) fail("a number is not finite");
    });
  }

  std::size_t bytes_left() const { return unread_.size(); }

  [[noreturn]] void fail(const std::string& problem) const {
    throw TableError("Gridova: table file " + std::string(path_) + ", record " +
                     std::to_string(record_number_) + ": " + problem);
  }

 private:
  // Takes bytes off the front of either the file or the current record. The size is checked first
  // because `remove_prefix` past the end is undefined, so every read passes through this bound.
  std::string_view cut(std::string_view& bytes, std::size_t size) const {
    if (size > bytes.size()) fail("the record ends early");
    const std::string_view front = bytes.substr(0, size);
    bytes.remove_prefix(size);
    return front;
  }

  void begin_record() {
    // Counted before anything is read, so that a failure names the record at hand, starting from
    // 1.
    ++record_number_;
    // Read as unsigned, so a negative count turns into one above 2 GiB, which `cut` refuses unless
    // the file really holds that much.
    std::uint32_t size;
    const std::string_view count = cut(unread_, sizeof size);
    std::memcpy(&size, count.data(), sizeof size);
    data_ = cut(unread_, size);
    if (cut(unread_, sizeof size) != count) fail("the two counts of the record differ");
  }

  template <class Value>
  void take(Value& value) {
    // The bytes can start at any address, so they are copied rather than read through a cast
    // pointer.
    std::memcpy(static_cast<void*>(&value), cut(data_, sizeof value).data(), sizeof value);
  }

  void take(bool& value) {
    // Goes through a `Logical`, since copying foreign bytes straight into a `bool` could leave it
    // with an invalid representation.
    support::Logical stored;
    take(stored);
    value = support::is_true(stored);
  }

  std::string_view path_;
  std::string_view unread_;  // from the next record on
  std::string_view data_;    // what is left of the current one
  std::size_t record_number_ = 0;
};

// The order of these calls is the file layout for both directions. The coefficient code comes
// before the zones because the reader needs it to know how wide their polynomials are.
template <class File, class AnyTable, class Code>
void header_records(File& file, AnyTable& table, Code& code) {
  constants_record(file, table.constants);
  file.record(table.settings.search_alg);
  file.record(code);
  file.record(table.settings.table_type);
  zone_count_records(file, table);
}

template <class File, class AnyTable, class AnyRanges>
void body_records(File& file, AnyTable& table, std::size_t coefficients, AnyRanges& mfac) {
  // The number of zones comes from the table itself, so when reading, the header records must have
  // been taken first.
  for (std::size_t z = 0; z < table.msh.size(); ++z) {
    zone_records(file, table, z, coefficients);
  }
  ranges_record(file, mfac);
}

}  // namespace

void write_binary_table(std::string_view name, const Table& table, std::string_view code,
                        const Ranges& mfac) {
  require_storable(table);
  const std::string path = std::string(name) + "_unfmt";
  // As many coefficients a cell as the code says, whatever the table holds beyond them. A code
  // that the reader does not know takes none, so that the table's are written whole.
  const std::size_t coded = coefficients_of_code(code);
  // Fewer coefficients than the table holds are fine, more are not: a table loaded with 4 per cell
  // can't be written under a code for 16. Thrown before the file is opened for writing.
  if (coded > table.coefficient_columns) {
    throw TableError("Gridova: the table lacks what the file " + path + " must hold");
  }
  write_table_file(path, [&](std::FILE* stream) {
    BinaryWriter file(stream);
    header_records(file, table, code);
    body_records(file, table, coded == 0 ? table.coefficient_columns : coded, mfac);
  });
}

Table read_binary_table(const Settings& settings) {
  const std::string path = std::string(settings.tabfile.trimmed()) + ".Gdv";
  const std::string bytes =
      read_table_file(path, "Gridova: look-up table binary file not present: ");
  BinaryReader file(path, bytes);

  Table table;
  // The host's settings go in first; the search algorithm and table type that the file holds then
  // replace theirs.
  table.settings = settings;
  support::FixedText<2> code;
  header_records(file, table, code);
  table.type = parse_table_type(table.settings.table_type.padded());
  table.coefficient_columns = coefficients_of_code(code.padded());
  body_records(file, table, table.coefficient_columns, table.mfac);
  return table;
}

}  // namespace gridova

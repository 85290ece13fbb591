// The reader of the binary table file: any bytes, and then the writer on what it accepts.
#include "common/target.hpp"
#include "gridova/modules/thermo.hpp"
#include "gridova/modules/treegen.hpp"
#include "gridova/table/client.hpp"
#include "support/file.hpp"

namespace {

bool read(std::string_view bytes) {
  fuzz::folder().write("table.Gdv", bytes);
  test::ErrorText error;
  gridova::thermo::readtable(2, nullptr, nullptr, error.fresh(), test::ErrorText::length);
  return error.ok();
}

/// The current table as a file. Under an unknown code, a reader skips the coefficients.
std::string written() {
  std::remove("table_unfmt");
  gridova::treegen::savetable(1, "table", "??", nullptr, nullptr, nullptr, 5, 2);
  return support::read_file("table_unfmt").value_or("");
}

}  // namespace

void fuzz::run(Input input) {
  folder();
  test::use_table("table");  // there is no such file, but this names the binary one
  if (!read(input.rest())) return;
  require(!test::prop("tv", "p", 351, 0.0123).error.ok(), "such a table answers no requests");
  require(read(written()), "what was read can be written and read again");
  const std::string copy = written();
  require(read(copy) && written() == copy, "a copy of a copy is the same");
}

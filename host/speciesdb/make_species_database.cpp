// make_species_database DATA_FILE FOLDER: makes the folder's species database from a data file.
#include <cstdio>
#include <string>

#include "speciesdb/database.hpp"
#include "support/file.hpp"
#include "support/record_reader.hpp"

namespace speciesdb {
namespace {

namespace fs = std::filesystem;

// Reads a data file whole, writes its lines to a draft database in one transaction and renames the
// draft to the final name, so a failure before the rename leaves an existing database as it was.
// Errors travel as exceptions to main(), which prints them and returns 1.
void execute(const Database& database, const char* sql) {
  check(sqlite3_exec(database.get(), sql, nullptr, nullptr, nullptr));
}

void insert_lines(const Database& database, std::string_view file_name, std::string_view text) {
  const Statement insert = prepare(database, "INSERT INTO lines VALUES (?1, ?2, ?3)");
  bind_text(insert, 1, file_name);
  for (support::RecordReader reader(text); !reader.at_end();) {
    // Parameter 1 keeps its binding through sqlite3_reset, so only the other two are bound for
    // each line. Without that reset the next bind would fail.
    bind_text(insert, 3, reader.line());
    check(sqlite3_bind_int64(insert.get(), 2, reader.line_number()));
    check(sqlite3_step(insert.get()), SQLITE_DONE);
    check(sqlite3_reset(insert.get()));
  }
}

void make_database(const fs::path& data_file, const fs::path& folder) {
  const auto text = support::read_file(data_file);
  if (!text) throw std::runtime_error("cannot read " + data_file.string());

  fs::create_directories(folder);
  const fs::path draft = database_in(folder) += ".draft";
  // In a draft left by an interrupted run, CREATE TABLE could find its table already there.
  fs::remove(draft);
  Database database = open(draft, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
  execute(database, "BEGIN");
  execute(database, schema);
  insert_lines(database, data_file.filename().string(), *text);
  execute(database, "COMMIT");
  // Closes the connection, so that the file is complete and released before it is renamed.
  database.reset();
  fs::rename(draft, database_in(folder));
}

}  // namespace
}  // namespace speciesdb

int main(int argc, char** argv) try {
  if (argc != 3) throw std::runtime_error("a data file and a folder are expected");
  speciesdb::make_database(argv[1], argv[2]);
  return 0;
} catch (const std::exception& failure) {
  std::fprintf(stderr, "make_species_database: %s\n", failure.what());
  return 1;
}

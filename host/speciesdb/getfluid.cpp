// Stands in for the species database library: the lines of a data file, from SQLite.
#include <cstdint>

#include "orvalis/brevan.h"
#include "speciesdb/database.hpp"
#include "support/abi.hpp"
#include "support/text.hpp"

namespace speciesdb {

using std::int32_t;
using std::size_t;

// Copies the stored lines of one data file, ordered by number, into the caller's array of texts.
// getfluid() trims the names and reports a count and a status, while fetch() opens the database
// anew on each call.
decltype(sqlite_mp_getfluid_) getfluid EXPORT_AS(sqlite_mp_getfluid_);

namespace {

std::string_view first_column(const Statement& row) {
  // The text is fetched before its length, since fetching may convert it and change the length.
  // The view is valid only until the next step.
  const auto* const text = reinterpret_cast<const char*>(sqlite3_column_text(row.get(), 0));
  return {text, static_cast<size_t>(sqlite3_column_bytes(row.get(), 0))};
}

/// Fills as many of the lines as the file has, and counts them.
int32_t fetch(std::string_view folder, std::string_view file_name, const orvalis_array& lines,
              size_t line_length) {
  const Database database = open(database_in(folder), SQLITE_OPEN_READONLY);
  // Declared after the connection, so it is finalized before that closes.
  const Statement query =
      prepare(database, "SELECT content FROM lines WHERE file = ?1 ORDER BY number");
  bind_text(query, 1, file_name);

  int32_t count = 0;
  // Lines beyond the extent are left out: five stored lines and an extent of 3 give 3.
  for (; count < lines.extent; ++count) {
    const int answer = sqlite3_step(query.get());
    if (answer == SQLITE_DONE) break;
    check(answer, SQLITE_ROW);
    support::assign(support::text_at(lines, line_length, count), first_column(query));
  }
  return count;
}

}  // namespace

int32_t getfluid(const char* folder, const char* file_name, const orvalis_array* lines,
                 int32_t* status, size_t folder_length, size_t file_name_length,
                 size_t line_length) try {
  const int32_t count = fetch(support::trimmed(folder, folder_length),
                              support::trimmed(file_name, file_name_length), *lines, line_length);
  *status = count > 0;
  return count;
} catch (const std::exception&) {
  *status = 0;
  return 0;
}

}  // namespace speciesdb

// The species database: one SQLite file that holds data files line by line.
#pragma once

#include <sqlite3.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string_view>

namespace speciesdb {

inline constexpr const char* schema =
    "CREATE TABLE lines (file TEXT, number INTEGER, content TEXT, PRIMARY KEY (file, number))";

struct Release {
  void operator()(sqlite3* database) const { sqlite3_close(database); }
  void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Database = std::unique_ptr<sqlite3, Release>;
using Statement = std::unique_ptr<sqlite3_stmt, Release>;

/// Throws unless SQLite's answer is the expected one.
inline void check(int answer, int expected = SQLITE_OK) {
  if (answer != expected) throw std::runtime_error(sqlite3_errstr(answer));
}

/// The path is absolute, so that SQLite takes no folder name for a URI.
inline std::filesystem::path database_in(const std::filesystem::path& folder) {
  return std::filesystem::absolute(folder / "Species.db");
}

inline Database open(const std::filesystem::path& path, int flags) {
  sqlite3* handle = nullptr;
  const int answer = sqlite3_open_v2(path.c_str(), &handle, flags, nullptr);
  Database database(handle);
  check(answer);
  return database;
}

inline Statement prepare(const Database& database, const char* sql) {
  sqlite3_stmt* handle = nullptr;
  check(sqlite3_prepare_v2(database.get(), sql, -1, &handle, nullptr));
  return Statement(handle);
}

/// The text must outlive the statement's next run.
inline void bind_text(const Statement& statement, int parameter, std::string_view text) {
  check(sqlite3_bind_text64(statement.get(), parameter, text.data(), text.size(), SQLITE_STATIC,
                            SQLITE_UTF8));
}

}  // namespace speciesdb

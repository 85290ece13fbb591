/*
 * Keeps one species table for the whole process and fills it from text, which comes from a file or
 * from the host's database function. Both sources end in replace_table, and load turns exceptions
 * into a line on standard error, so callers learn of a failure only from what the table holds.
 * readgasfile and readgasdb leave the loaded flag alone: while it is unset, a later readgas tries
 * to load over their species.
 */
#include "brevan/gas/species_table.hpp"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <string>

#include "brevan/gas/species_layout.hpp"
#include "support/file.hpp"
#include "support/host_operation.hpp"
#include "support/record_reader.hpp"
#include "support/record_writer.hpp"

namespace brevan::gas {
namespace {

using std::size_t;
using Path = support::FixedText<256>;

constexpr std::string_view library_name = "Brevan";
constexpr std::string_view data_file_name = "Brevan.Dat";
constexpr std::int32_t max_database_lines = 255;
constexpr size_t database_line_length = 255;

constinit support::HostOperation<decltype(fluidpath_)> fluidpath("fluidpath_");
constinit support::HostOperation<decltype(sqlite_mp_getfluid_)> getfluid("sqlite_mp_getfluid_");

struct Table {
  std::array<Species, max_species> species;
  size_t ngas = 0;
  bool dbhasbeenread = false;
  std::uint64_t revision = 0;
};
constinit Table table;

/// Runs a loader, and tells what stopped it.
template <class Loader, class... Texts>
void load(Loader loader, const Texts&... source) {
  try {
    loader();
  } catch (const support::ReadError& error) {
    char line[32];
    std::snprintf(line, sizeof line, ", line %zu: ", error.line());
    support::write_line(stderr, "Brevan: ", source..., line, error.what());
  } catch (const std::exception& error) {
    support::write_line(stderr, "Brevan: ", source..., ": ", error.what());
  }
}

/// The species database has nothing for a file.
struct NoData : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// What to mend when neither the data file nor the species database has the species.
constexpr std::string_view missing_file =
    "the file is missing and the species database has no data in its place; ORVALIS_DATA names "
    "the data folder";

template <class Signature>
Signature& required(support::HostOperation<Signature>& operation) {
  if (Signature* const found = operation.find()) return *found;
  throw std::runtime_error(std::string("the host has no ") + operation.symbol());
}

void replace_table(std::string_view text) {
  // The text has been fetched by now, so a source that cannot be read leaves the old species and
  // the revision as they were. From here the old species are gone, and the revision goes up before
  // parsing because a ReadError halfway still leaves a changed table.
  table.ngas = 0;
  ++table.revision;
  read_species(text, [](const Species& species) { table.species[table.ngas++] = species; });
}

std::string file_text(std::string_view path) {
  auto text = support::read_file(std::string(path));
  if (!text) throw std::runtime_error("the file cannot be read");
  return std::move(*text);
}

std::string database_text(const Path& folder, const Path& file_name) {
  std::string fields(max_database_lines * database_line_length, ' ');
  const orvalis_array lines{fields.data(), max_database_lines, 1};
  std::int32_t status = 0;
  const std::int32_t count = required(getfluid)(folder.data(), file_name.data(), &lines, &status,
                                                Path::size(), Path::size(), database_line_length);
  if (count <= 0 || status == 0) throw NoData("no data");

  std::string text;
  // A count above the buffer's room is cut, 300 to 255 for example, so that no read goes past the
  // end of fields.
  for (std::int32_t i = 0; i < std::min(count, max_database_lines); ++i) {
    text.append(support::trimmed_at(fields.data(), database_line_length, i)).push_back('\n');
  }
  return text;
}

void load_from_host_folder() {
  Path folder;
  required(fluidpath)(folder.data(), folder.size(), library_name.data(), library_name.size());
  const std::string path = std::string(folder.trimmed()).append(data_file_name);
  // A file that exists is final: readgasfile reports its own errors and returns normally, so
  // damage in it does not lead on to the database.
  if (support::file_exists(path)) return readgasfile(path);
  load(
      [&] {
        try {
          replace_table(database_text(Path(folder.trimmed()), Path(data_file_name)));
        } catch (const NoData&) {
          throw std::runtime_error(std::string(missing_file));
        }
      },
      path);
}

}  // namespace

void readgas() {
  if (dbread()) return;
  load(load_from_host_folder, data_file_name);
  // Set even after a failed load, since load swallows the exception: readgas does not try again
  // until forget_species_table clears the flag.
  setdbread();
}

bool dbread() { return table.dbhasbeenread; }
void setdbread() { table.dbhasbeenread = true; }

void readgasfile(std::string_view path) {
  load([&] { replace_table(file_text(path)); }, path);
}

void readgasdb(std::string_view folder, std::string_view file_name) {
  load([&] { replace_table(database_text(Path(folder), Path(file_name))); }, folder, file_name,
       " (species database)");
}

// The span looks into the table itself: a later load overwrites the species under it, while its
// length stays that of the old table.
std::span<const Species> species_table() { return {table.species.data(), table.ngas}; }

const Species* find_species(std::string_view name) {
  for (const Species& species : species_table()) {
    if (species.name == name) return &species;
  }
  return nullptr;
}

bool iscomp(std::string_view name) {
  readgas();
  return find_species(name) != nullptr;
}

std::uint64_t table_revision() { return table.revision; }

void forget_species_table() {
  table.ngas = 0;
  table.dbhasbeenread = false;
  // Raised and not set back to 0, so that a revision noted earlier differs from the one after.
  ++table.revision;
}

}  // namespace brevan::gas

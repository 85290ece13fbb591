/*
 * Looks a name up in the environment first and, failing that, in one file: the user's if it opens,
 * else the system's. The two files are never merged, so a name missing from an open user file
 * stays without a value.
 */
#include "ovunix/configuration.hpp"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <optional>

#include "ovunix/c_text.hpp"
#include "support/file.hpp"
#include "support/record_writer.hpp"

namespace ovunix {
namespace {

constexpr int buffer_size = 512;  // of a line and of the user file's path, with the terminator

std::optional<std::string_view> environment_value(std::string_view name) {
  if (name.empty()) return std::nullopt;
  for (char** entry = environ; entry && *entry; ++entry) {
    const std::string_view setting = *entry;
    // The "=" must follow the name at once, so that a search for AB passes over ABC=1.
    if (setting.starts_with(name) && setting.substr(name.size()).starts_with('=')) {
      return setting.substr(name.size() + 1);
    }
  }
  return std::nullopt;
}

support::File open_user_file() {
  const char* const home = std::getenv("HOME");
  char path[buffer_size];
  // snprintf returns the length it wanted, so 512 or more means a cut path. A HOME of 500
  // characters still fits, with 11 more and the NUL.
  if (!home || std::snprintf(path, sizeof path, "%s/.orvalisrc", home) >= buffer_size) return {};
  return support::File(std::fopen(path, "re"));
}

/// A line gives the value of a name whose first occurrence ends at the line's last "=".
std::optional<std::string_view> line_value(std::string_view line, std::string_view name) {
  // For the name AB, "export AB=5" matches with start 7 and equals 9; "AB=x=y" does not, as its
  // last "=" is at 4.
  const std::size_t start = line.find(name);
  const std::size_t equals = line.rfind('=');
  if (start == line.npos || start + name.size() != equals) return std::nullopt;
  const std::string_view value = line.substr(equals + 1);
  return value.substr(0, value.find('\n'));
}

void read_value(std::FILE* file, std::string_view name, support::TextField value) {
  char line[buffer_size];
  while (std::fgets(line, sizeof line, file)) {
    // The first matching line wins; without one the field keeps the empty text that look_up put
    // there.
    if (const auto text = line_value(line, name)) return assign_nul_padded(value, *text);
  }
}

}  // namespace

void look_up(std::string_view name, support::TextField value, const char* system_file) {
  if (const auto text = environment_value(name)) {
    assign_nul_padded(value, *text);
    // A value that fills the field gives up its last byte to a terminator.
    if (value.size() > 1) value.back() = '\0';
    return;
  }
  assign_terminated(value, "");
  support::File file = open_user_file();
  if (!file) file.reset(std::fopen(system_file, "re"));
  if (file) return read_value(file.get(), name, value);
  support::write_line(stderr,
                      "Orvalis variable not set in /etc/orvalis.conf, ~/.orvalisrc or $ORVALIS");
}

void getenv_c(const char* name, char* value, std::size_t name_length, std::size_t value_length) {
  look_up(c_argument(name, name_length), {value, value_length});
}

}  // namespace ovunix

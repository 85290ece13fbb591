/*
 * Walks through one folder at a time and cuts paths into folder and extension. The open stream is
 * the only state: opendir_c replaces it, get_fname_c advances it and closedir_c drops it. All
 * callers share it, so two walks cannot be interleaved.
 */
#include "ovunix/folder_walk.hpp"

#include <dirent.h>

#include <array>
#include <climits>

#include "ovunix/c_text.hpp"

namespace ovunix {
namespace {

constinit DIR* walk = nullptr;

std::string_view folder_of(std::string_view path) {
  // A backslash wins even over a later slash: "a\b/c" gives "a".
  std::size_t separator = path.rfind('\\');
  if (separator == path.npos) separator = path.rfind('/');
  return separator == path.npos ? std::string_view() : path.substr(0, separator);
}

std::string_view extension_of(std::string_view path) {
  const std::size_t dot = path.rfind('.');
  return dot == path.npos ? std::string_view() : path.substr(dot);
}

}  // namespace

std::int32_t opendir_c(const char* folder, std::size_t length) {
  closedir_c();
  const std::string_view name = c_argument(folder, length);
  std::array<char, PATH_MAX> path;
  // The name needs room for its NUL. The old walk is already closed here, so a refusal leaves none
  // open.
  if (name.size() >= path.size()) return 0;
  assign_nul_padded(path, name);
  walk = ::opendir(path.data());
  return walk != nullptr;
}

void closedir_c() {
  if (walk) ::closedir(walk);
  // Without this reset a second close would reach a stream already closed, and get_fname_c would
  // read from it.
  walk = nullptr;
}

std::int32_t get_fname_c(char* name, std::int32_t& type, std::size_t length) {
  const dirent* const entry = walk ? ::readdir(walk) : nullptr;
  type = entry ? entry->d_type : 0;
  // At the end of the walk the name field keeps its former content; only the type is cleared.
  if (entry) assign_nul_padded({name, length}, entry->d_name);
  return entry != nullptr;
}

void get_dirname_c(const char* path, char* folder, std::size_t path_length,
                   std::size_t folder_length) {
  const std::string_view text = folder_of(until_nul({path, path_length}));
  // Cut short, the text would name another folder; empty, it names one that does not open.
  assign_terminated({folder, folder_length}, text.size() < folder_length ? text : "");
}

void get_ext_c(const char* path, char* extension, std::size_t path_length,
               std::size_t extension_length) {
  const std::string_view text = extension_of(until_nul({path, path_length}));
  if (text.empty()) return assign_terminated({extension, extension_length}, "");
  assign_nul_padded({extension, extension_length}, text);
}

std::int32_t check_ext_c(const char* name, const char* extension, std::size_t name_length,
                         std::size_t extension_length) {
  // The name's extension is cut to the field's length, so ".data" matches a 4-byte field ".dat".
  // In a longer field the NUL or blank after ".dat" makes it fail.
  const std::string_view own =
      extension_of(until_nul({name, name_length})).substr(0, extension_length);
  return !own.empty() && std::string_view(extension, extension_length).starts_with(own);
}

}  // namespace ovunix

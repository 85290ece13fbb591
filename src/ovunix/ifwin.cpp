// Module ifwin: the services in the shape that a host calls them, described in orvalis/ovunix.h.
#include <dirent.h>

#include <algorithm>

#include "orvalis/ovunix.h"
#include "ovunix/configuration.hpp"
#include "ovunix/folder_walk.hpp"
#include "ovunix/platform.hpp"

namespace ovunix {

using std::int32_t;
using std::size_t;
using support::Logical;

int32_t getmodulefilename(const int32_t* handle, char* file_name, const int32_t* size,
                          size_t length) EXPORT_AS(ifwin_mp_getmodulefilename_);
int32_t getmodulefilename_2(const int32_t* handle, char* file_name, const int32_t* size,
                            size_t length) EXPORT_AS(ifwin_mp_getmodulefilename_2_);
int32_t getmodulehandle(const char* name, size_t length) EXPORT_AS(ifwin_mp_getmodulehandle_);
int32_t findfirstfile(const char* pattern, char* file_name, size_t pattern_length)
    EXPORT_AS(ifwin_mp_findfirstfile_);
Logical findnextfile(const int32_t* handle, char* file_name) EXPORT_AS(ifwin_mp_findnextfile_);
Logical findclose(const int32_t* handle) EXPORT_AS(ifwin_mp_findclose_);

namespace {

constexpr size_t folder_length = 256;
// The search routines get no length for file_name, so the caller's field must have at least this
// many bytes.
constexpr size_t name_length = OVUNIX_FILE_NAME_LENGTH;

// Set by findfirstfile and needed by each later findnextfile, which gets no pattern.
constinit support::FixedText<257> stored_ext;
constinit support::FixedText<256> stored_module_name;

void blank_out_nuls(support::TextField field) {
  std::replace(field.begin(), field.end(), '\0', ' ');
}

// Goes on from where the shared walk stands. Each entry is read straight into the caller's field
// and then tested, so a rejected name is overwritten by the next one.
bool next_match(char* file_name) {
  for (int32_t type = 0; get_fname_c(file_name, type, name_length);) {
    if (type == DT_REG && check_ext_c(file_name, stored_ext.data(), name_length, stored_ext.size()))
      return true;
  }
  // Clears the last rejected name, which would otherwise look like a result.
  support::assign({file_name, name_length}, "");
  return false;
}

}  // namespace

int32_t getmodulefilename(const int32_t*, char* file_name, const int32_t*, size_t length) {
  const support::TextField field(file_name, length);
  look_up("ORVALIS_DATA", field);
  // The NUL padding must become blanks before the value is trimmed, or the suffix would land
  // behind it.
  blank_out_nuls(field);
  // "/opt/grid" has 9 characters, so the suffix starts at offset 9; a value that fills the field
  // leaves no room for it.
  support::assign(field.subspan(support::trimmed(file_name, length).size()), "/will_be_removed");
  return 0;
}

int32_t getmodulefilename_2(const int32_t*, char* file_name, const int32_t*, size_t length) {
  dladdr_c(file_name, length);
  blank_out_nuls({file_name, length});
  return 0;
}

int32_t getmodulehandle(const char* name, size_t length) {
  stored_module_name = std::string_view(name, length);
  return 0;
}

int32_t findfirstfile(const char* pattern, char* file_name, size_t pattern_length) {
  char folder[folder_length];
  get_dirname_c(pattern, folder, pattern_length, folder_length);
  get_ext_c(pattern, stored_ext.data(), pattern_length, stored_ext.size());
  opendir_c(folder, folder_length);  // a folder that does not open has no entries
  return next_match(file_name) ? OVUNIX_FOUND : OVUNIX_NOT_FOUND;
}

Logical findnextfile(const int32_t*, char* file_name) {
  return support::to_logical(next_match(file_name));
}

// The handle is not looked at, and without an open walk there is nothing to close, so the result
// is always true.
Logical findclose(const int32_t*) {
  closedir_c();
  return ORVALIS_TRUE;
}

}  // namespace ovunix

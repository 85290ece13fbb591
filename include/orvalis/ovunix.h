/* libovunix: configuration values, the data folder, and a search for files by extension.
 * See docs/ovunix.md. */
#ifndef ORVALIS_OVUNIX_H
#define ORVALIS_OVUNIX_H

#include "orvalis/types.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Length of the field that receives a file name from the search. */
enum { OVUNIX_FILE_NAME_LENGTH = 256 };

/* Results of ifwin_mp_findfirstfile_. */
enum { OVUNIX_FOUND = 1, OVUNIX_NOT_FOUND = -1 };

/* The value of a name: from the environment, else ~/.orvalisrc, else /etc/orvalis.conf. The name
 * ends at a NUL or with its field, and a field of length 0 is an empty name; the value is padded
 * with NULs and begins with one when the name has no value. */
void getenv_c_(const char* name, char* value, size_t name_length, size_t value_length);

/* The platform identifier, 4. */
int32_t getplatformid_(void);

/* The data folder (ORVALIS_DATA) followed by "/will_be_removed"; drop that last component to get
 * the folder. Handle and size are ignored. Returns 0. */
int32_t ifwin_mp_getmodulefilename_(const int32_t* handle, char* file_name, const int32_t* size,
                                    size_t file_name_length);

/* The path of libovunix itself. Handle and size are ignored. Returns 0. */
int32_t ifwin_mp_getmodulefilename_2_(const int32_t* handle, char* file_name, const int32_t* size,
                                      size_t file_name_length);

/* Remembers a module name. Returns 0. */
int32_t ifwin_mp_getmodulehandle_(const char* name, size_t name_length);

/* Starts a search of the pattern's folder for regular files with the pattern's extension. The
 * pattern ends with a NUL; a name that is found is padded with NULs. One search runs at a time. */
int32_t ifwin_mp_findfirstfile_(const char* pattern, char file_name[OVUNIX_FILE_NAME_LENGTH],
                                size_t pattern_length);

/* The next file of the search; false, with a blank name, at its end. The handle is ignored. */
orvalis_logical ifwin_mp_findnextfile_(const int32_t* handle,
                                       char file_name[OVUNIX_FILE_NAME_LENGTH]);

/* Ends the search. The handle is ignored. Returns true. */
orvalis_logical ifwin_mp_findclose_(const int32_t* handle);

#ifdef __cplusplus
}
#endif

#endif

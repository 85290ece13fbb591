/*
 * Gives the host the greeting, the version record and a lower-case conversion limited to ASCII
 * letters.
 */
#include "gridova/modules/identity.hpp"

#include "support/record_writer.hpp"

namespace gridova {

void gridova_sub() { support::write_greeting("Gridova"); }

void gdv_getversion(VersionRecord& version) { gdvversion(version); }

void gdvversion(VersionRecord& version) { version = version_record(); }

void lower_case(char* result, std::size_t result_length, const char* text,
                std::size_t text_length) {
  // Works on a copy, so result may be the same memory as text.
  support::FixedText<32> lowered({text, text_length});
  for (char& c : lowered.field()) {
    if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
  }
  support::assign({result, result_length}, lowered.padded());
}

}  // namespace gridova

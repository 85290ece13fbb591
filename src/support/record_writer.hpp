// Lines of output. They go through C streams, so that they interleave with the host's own.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string_view>

#include "support/number_field.hpp"
#include "support/text.hpp"

namespace support {

inline void write_text(std::FILE* stream, std::string_view text) {
  if (!text.empty()) std::fwrite(text.data(), 1, text.size(), stream);
}

/// Writes texts and number fields, without separators, as one line.
template <class... Parts>
void write_line(std::FILE* stream, const Parts&... parts) {
  (write_text(stream, parts), ...);
  std::fputc('\n', stream);
}

inline std::string_view free_item(std::string_view text) { return text; }
inline NumberField free_item(std::int32_t value) { return free_field(value); }
inline NumberField free_item(double value) { return free_field(value); }

/// Writes a free-layout record: one blank, then texts as they are and numbers in their fields.
template <class... Items>
void write_record(std::FILE* stream, const Items&... items) {
  write_line(stream, " ", free_item(items)...);
}

/// The line with which a library shows that it is loaded.
inline void write_greeting(std::string_view library) {
  write_record(stdout, "****** Hello from the ", FixedText<11>(library).padded(), " ******");
}

}  // namespace support

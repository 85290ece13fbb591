// The example host: one file for each thing it shows. A step that fails throws.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace example {

void show_platform();
void show_flash();
void show_humid_air();
void show_steam();
void show_table();

/// A text argument: filled up with blanks to a fixed length.
inline std::string field(std::string_view text, std::size_t length) {
  std::string padded(text);
  padded.resize(length, ' ');
  return padded;
}

/// What a library wrote into a text argument, without the trailing blanks.
inline std::string trimmed(const std::string& field) {
  return field.substr(0, field.find_last_not_of(' ') + 1);
}

}  // namespace example

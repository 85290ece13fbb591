// Files that are read whole and replaced whole.
#pragma once

#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace support {

struct CloseFile {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, CloseFile>;

bool file_exists(const std::string& path);

/// The content of a regular file, if it can be read.
std::optional<std::string> read_file(const std::string& path);

/// Creates or replaces a file with what `write` puts into the stream. The content goes beside the
/// target and is renamed, so after a failure (false), or if `write` throws, the old file is whole.
[[nodiscard]] bool replace_file(const std::string& path,
                                const std::function<void(std::FILE*)>& write);

}  // namespace support

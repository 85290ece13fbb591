#include "support/file.hpp"

#include <unistd.h>

#include <filesystem>

namespace support {
namespace {

namespace fs = std::filesystem;

bool write_and_close(File file, const std::function<void(std::FILE*)>& write) {
  if (!file) return false;
  write(file.get());
  const bool written = std::ferror(file.get()) == 0;
  return std::fclose(file.release()) == 0 && written;
}

/// A file that does not outlive its scope under this name.
struct Draft {
  std::string path;
  ~Draft() { std::remove(path.c_str()); }
};

}  // namespace

bool file_exists(const std::string& path) { return ::access(path.c_str(), F_OK) == 0; }

std::optional<std::string> read_file(const std::string& path) {
  std::error_code error;
  const auto size = fs::file_size(path, error);  // fails for all but regular files
  if (error) return std::nullopt;
  const File file(std::fopen(path.c_str(), "rbe"));
  if (!file) return std::nullopt;
  std::string content(size, '\0');
  if (std::fread(content.data(), 1, size, file.get()) != size) return std::nullopt;
  return content;
}

bool replace_file(const std::string& path, const std::function<void(std::FILE*)>& write) {
  std::error_code error;
  const fs::file_status status = fs::status(path, error);
  const bool exists = fs::exists(status);
  // A device or a pipe must stay what it is, and a link must keep pointing at the file.
  if (exists && !fs::is_regular_file(status)) {
    return write_and_close(File(std::fopen(path.c_str(), "wbe")), write);
  }
  const std::string target = exists ? fs::canonical(path, error).string() : path;
  if (target.empty() || (exists && ::access(target.c_str(), W_OK) != 0)) return false;

  const Draft draft{target + ".draft" + std::to_string(::getpid())};
  std::remove(draft.path.c_str());
  if (!write_and_close(File(std::fopen(draft.path.c_str(), "wbxe")), write)) return false;
  if (exists) fs::permissions(draft.path, status.permissions(), error);
  return std::rename(draft.path.c_str(), target.c_str()) == 0;
}

}  // namespace support

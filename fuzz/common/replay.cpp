// Runs a fuzz target once on every file of a folder.
#include <cstdint>
#include <cstdio>
#include <filesystem>

#include "support/file.hpp"

// Hands each file of a folder to the fuzz target, all in one process. The path is printed before
// the run, so after a crash the last one printed names the input.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  int count = 0;
  // Made absolute because a target may change the working folder on its first run.
  for (const auto& file : std::filesystem::directory_iterator(std::filesystem::absolute(argv[1]))) {
    std::fprintf(stderr, "%s\n", file.path().c_str());
    const std::string input = support::read_file(file.path()).value();
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(input.data()), input.size());
    ++count;
  }
  return count > 0 ? 0 : 1;
}

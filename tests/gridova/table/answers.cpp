// gridova_answers write FILE REGION METHOD TYPE COUNT PAIR...: writes the answers of the table that
// this build generates, for a later build to be held against. "write-loaded" writes those of the
// same table once saved and loaded.
// gridova_answers compare FILE: asks the same of this build, and tells how far its answers lie
// from those in the file. It fails if any number lies further than 1e-10 relative, or any error
// text differs.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>

#include "common/scratch_folder.hpp"
#include "gridova/table/answers.hpp"

namespace {

constexpr double tolerance = 1e-10;

int usage() {
  std::fprintf(stderr,
               "usage: gridova_answers write|write-loaded FILE REGION METHOD TYPE COUNT PAIR...\n"
               "       gridova_answers compare FILE\n");
  return 2;
}

int write(const std::string& path, const test::AnswerSet& set) {
  std::ofstream file(path);
  const test::ScratchFolder folder;
  test::generate_table(set);
  file << set.header() << '\n';
  for (const auto& answer : test::answers_of(set)) file << test::line_of(answer) << '\n';
  return file ? 0 : 1;
}

int compare(const std::string& path) {
  std::ifstream file(path);
  std::string line;
  const auto set = std::getline(file, line) ? test::AnswerSet::from_header(line) : std::nullopt;
  if (!set) {
    std::fprintf(stderr, "%s: not a file of answers\n", path.c_str());
    return 1;
  }
  const test::ScratchFolder folder;
  test::generate_table(*set);
  test::Comparison comparison;
  for (const auto& now : test::answers_of(*set)) {
    const auto before = std::getline(file, line) ? test::answer_of(line) : std::nullopt;
    if (!before) {
      std::fprintf(stderr, "%s: fewer answers than requests\n", path.c_str());
      return 1;
    }
    comparison.add(*before, now);
  }
  std::printf(
      "%s\n  answers %lld, bit-identical %lld, other requests %lld, other error texts %lld,"
      " largest relative difference %.3g\n",
      set->header().c_str(), static_cast<long long>(comparison.answers),
      static_cast<long long>(comparison.identical),
      static_cast<long long>(comparison.other_requests),
      static_cast<long long>(comparison.other_texts), comparison.largest_difference);
  if (!comparison.worst.empty()) std::printf("  largest at: %s\n", comparison.worst.c_str());
  return comparison.holds(tolerance) ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::string_view(argv[1]) == "compare") return compare(argv[2]);
  const std::string_view mode = argc > 1 ? argv[1] : "";
  if (argc < 8 || (mode != "write" && mode != "write-loaded")) return usage();
  test::AnswerSet set{argv[3], argv[4], argv[5], std::atoi(argv[6]), {}, mode == "write-loaded"};
  for (int k = 7; k < argc; ++k) set.pairs.emplace_back(argv[k]);
  if (set.count <= 0) return usage();
  return write(argv[2], set);
}

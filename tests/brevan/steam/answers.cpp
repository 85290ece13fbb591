// Writes what an input pair answers for the states of the survey, or compares the answers of this
// build with such a file:
//   steam_answers write PAIR STATES_PER_ZONE FILE
//   steam_answers compare FILE
// A comparison prints how many answers are bit for bit the same, the largest relative difference,
// and how many differ in their region or in their lines, or leave other blocks with the same
// answer; it fails unless all keep their region, their lines and, with their answer, their blocks,
// and stay within 1e-10.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>

#include "brevan/steam/answers.hpp"

using namespace steam_test;

namespace {

constexpr double allowed_difference = 1e-10;

int usage() {
  std::fprintf(stderr,
               "usage: steam_answers write PAIR STATES_PER_ZONE FILE\n"
               "       steam_answers compare FILE\n");
  return 2;
}

int write(std::string_view pair_name, int count, const char* file_name) {
  const Pair* const pair = find_pair(pair_name);
  if (!pair || count <= 0) return usage();
  std::ofstream file(file_name);
  for (const Request& request : survey_requests(*pair, count)) {
    file << format({request, respond(request)}) << '\n';
  }
  return file.good() ? 0 : 1;
}

int compare(const char* file_name) {
  std::ifstream file(file_name);
  if (!file) return usage();
  long answers = 0, identical = 0, other_region = 0, other_lines = 0, other_blocks = 0, too_far = 0,
       unread = 0;
  double largest = 0;
  for (std::string line; std::getline(file, line);) {
    const auto record = parse(line);
    if (!record) {
      ++unread;
      continue;
    }
    const Comparison c = compare(record->answer, respond(record->request));
    ++answers;
    identical += c.identical;
    other_region += !c.same_region;
    other_lines += !c.same_lines;
    other_blocks += c.identical && !c.same_blocks;
    too_far += c.largest_difference > allowed_difference;
    largest = std::max(largest, c.largest_difference);
  }
  std::printf(
      "answers %ld, bit-identical %ld, largest relative difference %.3g, beyond %.0e: %ld\n",
      answers, identical, largest, allowed_difference, too_far);
  std::printf(
      "another region: %ld, other lines: %ld, the same answer with other blocks: %ld, unreadable "
      "lines: %ld\n",
      other_region, other_lines, other_blocks, unread);
  return answers > 0 && other_region == 0 && other_lines == 0 && other_blocks == 0 &&
                 too_far == 0 && unread == 0
             ? 0
             : 1;
}

}  // namespace

int main(int argc, char** argv) {
  write_every_report();
  const std::string_view command = argc > 1 ? argv[1] : "";
  if (command == "write" && argc == 5) return write(argv[2], std::atoi(argv[3]), argv[4]);
  if (command == "compare" && argc == 3) return compare(argv[2]);
  return usage();
}

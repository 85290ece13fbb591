// Writes down the answers of libvelquor to a set of questions, or compares them with those of a
// file that an earlier version wrote:
//
//   velquor_record_answers write FILE PQ SURVEY_PURE SURVEY_MIXTURES
//   velquor_record_answers compare FILE
//
// `write` asks every pure fluid PQ states by (P, q) and asks the states of a survey (SURVEY_PURE of
// each pure fluid, SURVEY_MIXTURES of each mixture) by every pair. `compare` asks the questions of
// the file again and tells how many answers are the same to the last bit, whether any code differs
// and the largest relative difference of any number; it fails beyond a share of 1e-10.
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "velquor/reference_answers.hpp"

namespace {

using namespace test::velquor;

constexpr double largest_share = 1e-10;

int write(const char* path, int pq_count, int pure_count, int mixture_count) {
  std::vector<Question> questions;
  for (const std::string_view name : fluids::pure_names())
    add_pq_questions(name, pq_count, questions);
  for (const std::string_view name : fluids::pure_names()) {
    add_survey_questions(name, pure_count, questions);
  }
  for (const std::string_view name : fluids::mixture_names()) {
    add_survey_questions(name, mixture_count, questions);
  }
  std::FILE* file = std::fopen(path, "w");
  if (!file) {
    std::perror(path);
    return 1;
  }
  ask_each(questions, [&](const Question& question, const State& state) {
    write_answer(file, question, state);
  });
  std::printf("%zu answers written\n", questions.size());
  return std::fclose(file) == 0 ? 0 : 1;
}

int compare(const char* path) {
  const std::vector<Answer> answers = read_answers(path);
  if (answers.empty()) {
    std::fprintf(stderr, "%s: no answers\n", path);
    return 1;
  }
  const Comparison comparison = compare_with(answers);
  std::printf("%d answers, %d identical to the last bit, %d with another code\n",
              comparison.answers, comparison.identical, comparison.codes_differ);
  std::printf("largest relative difference %.3g%s%s\n", comparison.largest,
              comparison.worst.empty() ? "" : ", in ", comparison.worst.c_str());
  return comparison.codes_differ == 0 && comparison.largest <= largest_share ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string_view command = argc > 1 ? argv[1] : "";
  if (command == "write" && argc == 6) {
    return write(argv[2], std::atoi(argv[3]), std::atoi(argv[4]), std::atoi(argv[5]));
  }
  if (command == "compare" && argc == 3) return compare(argv[2]);
  std::fprintf(stderr,
               "usage: %s write FILE PQ SURVEY_PURE SURVEY_MIXTURES\n"
               "       %s compare FILE\n",
               argv[0], argv[0]);
  return 2;
}

#include <gmock/gmock.h>

#include <fstream>

#include "common/scratch_folder.hpp"
#include "gridova/table/answers.hpp"

namespace {

// Faster requests must find the same cells and solve them the same way, inside the table and far
// around it, in three zones and between nodes. The files hold answers of an earlier build, written
// by gridova_answers; those of a generated table are those that it gives once saved and loaded.
TEST(Answers, StayThoseThatTheTableGaveBefore) {
  for (const char* path : {GRIDOVA_ANSWERS "/answers.txt", GRIDOVA_ANSWERS "/answers_beyond.txt",
                           GRIDOVA_ANSWERS "/answers_three_zones.txt",
                           GRIDOVA_ANSWERS "/answers_non_consistent.txt"}) {
    SCOPED_TRACE(path);
    std::ifstream file(path);
    std::string line;
    ASSERT_TRUE(std::getline(file, line));
    const auto set = test::AnswerSet::from_header(line);
    ASSERT_TRUE(set);

    const test::ScratchFolder folder;
    test::generate_table(*set);
    test::Comparison comparison;
    for (const auto& now : test::answers_of(*set)) {
      ASSERT_TRUE(std::getline(file, line));
      const auto before = test::answer_of(line);
      ASSERT_TRUE(before) << line;
      comparison.add(*before, now);
    }
    EXPECT_FALSE(std::getline(file, line));
    EXPECT_EQ(comparison.answers, set->count * std::ssize(set->pairs));
    EXPECT_EQ(comparison.other_requests, 0);
    EXPECT_EQ(comparison.other_texts, 0);
    EXPECT_LE(comparison.largest_difference, 1e-10) << comparison.worst;
  }
}

}  // namespace

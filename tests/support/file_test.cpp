#include "support/file.hpp"

#include <gtest/gtest.h>

#include "common/scratch_folder.hpp"

namespace support {
namespace {

namespace fs = std::filesystem;

void write_new(std::FILE* file) { std::fputs("new", file); }

TEST(File, IsReplacedThroughALink) {
  const test::ScratchFolder folder;
  fs::create_symlink(folder.write("table", "old"), "link");
  EXPECT_TRUE(replace_file("link", write_new));
  EXPECT_EQ(read_file("table"), "new");
  EXPECT_TRUE(fs::is_symlink("link"));
}

TEST(File, AFailedWriteLeavesTheOldFileAndNothingElse) {
  const test::ScratchFolder folder;
  folder.write("table", "old");
  EXPECT_FALSE(replace_file("table", [](std::FILE* file) { std::fgetc(file); }));
  EXPECT_THROW((void)replace_file("table", [](std::FILE*) { throw 1; }), int);
  EXPECT_FALSE(replace_file("missing/table", write_new));
  EXPECT_FALSE(replace_file(".", write_new));
  EXPECT_EQ(read_file("table"), "old");
  EXPECT_EQ(std::distance(fs::directory_iterator("."), {}), 1);
  EXPECT_FALSE(read_file("."));
}

}  // namespace
}  // namespace support

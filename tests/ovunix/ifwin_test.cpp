#include <gmock/gmock.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "common/scratch_folder.hpp"
#include "orvalis/ovunix.h"
#include "support/text.hpp"

namespace {

using testing::EndsWith;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

constexpr int32_t ignored = 0;

extern "C" int32_t opendir_c_(const char* folder, size_t length);
extern "C" void closedir_c_();

/// Each test starts without a search and without the variables that the tests set, and leaves HOME
/// as it found it.
class Ifwin : public testing::Test {
 protected:
  Ifwin() { forget(); }
  ~Ifwin() override {
    forget();
    if (home_) ::setenv("HOME", home_->c_str(), 1);
  }

 private:
  static void forget() {
    ifwin_mp_findclose_(&ignored);
    for (const char* name : {"ORVALIS_DATA", "KEY"}) ::unsetenv(name);
  }

  std::optional<std::string> home_ =
      std::getenv("HOME") ? std::optional<std::string>(std::getenv("HOME")) : std::nullopt;
};

std::string answer_of(decltype(ifwin_mp_getmodulefilename_) operation, std::size_t length) {
  std::string field(length, '#');
  EXPECT_EQ(operation(&ignored, field.data(), &ignored, length), 0);
  return std::string(support::trimmed(field));
}

std::vector<std::string> files_matching(const std::string& pattern) {
  std::vector<std::string> names;
  support::FixedText<OVUNIX_FILE_NAME_LENGTH> name("untouched");
  bool found =
      ifwin_mp_findfirstfile_(pattern.c_str(), name.data(), pattern.size() + 1) == OVUNIX_FOUND;
  for (; found; found = ifwin_mp_findnextfile_(&ignored, name.data()) == ORVALIS_TRUE) {
    names.emplace_back(name.data());
  }
  EXPECT_EQ(name.trimmed(), "");
  EXPECT_EQ(ifwin_mp_findclose_(&ignored), ORVALIS_TRUE);
  return names;
}

TEST_F(Ifwin, NamesTheDataFolderTheLibraryAndThePlatform) {
  ::setenv("ORVALIS_DATA", "/opt/data", 1);
  EXPECT_EQ(answer_of(ifwin_mp_getmodulefilename_, 40), "/opt/data/will_be_removed");
  EXPECT_EQ(answer_of(ifwin_mp_getmodulefilename_, 12), "/opt/data/wi");
  EXPECT_THAT(answer_of(ifwin_mp_getmodulefilename_2_, 4096), EndsWith("/libovunix.so.1"));
  EXPECT_EQ(ifwin_mp_getmodulehandle_("Velquor", 7), 0);
  EXPECT_EQ(getplatformid_(), 4);
}

TEST_F(Ifwin, ANameEndsAtItsNulOrWithItsField) {
  ::setenv("KEY", "x", 1);
  for (const std::string_view name : {std::string_view("KEY\0 ", 5), std::string_view("KEYS", 3)}) {
    char value[4];
    getenv_c_(name.data(), value, name.size(), sizeof value);
    EXPECT_STREQ(value, "x");
  }
}

TEST_F(Ifwin, FindsRegularFilesWhoseExtensionLeadsThePatterns) {
  const test::ScratchFolder folder;
  const std::string longest = std::string(251, 'n') + ".dat";
  for (const char* name : {"a.dat", "b.da", "c.data", "d.dat/e.dat", "f.DAT", "g", "h."}) {
    folder.write(name, "");
  }
  folder.write(longest, "");
  std::filesystem::create_symlink("a.dat", "link.dat");

  EXPECT_THAT(files_matching(folder.path() + "/*.dat"),
              UnorderedElementsAre("a.dat", "b.da", "h.", longest));
  EXPECT_THAT(files_matching("./d.dat\\x/*.dat"), UnorderedElementsAre("e.dat"));
  for (const std::string& pattern : {std::string("*.dat"), std::string("missing/*.dat"),
                                     "." + std::string(300, '/') + "d.dat/*.dat"}) {
    EXPECT_THAT(files_matching(pattern), IsEmpty()) << pattern;
  }
}

TEST_F(Ifwin, TakesAFieldOfLengthZeroForAnEmptyText) {
  const test::ScratchFolder folder;
  folder.write(".orvalisrc", "KEY=user\n");
  folder.write("a.dat", "");
  ::setenv("HOME", folder.path().c_str(), 1);
  ::setenv("KEY", "x", 1);
  const char key[3] = {'K', 'E', 'Y'};  // no NUL: nothing behind the field is read
  char value[4] = "###";
  getenv_c_(key, value, 0, sizeof value);
  EXPECT_EQ(std::string(value, sizeof value), std::string("\0   ", 4));
  getenv_c_(key, value, sizeof key, 0);  // and nothing is written into a field of length 0
  EXPECT_EQ(std::string(value, sizeof value), std::string("\0   ", 4));
  char name[2] = {'#', '#'};
  EXPECT_EQ(ifwin_mp_getmodulefilename_(&ignored, name, &ignored, 0), 0);
  EXPECT_EQ(ifwin_mp_getmodulefilename_2_(&ignored, name, &ignored, 0), 0);
  EXPECT_EQ(std::string(name, 2), "##");
  EXPECT_EQ(ifwin_mp_getmodulehandle_(key, 0), 0);

  const char pattern[8] = {'.', '/', '*', '.', 'd', 'a', 't', '\0'};
  support::FixedText<OVUNIX_FILE_NAME_LENGTH> found;
  EXPECT_EQ(ifwin_mp_findfirstfile_(pattern, found.data(), sizeof pattern), OVUNIX_FOUND);
  EXPECT_EQ(ifwin_mp_findfirstfile_(pattern, found.data(), 0), OVUNIX_NOT_FOUND);
  EXPECT_EQ(opendir_c_(".", 0), 0);
  EXPECT_EQ(opendir_c_(".", 1), 1);
  closedir_c_();
}

}  // namespace

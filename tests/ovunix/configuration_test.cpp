#include "ovunix/configuration.hpp"

#include <gtest/gtest.h>

#include "common/output.hpp"
#include "common/scratch_folder.hpp"

namespace ovunix {
namespace {

using namespace std::string_literals;

class Configuration : public testing::Test {
 protected:
  Configuration() {
    ::setenv("HOME", folder.path().c_str(), 1);
    ::unsetenv("KEY");
  }

  static std::string value(std::size_t length = 6) {
    std::string field(length, '#');
    look_up("KEY", field, "system.conf");
    return field;
  }

  const std::string no_value = "\0     "s;
  test::ScratchFolder folder;
};

TEST_F(Configuration, EachSourceHidesTheNext) {
  EXPECT_EQ(test::stderr_of([&] { EXPECT_EQ(value(), no_value); }),
            "Orvalis variable not set in /etc/orvalis.conf, ~/.orvalisrc or $ORVALIS\n");
  folder.write("system.conf", "KEY=sys\n");
  EXPECT_EQ(value(), "sys\0\0\0"s);
  folder.write(".orvalisrc", "OTHER=1\n");
  EXPECT_EQ(test::stderr_of([&] { EXPECT_EQ(value(), no_value); }), "");
  folder.write(".orvalisrc", "KEY=user\n");
  EXPECT_EQ(value(), "user\0\0"s);
  ::setenv("KEY", "", 1);
  EXPECT_EQ(value(), "\0\0\0\0\0\0"s);
}

TEST_F(Configuration, ALineMatchesWhenTheNameEndsAtItsLastEqualsSign) {
  const std::pair<std::string, std::string> cases[] = {
      {"MY_KEY=x", "x\0\0\0\0\0"s},
      {"KEY = x\n", no_value},
      {"KEY=a=b\n", no_value},
      {"KEY KEY=x\n", no_value},
      {"KEY=a \r\nKEY=b\n", "a \r\0\0\0"s},
      {"KEY=1234567\n", "123456"},
      {"A=" + std::string(509, '=') + "KEY=x\n", "x\0\0\0\0\0"s},
      {std::string(510, ' ') + "KEY=x\n", no_value}};
  for (const auto& [content, expected] : cases) {
    folder.write(".orvalisrc", content);
    EXPECT_EQ(value(), expected) << content;
  }
}

TEST_F(Configuration, NothingOutgrowsItsField) {
  folder.write("system.conf", "KEY=sys\n");
  folder.write(".orvalisrc", "KEY=user\n");
  ::setenv("HOME", (folder.path() + std::string(600, '/')).c_str(), 1);
  EXPECT_EQ(value(), "sys\0\0\0"s);
  ::setenv("KEY", "1234567", 1);
  EXPECT_EQ(value(), "12345\0"s);
  EXPECT_EQ(value(1), "1");
  EXPECT_EQ(value(0), "");
}

}  // namespace
}  // namespace ovunix

/*
 * Pins the exact text that the record writer prints in free layout, and what the record reader
 * does with records that span lines, leftover text and input it cannot read.
 */
#include <gtest/gtest.h>

#include "common/output.hpp"
#include "support/record_reader.hpp"
#include "support/record_writer.hpp"

namespace support {
namespace {

TEST(Record, IsWrittenInFreeLayout) {
  EXPECT_EQ(test::stdout_of([] { write_record(stdout, "N=", 3, 0.5); }),
            " N=           3       0.500000000000000\n");
  EXPECT_EQ(test::stdout_of([] { write_greeting("Brevan"); }),
            " ****** Hello from the Brevan      ******\n");
}

TEST(Record, SpansLinesAndSkipsWhatIsLeft) {
  RecordReader reader("title\r\n 1,2.5\n\n .t. left over\n a/b\n");
  EXPECT_EQ(reader.line(), "title");
  EXPECT_EQ(reader.record().integer(), 1);
  EXPECT_EQ(reader.real(), 2.5);
  EXPECT_TRUE(reader.logical());
  EXPECT_EQ(reader.record().word(), "a");
  EXPECT_TRUE(reader.at_end());
}

TEST(Record, AFailureNamesItsLine) {
  for (const char* text : {"1\nx\n", "1\n"}) {
    RecordReader reader(text);
    reader.record().integer();
    try {
      reader.integer();
      ADD_FAILURE() << text;
    } catch (const ReadError& error) {
      EXPECT_EQ(error.line(), 2u);
    }
  }
}

}  // namespace
}  // namespace support

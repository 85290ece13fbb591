// The answers of (h, s) for the first states of each zone of the survey, as the code gave them
// before its arithmetic was last made faster. `steam_answers write hs 50 FILE` writes them anew,
// from the code that a change is to be compared with.
#include <fstream>
#include <string>

#include "brevan/steam/answers.hpp"
#include "brevan/steam/calls.hpp"

namespace steam_test {
namespace {

constexpr int states_per_zone = 50;

class Answers : public Steam {
 protected:
  Answers() { write_every_report(); }
};

TEST_F(Answers, OfTheNestedTemperatureSearchStayAsTheyWere) {
  std::ifstream file(HS_ANSWERS);
  ASSERT_TRUE(file) << HS_ANSWERS;
  int count = 0;
  for (std::string line; std::getline(file, line); ++count) {
    const auto record = parse(line);
    ASSERT_TRUE(record) << line;
    const Response now = respond(record->request);
    const Comparison c = compare(record->answer, now);
    EXPECT_TRUE(c.same_region && c.same_lines && c.largest_difference <= 1e-10 &&
                (c.same_blocks || !c.identical))
        << "was " << line << "\nnow " << format({record->request, now});
  }
  EXPECT_EQ(count, states_per_zone * std::ssize(zones));
}

}  // namespace
}  // namespace steam_test

// The answers of (h, s) and (u, s) for the first states of each zone of the survey and of the hot
// vapour, as the code gave them once their searches kept the reports of their trial points from the
// count. `steam_answers write hs 50 FILE` (or us) writes them anew, from the code that a change is
// to be compared with.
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

TEST_F(Answers, OfTheNestedTemperatureSearchesStayAsTheyWere) {
  for (const char* name : {HS_ANSWERS, US_ANSWERS}) {
    std::ifstream file(name);
    ASSERT_TRUE(file) << name;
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
    EXPECT_EQ(count, states_per_zone * std::ssize(answer_zones)) << name;
  }
}

// Region 2 keeps what its entropy takes from the temperature alone: it must follow the temperature.
TEST_F(Answers, OfRegion2FollowTheTemperatureAlongAndAcrossIsotherms) {
  struct Step {
    pws_function* function;
    double P, T, value;
  };
  const Step steps[] = {{pws_e2_, 1, 200, 7.834945623},    {pws_d2_, 100, 500, 3374.598243},
                        {pws_e2_, 100, 500, 6.599444799},  {pws_e2_, 1.01325, 100, 7.355381},
                        {pws_c2_, 1, 200, 2.172328254},    {pws_e2_, 1, 200, 7.834945623},
                        {pws_e2_, 1.01325, 100, 7.355381}, {pws_h2_, 100, 500, 2.546684806},
                        {pws_e2_, 100, 500, 6.599444799},  {pws_d2_, 1, 200, 2875.357300},
                        {pws_e2_, 1, 200, 7.834945623}};
  for (const Step& step : steps) {
    EXPECT_NEAR(call(step.function, step.P, step.T), step.value, 1e-6 * step.value)
        << step.P << " bar, " << step.T << " °C";
  }
}

}  // namespace
}  // namespace steam_test

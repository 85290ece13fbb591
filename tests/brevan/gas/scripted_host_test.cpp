// What libbrevan hands to its host, and what it makes of the host's answers.
#include <gmock/gmock.h>

#include "brevan/gas/mixtures.hpp"
#include "brevan/gas/modules/modules.hpp"
#include "brevan/gas/requests.hpp"
#include "common/output.hpp"
#include "support/text.hpp"

namespace {

struct If97Call {
  std::string pair;
  double first, second;
  std::string dependents;
};
std::vector<If97Call> if97_calls;

struct {
  std::vector<std::string> lines;
  int32_t count = 0, status = 1;
  std::string asked_for;
} database;

/// A count line and species of constant cp.
void put_species(std::initializer_list<std::string> names) {
  // The first line is the count line, and every species adds four more. Two species thus make 9
  // lines, the number around which the cases below are built.
  database.lines = {"0"};
  for (std::string name : names) {
    // Padding to 55 characters puts the numbers behind the name into the same columns whatever its
    // length.
    name.resize(55, ' ');
    database.lines.insert(database.lines.end(),
                          {name + "     3000.       0.018", "             4.", "", ""});
  }
  database.count = static_cast<int32_t>(database.lines.size());
}

}  // namespace

// This and the next two functions are defined outside the unnamed namespace, since the library has
// to find them by name when it is linked.
void fluidpath_(char* folder, size_t folder_length, const char* name, size_t name_length) {
  support::assign_joined({folder, folder_length}, {"/nowhere/", {name, name_length}, "/"});
}

int32_t sqlite_mp_getfluid_(const char* folder, const char* file_name, const orvalis_array* lines,
                            int32_t* status, size_t folder_length, size_t file_name_length,
                            size_t line_length) {
  database.asked_for = support::trimmed(folder, folder_length);
  database.asked_for.append(" ").append(support::trimmed(file_name, file_name_length));
  // All scripted lines are written, whatever count is returned, so a test can announce fewer or
  // more lines than there are.
  for (size_t i = 0; i < database.lines.size(); ++i) {
    support::assign(support::text_at(*lines, line_length, i), database.lines[i]);
  }
  *status = database.status;
  return database.count;
}

void if97_mp_if97_main_(const char* name1, const double* value1, const char* name2,
                        const double* value2, const char* dependents, double* output, char*, size_t,
                        size_t, size_t dependents_length, size_t) {
  // Records just the first letter of each input name, and the outputs without trailing blanks. The
  // answer is 4 for every request, so a test can tell how the library converts it.
  if97_calls.push_back({{*name1, *name2},
                        *value1,
                        *value2,
                        std::string(support::trimmed(dependents, dependents_length))});
  *output = 4;
}

namespace test::gas {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

/// Each test begins with a library just loaded, and a host that has seen no request.
class ScriptedHost : public testing::Test {
 protected:
  // The library keeps state between calls, so it is reset together with the log and the script.
  // Otherwise a test would depend on those run before it.
  ScriptedHost() {
    brevan::gas::start_afresh();
    if97_calls.clear();
    database = {};
  }
};

TEST_F(ScriptedHost, GetsTranslatedIf97Requests) {
  const auto ask = [](const char* inputspec, std::string_view outputspec) {
    const double first = 10, second = 2;
    char message[9];
    // Leaves the log with the calls of the latest request alone, which ElementsAre relies on.
    if97_calls.clear();
    return if97_ov_mp_if97_prop_(inputspec, &first, &second, outputspec.data(), message, 2,
                                 outputspec.size(), sizeof message);
  };
  // The letter q becomes x for IF97, and a dot is added to the outputs even where one is there
  // already.
  EXPECT_EQ(ask("Tq", "P."), 4);
  EXPECT_THAT(if97_calls, ElementsAre(FieldsAre("Tx", 10, 2, "P..")));
  // A density goes out as a volume and comes back as one: the input 2 becomes 1 / 2 = 0.5, and the
  // answer 4 becomes 1 / 4 = 0.25.
  EXPECT_EQ(ask("pd", "d  "), 0.25);
  EXPECT_THAT(if97_calls, ElementsAre(FieldsAre("pv", 10, 0.5, "v.")));

  // The last pair shows that a blank stays in place and the dot goes behind it.
  const std::pair<const char*, const char*> names[] = {
      {"q", "x."}, {"c", "w."}, {"eta", "dv."}, {"lambda", "tc."}, {"sigma", "st."}, {"h ", "h ."}};
  for (const auto& [outputspec, dependents] : names) {
    ask("dt", outputspec);
    EXPECT_THAT(if97_calls, ElementsAre(FieldsAre("vt", 0.1, 2, dependents)));
  }
}

TEST_F(ScriptedHost, DeliversTheWholeSpeciesAmongItsLines) {
  // With 8 of 9 lines the second species is incomplete: the first is kept and a complaint is
  // printed. The count line alone is a valid, empty database. A count of 10000 still gives the two
  // species that are there.
  const struct {
    int32_t count, status, species;
    bool complaint;
  } cases[] = {{9, 0, 0, true}, {0, 1, 0, true},  {-1, 1, 0, true},    {1, 1, 0, false},
               {8, 1, 1, true}, {9, 1, 2, false}, {10000, 1, 2, false}};
  put_species({"A", "B"});
  for (const auto& [count, status, species, complaint] : cases) {
    database.count = count;
    database.status = status;
    EXPECT_EQ(stderr_of([] { brevan::bv_fluiddata::readgasdb("/a/", "b", 3, 1); }) != "",
              complaint);
    char names[BREVAN_MAX_SPECIES];
    // Starts at -1 so that a count of 0 is known to have been written.
    int32_t ngas = -1;
    brevan::bv_fluiddata::getcompset(ngas, names, 1);
    EXPECT_EQ(ngas, species) << count;
  }
}

TEST_F(ScriptedHost, IsAskedForAStateOnceHoweverManyOutputsFollow) {
  put_species({"H2O", "H2O(IF)"});
  EXPECT_EQ(water.prop("PT", 1, 200, "P").error, BREVAN_OK);
  EXPECT_EQ(database.asked_for, "/nowhere/Brevan/ Brevan.Dat");
  EXPECT_FALSE(if97_calls.empty());

  if97_calls.clear();
  water.info("M_mol");
  // The request for information in between does not discard the state. T is answered from it, and
  // IF97 is not called again.
  EXPECT_THAT(water.prop("PT", 1, 200, "T"), FieldsAre(200, BREVAN_OK));
  EXPECT_TRUE(if97_calls.empty());
}

}  // namespace
}  // namespace test::gas

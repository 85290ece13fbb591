// The species table: its layout, its two loaders, and the look-ups by name.
#include "brevan/gas/steps.hpp"
#include "common/output.hpp"
#include "common/scratch_folder.hpp"

namespace test::gas {
namespace {

using namespace brevan::bv_fluiddata;
using testing::Each;
using testing::ElementsAre;
using SpeciesTable = FreshLibrary;
using Phase = FreshLibrary;

/// Four lines with the least that a species needs.
std::string entry(std::string name) {
  // The mass field is columns 66 to 77, so the name is padded to 65 first. The 4.0 ends in column
  // 15, where the first coefficient ends; the blank fields and empty lines behind it are accepted.
  name.resize(65, ' ');
  return name + "       0.018\n            4.0\n\n\n";
}

// Names keep their padding to eight characters, in table order. The buffer holds a full table, and
// a count left at -1 gives an empty list.
std::vector<std::string> table_names() {
  std::string fields(BREVAN_MAX_SPECIES * 8, '#');
  int32_t count = -1;
  getcompset(count, fields.data(), 8);
  std::vector<std::string> names;
  for (int32_t i = 0; i < count; ++i) names.push_back(fields.substr(8 * i, 8));
  return names;
}

std::array<double, 7> coefficients(std::string_view name, double T) {
  std::array<double, 7> c;
  named(name, getcoef, T, c.data());
  return c;
}

// The result's address and length come ahead of the name, as for a Fortran function that returns
// characters.
char phase_of(std::string_view name) {
  char phase = '?';
  getphase(&phase, 1, name.data(), name.size());
  return phase;
}

class SpeciesFile : public FreshLibrary {
 protected:
  /// Returns what the loader writes on standard error.
  std::string load(const std::string& content) {
    folder.write("Brevan.Dat", content);
    setdbread();
    return stderr_of([] { named("Brevan.Dat  ", readgasfile); });
  }

  ScratchFolder folder;
};

// A number without a point gets the decimals of its field: 200000 is read as 200.000, 2800000 as
// 0.02800000, 350000 as 3.50000 and 100000000 as 1.00000000. An exponent may start with D, with E
// or with its sign alone, so 0.4+01 is 4 and 50.0-1 is 5. Text past the last field, such as either
// x, is ignored. The count is not held against the file: 99 is announced and one species follows.
TEST_F(SpeciesFile, IsReadByColumnsWithImpliedDecimals) {
  EXPECT_EQ(
      load("\n 99, not used\r\n"
           "XY(S)   skipped columns X  1-Y  2-         -G    200000     3.5D3     2800000x\n"
           "      100000000            2.0         3.0E+0         0.4+01         50.0-1 x\n"
           "             6.             7.            11.            12.            13.\n"
           "            14.            15.            16.            17.    350000      97.5\n"
           "\n"),
      "");
  store({{"XY(S)", 1}});
  EXPECT_EQ(named("XY(S)", gettmin), 200);
  EXPECT_EQ(named("XY(S)", gettmax), 3500);
  EXPECT_EQ(named("XY(S)", getmmol), 0.028);
  EXPECT_EQ(named("XY(S)", getsigma), 3.5);
  EXPECT_EQ(named("XY(S)", geteps), 97.5);
  // The set that comes first in the file is for the upper range, and 1000 itself belongs to the
  // lower one.
  EXPECT_THAT(coefficients("XY(S)", 1000.001), ElementsAre(1, 2, 3, 4, 5, 6, 7));
  EXPECT_THAT(coefficients("XY(S)", 1000), ElementsAre(11, 12, 13, 14, 15, 16, 17));
}

TEST_F(SpeciesFile, KeepsTheWholeSpeciesAheadOfAFaultAndNamesItsLine) {
  const std::string one = "2\n" + entry("A");
  std::string too_many = "251\n";
  for (int k = 0; k < 251; ++k) too_many += entry(std::to_string(k));
  const struct {
    std::string content;
    size_t species;
    std::string message;
  } cases[] = {
      {"", 0, "line 1: the file ends early"},
      {entry("A"), 0, "line 1: an integer is expected"},
      {one + "B\n", 1, "line 7: the file ends early"},
      {one + "B\n            1.0\n            1.x\n\n" + entry("C"), 1,
       "line 8: a number is expected from column 1"},
      {one + "B\n            1.0            NaN\n\n\n", 1,
       "line 7: a number is expected from column 16"},
      {one + "B                       N  ?\n\n\n\n", 1,
       "line 6: a number is expected from column 27"},
      {too_many, 250, "line 1001: the table is full"},
  };
  for (const auto& [content, species, message] : cases) {
    EXPECT_EQ(load(content), "Brevan: Brevan.Dat, " + message + "\n");
    EXPECT_EQ(table_names().size(), species) << message;
  }
  EXPECT_EQ(stderr_of([] { named("none", readgasfile); }),
            "Brevan: none: the file cannot be read\n");
}

// A number that lost its end could still be read, with a wrong value: E-15 cut to E-1 is 14 powers
// of ten too large. A last number that stops short of its field is therefore refused, even with
// blanks behind it. In the line shifted by one column the first number still reads, as
// -9.23948645E+0, and the fault shows at the second, which starts with the stray 2 and a blank.
TEST_F(SpeciesFile, TakesADamagedNumberForAFaultAndWhatTheLayoutAllowsForData) {
  const std::string n2[] = {
      "N2        NASA TM-4513  N  2                G   200.000  6000.000  0.02801348",
      " 2.95257626E+00 1.39690057E-03-4.92631691E-07 7.86010367E-11-4.60755321E-15",
      "-9.23948645E+02 5.87189252E+00 3.53100528E+00-1.23660987E-04-5.02999437E-07",
      " 2.43530612E-09-1.40881235E-12-1.04697628E+03 2.96747468E+00   3.62100  97.53000"};
  /// "A", then N2 with one of its lines replaced.
  const auto with = [&](size_t line, const std::string& text) {
    std::string content = "2\n" + entry("A");
    for (size_t i = 0; i < std::size(n2); ++i) content += (i == line ? text : n2[i]) + "\n";
    return content;
  };
  const struct {
    size_t line;
    std::string text;
    std::string message;
  } damaged[] = {
      {0, n2[0].substr(0, 76), "line 6: the number from column 66 is cut by the end of the line"},
      {1, n2[1].substr(0, 74), "line 7: the number from column 61 is cut by the end of the line"},
      {3, n2[3].substr(0, 79) + "  ",
       "line 9: the number from column 71 is cut by the end of the line"},
      {2, " " + n2[2], "line 8: the number from column 16 has a blank inside"},
      {0, n2[0].substr(0, 45) + "  200 .000" + n2[0].substr(55),
       "line 6: the number from column 46 has a blank inside"},
  };
  for (const auto& [line, text, message] : damaged) {
    EXPECT_EQ(load(with(line, text)), "Brevan: Brevan.Dat, " + message + "\n");
    EXPECT_THAT(table_names(), ElementsAre("A       "));
  }

  // Allowed are blanks behind a full field, last fields that are absent or blank, and a number at
  // the left of its field if another follows on the line, since no cut can have left those blanks.
  const std::pair<size_t, std::string> sound[] = {
      {1, n2[1] + "  "},
      {3, n2[3].substr(0, 70)},
      {3, n2[3].substr(0, 60) + "    "},
      {3, n2[3].substr(0, 60) + "3.621       97.53000"}};
  for (const auto& [line, text] : sound) {
    EXPECT_EQ(load(with(line, text)), "") << text;
    EXPECT_THAT(table_names(), ElementsAre("A       ", "N2      "));
  }
}

// The stores name no water, yet both slots give its place in the table, counted from 1.
TEST_F(SpeciesFile, FillsBothWaterSlotsOnEveryStoreWhateverTheirOrder) {
  load("4\n" + entry("A") + entry("H2O(L)") + entry("B") + entry("H2O"));
  store({{"A", 0.5}, {"B", 0.5}});
  store({{"B", 1}});
  EXPECT_EQ(named("H2O", getstoredidx), 4);
  EXPECT_EQ(named("H2O(L)", getstoredidx), 2);

  // This table has no water, so the store must clear the 4 and 2 of the table before.
  load("2\n" + entry("A") + entry("B"));
  store({{"C", 1}});
  for (const char* name : {"H2O", "H2O(L)", "C"}) EXPECT_EQ(named(name, getstoredidx), no_species);
}

TEST_F(SpeciesFile, GivesAnErrorForWaterWithoutItsSpeciesAndForASpeciesWithoutMass) {
  load("2\n" + entry("H2O(IF)") + "A\n\n\n\n");
  EXPECT_EQ(water.prop("PT", 1, 200, "h").error, BREVAN_NO_STATE);
  EXPECT_EQ(Mixture({{"A", 1}}).prop("PT", 1, 200, "h").error, BREVAN_NO_STATE);

  // At 20 degrees H2O is enough; at -20 the condensed water follows the data of H2O(L), which this
  // table lacks.
  load("2\n" + entry("H2O(IF)") + entry("H2O"));
  EXPECT_EQ(water.prop("PT", 1, 20, "h").error, BREVAN_OK);
  EXPECT_EQ(water.prop("PT", 1, -20, "h").error, BREVAN_NO_STATE);
}

// The first look-up loads the table: dbread is false before it and true after it. A later readgas
// keeps that table although the folder has changed.
TEST_F(SpeciesTable, ComesOnceFromTheDataFileIfThereIsOne) {
  const ScratchFolder folder;
  folder.write("Brevan/Brevan.Dat", "1\n" + entry("A"));
  std::filesystem::copy(BUILT_DATA "/Brevan/Species.db", "Brevan");
  ::setenv("ORVALIS_DATA", folder.path().c_str(), 1);

  EXPECT_EQ(dbread(), ORVALIS_FALSE);
  EXPECT_EQ(named("A  ", iscomp), ORVALIS_TRUE);
  EXPECT_EQ(dbread(), ORVALIS_TRUE);
  use_project_data();
  readgas();
  EXPECT_THAT(table_names(), ElementsAre("A       "));
  for (const char* name : {"a", " A", ""}) EXPECT_EQ(named(name, iscomp), ORVALIS_FALSE);
}

// Each species is stored before it is asked, as the getters answer only for stored ones. 300 and
// 3000 lie on either side of 1000, so both sets are taken: 5 + 2 * 7 = 19 figures a species.
std::vector<double> table_figures() {
  std::vector<double> figures;
  for (const std::string& name : table_names()) {
    store({{name, 1}});
    for (auto get : {gettmin, gettmax, getmmol, geteps, getsigma}) {
      figures.push_back(named(name, get));
    }
    for (const double T : {300, 3000}) {
      for (const double a : coefficients(name, T)) figures.push_back(a);
    }
  }
  return figures;
}

TEST_F(SpeciesTable, IsTheSameFromTheDatabase) {
  ::setenv("ORVALIS_DATA", BUILT_DATA, 1);
  EXPECT_EQ(stderr_of(readgas), "");
  const auto names = table_names();
  const auto figures = table_figures();
  // Two empty tables would also compare equal below.
  EXPECT_EQ(names.size(), 34u);

  EXPECT_EQ(stderr_of([] { named(ORVALIS_PROJECT_DATA "/Brevan/Brevan.Dat", readgasfile); }), "");
  EXPECT_EQ(table_names(), names);
  EXPECT_EQ(table_figures(), figures);
}

TEST_F(SpeciesTable, StaysEmptyWithoutFileAndDatabaseAndSaysSoOnce) {
  ::setenv("ORVALIS_DATA", "/no/such/folder", 1);
  const auto request = [] { EXPECT_EQ(dry_air.info("M_mol").error, BREVAN_UNKNOWN_COMPONENT); };
  EXPECT_EQ(stderr_of(request),
            "Brevan: /no/such/folder/Brevan/Brevan.Dat: the file is missing and the species "
            "database has no data in its place; ORVALIS_DATA names the data folder\n");
  EXPECT_EQ(stderr_of(request), "");
}

using LookUp = WithSpecies;

// A stored index is the place in the table, 3 for AR, and not the place in the mixture, 2. N2 is
// in the table but not stored, so getidx finds it while its properties are undefined.
TEST_F(LookUp, FindsOnlyTheComponentsAndWater) {
  store({{"O2", 0.5}, {"AR", 0.5}});
  EXPECT_EQ(named("AR ", getstoredidx), 3);
  EXPECT_EQ(named("O2", getmmol), 0.0319988);
  EXPECT_EQ(named("H2O(L)", gettmax), 600);

  EXPECT_EQ(named("N2", getidx), 1);
  EXPECT_EQ(named("XE", getidx), no_species);
  EXPECT_EQ(named("N2", getstoredidx), no_species);
  EXPECT_EQ(named("N2", getmmol), undefined);
  EXPECT_EQ(named("N2", brevan::bv_basefuncs::cp_0, 300.0), undefined);
  EXPECT_THAT(coefficients("N2", 300), Each(undefined));
  EXPECT_EQ(of({{"XE", 1}}, brevan::bv_thermodyn::h_pt, 1e5, 300.0), undefined);
}

// 1500 asks for the upper range and 300 for the lower; a species with one range answers both from
// it.
TEST_F(LookUp, UsesASingleRangeAtEveryTemperature) {
  store({{"AR", 0.5}, {"SIO2(L)", 0.5}});
  EXPECT_EQ(coefficients("AR", 1500)[0], 2.5);
  EXPECT_EQ(coefficients("SIO2(L)", 300)[0], 10.3160657);
}

// The last three characters before any trailing blanks decide, and they must be capitals. The
// fixture loads no table, so the name alone is enough.
TEST_F(Phase, IsInTheEndOfTheName) {
  EXPECT_EQ(phase_of("AL2O3(L)"), 'L');
  for (const char* name : {"C(S)    ", "(S)"}) EXPECT_EQ(phase_of(name), 'S');
  for (const char* name : {"H2O(IF)", "N2", "C(s)", "S)", ""}) EXPECT_EQ(phase_of(name), 'G');
}

}  // namespace
}  // namespace test::gas

// The stand-ins from which libbrevan gets its species: fluidpath and the species database.
#include <gtest/gtest.h>

#include "common/scratch_folder.hpp"
#include "orvalis/brevan.h"

namespace {

constexpr std::string_view built_folder = BUILT_DATA "/Brevan/";

struct Fetched {
  int32_t count;
  int32_t status = -1;
  std::string lines = std::string(20, '#');
};

/// Into three lines of five characters, with five more behind them.
Fetched fetch(std::string_view folder, std::string_view file_name) {
  Fetched result{};
  const orvalis_array lines{result.lines.data(), 3, 1};
  result.count = sqlite_mp_getfluid_(folder.data(), file_name.data(), &lines, &result.status,
                                     folder.size(), file_name.size(), 5);
  return result;
}

TEST(Fluidpath, IsTheNamesFolderUnderTheDataFolder) {
  ::setenv("ORVALIS_DATA", "/opt/data", 1);
  std::string folder(24, '#');
  fluidpath_(folder.data(), 20, "Brevan  ", 8);
  EXPECT_EQ(folder, "/opt/data/Brevan/   ####");
  folder.assign(14, '#');
  fluidpath_(folder.data(), 12, "Brevan", 6);
  EXPECT_EQ(folder, "/opt/data/Br##");
}

TEST(SpeciesDatabase, DeliversAsManyLinesAsThereIsRoomFor) {
  const Fetched fetched = fetch(built_folder, "Brevan.Dat  ");
  EXPECT_EQ(fetched.count, 3);
  EXPECT_NE(fetched.status, 0);
  EXPECT_EQ(fetched.lines.substr(5), "N2    2.95#####");
}

TEST(SpeciesDatabase, DeliversNothingFromAMissingOrDamagedDatabaseOrForAnotherName) {
  const test::ScratchFolder folder;
  folder.write("damaged/Species.db", std::string(4096, 'x'));
  for (const Fetched& fetched :
       {fetch(folder.path(), "Brevan.Dat"), fetch("damaged/", "Brevan.Dat"),
        fetch(built_folder, "Other.Dat"), fetch(built_folder, "' OR ''='"),
        fetch("file:" + std::string(built_folder), "Brevan.Dat")}) {
    EXPECT_EQ(fetched.count, 0);
    EXPECT_EQ(fetched.status, 0);
  }
  EXPECT_FALSE(std::filesystem::exists("Species.db"));
}

}  // namespace

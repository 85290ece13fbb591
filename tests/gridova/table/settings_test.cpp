#include <filesystem>

#include "gridova/modules/gridova_table.hpp"
#include "gridova/modules/identity.hpp"
#include "gridova/table/fixture.hpp"

namespace test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using Settings = TableTest;

std::string set_co2() { return set_fluid("Velquor", "carbon_dioxide"); }
std::string set_methane() { return set_fluid("Velquor", "methane"); }

struct Info {
  std::array<support::FixedText<24>, 6> texts;  // model, fluid, type, method, search, properties
  std::array<double, 5> numbers;                // x_min, x_max, y_min, y_max, spacing
  int32_t zones;
  double molar_mass, t_critical, p_critical, t_lowest, t_highest;

  Info() {
    auto& t = texts;
    auto& n = numbers;
    gridova_mp_gdv_tableinfo_(t[0].data(), t[1].data(), t[2].data(), t[3].data(), t[4].data(),
                              t[5].data(), &n[0], &n[1], &n[2], &n[3], &n[4], &zones, 24, 24, 24,
                              24, 24, 24);
    gridova_mp_gdv_fluidinfo_(&molar_mass, &t_critical, &p_critical, &t_lowest, &t_highest);
  }
};

TEST_F(Settings, TheSecondOfFluidAndTableGenerates) {
  EXPECT_EQ(set_co2(), untouched);
  EXPECT_EQ(set_table({}), no_errors);

  EXPECT_EQ(set_table({}), untouched);
  EXPECT_EQ(set_fluid("Velquor  ", "carbon_dioxide  "), untouched) << "unchanged";
  EXPECT_EQ(set_methane(), no_errors);
  EXPECT_DOUBLE_EQ(Info().molar_mass, 0.016043);

  EXPECT_EQ(set_co2(), untouched);
  EXPECT_EQ(set_methane(), untouched);
  EXPECT_EQ(set_table({}), no_errors);
}

TEST_F(Settings, ThoseThatWaitLeaveTheTableAlone) {
  ASSERT_EQ(generate({}), no_errors);
  const auto before = answers();
  EXPECT_EQ(set_table({.type = "non-consistent-shepard", .method = "bilinear"}), untouched);
  EXPECT_EQ(answers(), before);
}

TEST_F(Settings, ThoseThatWaitSurviveALoadAndLeaveItsFileAlone) {
  ASSERT_EQ(generate({.file = "co2.gdv"}), no_errors);
  const std::string stored = content_of("co2.gdv");
  set_table({.file = "methane.gdv", .type = "non-consistent"});
  ASSERT_EQ(use_table("co2.gdv"), no_errors);
  ASSERT_EQ(set_methane(), no_errors);
  EXPECT_TRUE(content_of("co2.gdv") == stored);
  EXPECT_TRUE(std::filesystem::exists("methane.gdv"));
  EXPECT_EQ(Info().texts[2], "non-consistent");
}

TEST_F(Settings, TheOldFormDropsWaitingSettingsAndKnowsNoStoredTables) {
  const auto set_old = [](std::string_view model, std::string_view name) {
    return set_fluid(model, name, gridova_mp_gdv_setfluid_old_);
  };
  set_table({});
  EXPECT_EQ(set_old("Velquor", "methane"), no_errors);
  set_table({});
  EXPECT_EQ(set_old("Velquor", "methane"), untouched);
  EXPECT_EQ(set_old("Gridova", "file"), untouched) << "no table settings wait any more";
  EXPECT_EQ(set_table({}), "Orvalis: unknown model Gridova");
}

TEST_F(Settings, AreReportedAndComeBackFromTheFile) {
  const Info unset;
  EXPECT_THAT(unset.texts, testing::Each(std::string(24, ' '))) << "a host reads no NUL";
  EXPECT_EQ(unset.zones, 0);
  ErrorText error;
  gridova::gridova_table::tablesetup(error.fresh(untouched), ErrorText::length);
  EXPECT_THAT(error.text(), testing::AllOf(Not(no_errors), Not(HasSubstr(std::string(1, '\0')))));
  for (const HostCall& call : spy.calls)
    EXPECT_THAT(call.name, Not(HasSubstr(std::string(1, '\0'))));

  set_co2();
  const double x_min = 1, x_max = 2, y_min = 250, y_max = 400, spacing = 0.5;
  gridova_mp_gdv_settable_new_("co2.gdv", "vT", &x_min, &x_max, &y_min, &y_max, &spacing,
                               "consistent", "bicubic1", "kdtree", error.fresh(untouched), 7, 2, 10,
                               8, 6, ErrorText::length);
  ASSERT_EQ(error.text(), no_errors);
  EXPECT_THAT(prop("tq", "p", 249, 0).error.text(), HasSubstr("T < Tmin"));

  const auto expect_all = [] {
    const Info info;
    EXPECT_THAT(info.texts,
                ElementsAre("Velquor", "carbon_dioxide", "consistent", "bicubic1", "kdtree", "vT"));
    EXPECT_THAT(info.numbers, ElementsAre(1, 2, 250, 400, 0.5));
    EXPECT_EQ(info.zones, 1);
    EXPECT_THAT(info.t_critical, Near(304.21, 1e-14));
    EXPECT_THAT(info.p_critical, Near(73.8243e5, 1e-14));
    EXPECT_THAT(info.t_highest, Near(900, 1e-14));
  };
  expect_all();
  ASSERT_EQ(generate({.type = "non-consistent", .method = "bilinear"}, "methane"), no_errors);
  spy.calls.clear();
  EXPECT_EQ(set_fluid("Gridova", "co2.gdv"), no_errors);
  expect_all();
  EXPECT_EQ(set_fluid("Gridova", "co2.gdv"), no_errors) << "it loads again";
  EXPECT_TRUE(spy.calls.empty());
}

TEST_F(Settings, ALoadedTableNeverLendsItsNameToAnotherFluid) {
  ASSERT_EQ(generate({.file = "co2.gdv"}), no_errors);
  ASSERT_EQ(generate({}, "methane"), no_errors);

  ASSERT_EQ(set_fluid("Gridova", "co2.gdv"), no_errors);
  ASSERT_EQ(set_table({}), no_errors) << "for the host's last fluid";
  EXPECT_EQ(Info().texts[1], "methane");

  ASSERT_EQ(set_fluid("Gridova", "co2.gdv"), no_errors);
  set_fluid("Velquor-smooth", "carbon_dioxide");
  ASSERT_EQ(set_table({}), no_errors);
  EXPECT_DOUBLE_EQ(Info().molar_mass, 0.04401);
}

TEST_F(Settings, TheSameCallTriesAgainAfterAFailure) {
  set_table({.file = "co2.gdv", .mesh = "late"});
  EXPECT_THAT(set_co2(), HasSubstr("late"));
  EXPECT_THAT(set_co2(), HasSubstr("late"));
  std::filesystem::copy(GRIDOVA_DEFAULT_MESH, "late");
  EXPECT_EQ(set_co2(), no_errors);
  EXPECT_EQ(set_co2(), untouched);

  set_methane();
  EXPECT_THAT(set_table({.method = "quintic"}), HasSubstr("quintic"));
  EXPECT_EQ(set_methane(), untouched);
  EXPECT_EQ(set_table({}), no_errors);

  const std::string missing = "Gridova: look-up table file not present: later.gdv";
  EXPECT_EQ(set_fluid("Gridova", "later.gdv"), missing);
  EXPECT_EQ(set_fluid("Gridova", "later.gdv"), missing);
  std::filesystem::copy("co2.gdv", "later.gdv");
  EXPECT_EQ(set_fluid("Gridova", "later.gdv"), no_errors);
}

// The fluid still waits after table settings failed on it, so that they can be given again.
TEST_F(Settings, TableSettingsThatFailedAreTriedAgain) {
  const auto exists = [](const char* file) { return std::filesystem::exists(file); };
  set_co2();
  const std::string misspelt = " Gridova: Table type \"consistant\" not supported....";
  EXPECT_EQ(set_table({.file = "co2.gdv", .type = "consistant"}), misspelt);
  EXPECT_EQ(set_table({.file = "co2.gdv", .type = "consistant"}), misspelt);
  const std::string method = " Gridova: Interpolation method not supported bicubic";
  EXPECT_EQ(set_table({.file = "co2.gdv", .method = "bicubic"}), method);
  EXPECT_EQ(set_table({.file = "co2.gdv", .method = "bicubic"}), method);
  EXPECT_FALSE(exists("co2.gdv"));
  EXPECT_EQ(set_table({.file = "co2.gdv", .method = "bicubic1"}), no_errors);
  EXPECT_TRUE(exists("co2.gdv"));

  set_methane();
  EXPECT_THAT(set_table({.file = "ch4.gdv", .mesh = "late"}), HasSubstr("late"));
  EXPECT_THAT(set_table({.file = "ch4.gdv", .mesh = "late"}), HasSubstr("late"));
  std::filesystem::copy(GRIDOVA_DEFAULT_MESH, "late");
  EXPECT_EQ(set_table({.file = "ch4.gdv", .mesh = "late"}), no_errors);
  EXPECT_TRUE(exists("ch4.gdv"));
  EXPECT_DOUBLE_EQ(Info().molar_mass, 0.016043);
  EXPECT_EQ(set_table({}), untouched) << "a fluid counts once";
}

// Whichever of the two came second and failed, corrected table settings generate.
TEST_F(Settings, CorrectedTableSettingsGenerateAfterAFailure) {
  const std::string refused = " Gridova: Interpolation method not supported bicubic";
  const TableSettings wrong{.file = "co2.gdv", .method = "bicubic"};
  const TableSettings right{.file = "co2.gdv", .method = "bicubic1"};
  enum Step { fluid, wrong_table, right_table };
  const std::vector<std::vector<Step>> orders = {
      {wrong_table, fluid, right_table},
      {fluid, wrong_table, right_table},
      {wrong_table, fluid, fluid, right_table},
      {wrong_table, fluid, wrong_table, right_table},
  };
  for (const auto& order : orders) {
    SCOPED_TRACE(::testing::PrintToString(order));
    gridova::forget_all();
    std::filesystem::remove("co2.gdv");
    std::string last;
    for (std::size_t i = 0; i < order.size(); ++i) {
      const Step step = order[i];
      last = step == fluid ? set_co2() : set_table(step == wrong_table ? wrong : right);
      if (step != right_table) {
        EXPECT_EQ(last, i == 0 ? untouched : refused) << "at step " << i;
      }
    }
    EXPECT_EQ(last, no_errors);
    EXPECT_TRUE(std::filesystem::exists("co2.gdv"));
    EXPECT_EQ(set_co2(), untouched) << "the fluid counts once";
  }
}

TEST_F(Settings, ACountOutOfRangeStoresNothing) {
  set_co2();
  for (const int32_t count : {-1, 21}) {
    ErrorText error;
    gridova_mp_gdv_setfluid_("Other", &count, nullptr, nullptr, error.fresh(), 5, 8,
                             ErrorText::length);
    EXPECT_THAT(error.text(), HasSubstr("0 to 20"));
  }
  EXPECT_EQ(Info().texts[0], "Velquor");

  set_table({.type = "non-consistent"});
  ErrorText error;
  gridova::gridova_table::tablesetup(error.fresh(untouched), ErrorText::length);
  EXPECT_EQ(error.text(), no_errors);
}

TEST_F(Settings, AnArgumentLeftOutIsNeitherReadNorWritten) {
  set_co2();
  const int32_t one = 1;
  for (const int32_t* count : {static_cast<const int32_t*>(nullptr), &one}) {
    ErrorText error;
    gridova_mp_gdv_setfluid_("Other", count, nullptr, nullptr, error.fresh(), 5, 8,
                             ErrorText::length);
    EXPECT_EQ(error.text(), "Gridova: an argument is missing...");
  }
  ErrorText error;
  const double x = 1;
  gridova_mp_gdv_settable_new_("t.gdv", "", &x, &x, nullptr, &x, &x, "consistent", "bicubic1",
                               "kdtree", error.fresh(), 5, 0, 10, 8, 6, ErrorText::length);
  EXPECT_EQ(error.text(), "Gridova: an argument is missing...");
  EXPECT_EQ(Info().texts[0], "Velquor");

  gridova_mp_gdv_tableinfo_(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                            nullptr, nullptr, nullptr, nullptr, 24, 24, 24, 24, 24, 24);
  gridova_mp_gdv_fluidinfo_(nullptr, nullptr, nullptr, nullptr, nullptr);
  gridova_mp_gdv_usetable_(nullptr, nullptr, 8, 80);
}

TEST(Identity, GreetingVersionAndLowerCase) {
  EXPECT_EQ(stdout_of(gridova_mp_gridova_sub_), " ****** Hello from the Gridova     ******\n");
  int32_t version[4];
  gridova_mp_gdv_getversion_(version);
  EXPECT_THAT(version, ElementsAre(2, 3, 4, 10));

  const std::string text = "@AZ[ PT_" + std::string(30, 'X');
  support::FixedText<34> lowered;
  gridova::lower_case(lowered.data(), lowered.size(), text.data(), text.size());
  EXPECT_EQ(lowered, "@az[ pt_" + std::string(24, 'x'));
}

}  // namespace
}  // namespace test

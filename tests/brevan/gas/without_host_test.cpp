// libbrevan in a process that provides neither fluidpath nor an IF97 module.
#include <dlfcn.h>
#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>

#include <cstdio>
#include <cstdlib>

#include "brevan/gas/mixtures.hpp"
#include "brevan/gas/modules/modules.hpp"
#include "common/output.hpp"
#include "support/text.hpp"

namespace test::gas {
namespace {

const std::string no_module = "Error in Orvalis: the host has no IF97 module.";

/// A load of the species table or of the IF97 module lasts as long as the process, so a test of
/// one runs in a copy of this process, which ends with it. Its standard error holds what the
/// library writes there and the checks that failed.
template <class Checks>
void in_a_process_of_its_own(Checks checks, const std::string& library_lines = "") {
  EXPECT_EXIT(
      {
        testing::TestPartResultArray failures;
        {
          const testing::ScopedFakeTestPartResultReporter reporter(&failures);
          checks();
        }
        for (int i = 0; i < failures.size(); ++i) {
          const testing::TestPartResult& failure = failures.GetTestPartResult(i);
          std::fprintf(stderr, "%s:%d: %s\n", failure.file_name(), failure.line_number(),
                       failure.message());
        }
        std::exit(0);
      },
      testing::ExitedWithCode(0), testing::Eq(library_lines));
}

TEST(WithoutHost, TheTableIsEmpty) {
  in_a_process_of_its_own([] { EXPECT_EQ(dry_air.info("M_mol").error, BREVAN_UNKNOWN_COMPONENT); },
                          "Brevan: Brevan.Dat: the host has no fluidpath_\n");
}

TEST(WithoutHost, TheSpeciesDatabaseLibraryIsLoaded) {
  EXPECT_NE(::dlsym(RTLD_DEFAULT, "sqlite_mp_getfluid_"), nullptr);
}

TEST(WithoutHost, TheAdapterGivesAMessage) {
  const double p = 1, t = 25;
  support::FixedText<80> message;
  EXPECT_EQ(if97_ov_mp_if97_prop_("pt", &p, &t, "h", message.data(), 2, 1, message.size()),
            ORVALIS_UNDEFINED);
  EXPECT_EQ(message.trimmed(), no_module);

  int32_t version[4] = {7, 7, 7, 7};
  EXPECT_EQ(stderr_of([&] { if97_ov_mp_if97_getversion_(version); }), no_module + "\n");
  EXPECT_THAT(version, testing::Each(0));
  EXPECT_EQ(stderr_of(if97_ov_mp_if97_ov_sub_), no_module + "\n");
}

TEST(WithoutHost, WaterFailsUntilTheModuleIsLoadedAndIsRightAfterwards) {
  in_a_process_of_its_own(
      [] {
        const std::string_view path = DATA_FILE;
        brevan::bv_fluiddata::readgasfile(path.data(), path.size());
        brevan::bv_fluiddata::setdbread();
        EXPECT_EQ(dry_air.prop("PT", 1, 25, "h").error, BREVAN_OK);
        EXPECT_EQ(water.prop("PT", 1, 25, "h").error, BREVAN_NO_STATE);

        EXPECT_EQ(water.prop("PT", 1, 30, "h").error, BREVAN_NO_STATE);

        ASSERT_NE(::dlopen(IF97_MODULE, RTLD_NOW | RTLD_GLOBAL), nullptr);
        EXPECT_NEAR(water.at(1, 25, "h"), -15866, 2);
      },
      // The water's failures say why, once.
      no_module + "\n");
}

}  // namespace
}  // namespace test::gas

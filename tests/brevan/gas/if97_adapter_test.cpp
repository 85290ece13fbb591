// The IF97 adapter on the stand-in module, through the public header.
#include "brevan/gas/steps.hpp"
#include "common/output.hpp"
#include "support/text.hpp"

namespace test::gas {
namespace {

using testing::Each;
using testing::ElementsAre;

class If97Adapter : public FreshLibrary {
 protected:
  double prop(const char* inputspec, double first, double second, std::string_view outputspec) {
    return if97_ov_mp_if97_prop_(inputspec, &first, &second, outputspec.data(), message.data(), 2,
                                 outputspec.size(), message.size());
  }

  double info(std::string_view name) {
    return if97_ov_mp_if97_getinfo_(name.data(), message.data(), name.size(), message.size());
  }

  support::FixedText<80> message;
};

TEST_F(If97Adapter, AnswersOnePropertyOrAMessage) {
  EXPECT_THAT(prop("pt", 30, 26.85, "h       "), close_to(115.331273, 1e-8));
  EXPECT_THAT(prop("dt", 500, 376.85, "c"), close_to(502.005554, 1e-8));
  EXPECT_THAT(prop("pd", 10, 2, "d"), close_to(2));
  EXPECT_EQ(message.trimmed(), ORVALIS_NO_ERRORS);
  EXPECT_EQ(prop("pt", 1200, 25, "h"), undefined);
  EXPECT_NE(message.trimmed(), ORVALIS_NO_ERRORS);
}

TEST_F(If97Adapter, FillsTheCallersArrayAndNoMore) {
  const double p = 10, q = 0.25;
  const auto props = [&](std::string_view list, ptrdiff_t extent, ptrdiff_t stride) {
    std::array<double, 4> values = {7, 7, 7, 7};
    const orvalis_array out{values.data(), extent, stride};
    if97_ov_mp_if97_props_("pq", &p, &q, list.data(), &out, message.data(), 2, list.size(),
                           message.size());
    return values;
  };
  EXPECT_THAT(props("x,p", 3, 1), ElementsAre(q, p, undefined, 7));
  EXPECT_THAT(props("x,p,t,h", 2, 2), ElementsAre(q, 7, p, 7));
}

TEST_F(If97Adapter, AnswersAllProperties) {
  const double p = 10, t = 300;
  std::array<double, 11> o;
  std::array<double, BREVAN_IF97_COMPONENTS> x, y;
  if97_ov_mp_if97_allprops_("pt", &p, &t, &o[0], &o[1], &o[2], &o[3], &o[4], &o[5], &o[6], &o[7],
                            x.data(), y.data(), &o[8], &o[9], &o[10], message.data(), 2,
                            message.size());
  size_t i = 0;
  for (const char* name : {"p", "t", "v", "d", "h", "s", "u", "q", "cv", "eta", "lambda"}) {
    EXPECT_EQ(o[i++], prop("pt", p, t, name)) << name;
  }
  EXPECT_EQ(x[0], 0);
  EXPECT_EQ(y[0], 1);
  for (const auto& phase : {x, y}) {
    EXPECT_THAT(std::vector(phase.begin() + 1, phase.end()), Each(undefined));
  }
}

TEST_F(If97Adapter, TellsOfAMissingArgumentAndUsesNoNullPointer) {
  const std::string missing = "Error in Orvalis: an argument is missing.";
  const double p = 10, t = 300;
  EXPECT_EQ(if97_ov_mp_if97_prop_("pt", &p, nullptr, "h", message.data(), 2, 1, message.size()),
            undefined);
  EXPECT_EQ(message.trimmed(), missing);
  EXPECT_EQ(if97_ov_mp_if97_getinfo_(nullptr, message.data(), 5, message.size()), 0);
  EXPECT_EQ(message.trimmed(), missing);

  std::array<double, 2> values;
  const orvalis_array out{values.data(), 2, 1}, no_data{nullptr, 2, 1};
  for (const auto& [outputspec, array] :
       {std::pair{"h", &no_data}, {"h", nullptr}, {nullptr, &out}}) {
    values = {7, 7};
    message = "";
    if97_ov_mp_if97_props_("pt", &p, &t, outputspec, array, message.data(), 2, 1, message.size());
    EXPECT_EQ(message.trimmed(), missing);
    EXPECT_THAT(values, Each(array == &out ? undefined : 7));
  }

  std::array<double, 11> o;
  std::array<double, BREVAN_IF97_COMPONENTS> y;
  o.fill(7);
  y.fill(7);
  if97_ov_mp_if97_allprops_("pt", &p, &t, &o[0], &o[1], &o[2], &o[3], &o[4], &o[5], &o[6], &o[7],
                            nullptr, y.data(), &o[8], &o[9], &o[10], message.data(), 2,
                            message.size());
  EXPECT_EQ(message.trimmed(), missing);
  EXPECT_THAT(o, Each(undefined));
  EXPECT_THAT(y, Each(undefined));

  EXPECT_EQ(if97_ov_mp_if97_prop_("pt", &p, &t, "h", nullptr, 2, 1, 80), undefined);
  int32_t count = -1;
  const orvalis_array fractions{values.data(), 2, 1};
  if97_ov_mp_if97_getfluid_(&count, nullptr, &fractions, 4);
  EXPECT_EQ(count, -1);
}

TEST_F(If97Adapter, DescribesItsFluid) {
  int32_t count = 0;
  std::string names(14, '#');
  double fractions[] = {7, 7, 7};
  const orvalis_array name_array{names.data(), 3, 1}, fraction_array{fractions, 2, 1};
  if97_ov_mp_if97_getfluid_(&count, &name_array, &fraction_array, 4);
  EXPECT_EQ(count, 1);
  EXPECT_EQ(names, "H2O ?   ?   ##");
  EXPECT_THAT(fractions, ElementsAre(1, 0, 7));

  EXPECT_EQ(info("T_crit  "), 373.946);
  EXPECT_EQ(message.trimmed(), ORVALIS_NO_ERRORS);
  EXPECT_EQ(info("Tcrit  "), 0);
  EXPECT_EQ(message.trimmed(), "Error in Orvalis: for IF97 no info available for Tcrit.");
}

TEST_F(If97Adapter, PassesOnGreetingAndVersion) {
  EXPECT_EQ(stdout_of(if97_ov_mp_if97_ov_sub_), " ****** Hello from the IF97        ******\n");
  int32_t version[4] = {};
  if97_ov_mp_if97_getversion_(version);
  EXPECT_THAT(version, ElementsAre(1, 0, 0, 0));
}

}  // namespace
}  // namespace test::gas

// Module brevan, through the public header.
#include <functional>

#include "brevan/gas/steps.hpp"
#include "common/allocations.hpp"
#include "common/output.hpp"

namespace test::gas {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::FieldsAre;

using Requests = WithSpecies;
using Library = FreshLibrary;

// FreshLibrary is the fixture here and not WithSpecies, so neither call relies on species stored
// beforehand.
TEST_F(Library, GreetsAndTellsItsVersion) {
  EXPECT_EQ(stdout_of(brevan_mp_brevan_sub_), " ****** Hello from the Brevan      ******\n");
  int32_t version[4] = {};
  brevan_mp_bv_getversion_(version);
  EXPECT_THAT(version, ElementsAre(3, 0, 1, 24));
}

TEST_F(Library, ListsItsSpeciesAsTheFirstCall) {
  int32_t count = 0;
  // Room for the largest number of names at nine characters each, plus one '#' at the end that
  // shows whether anything is written past the buffer.
  std::string names(BREVAN_MAX_SPECIES * 9 + 1, '#');
  brevan_mp_bv_compset_(&count, names.data(), 9);
  EXPECT_EQ(count, 34);
  EXPECT_EQ(names.substr(0, 18), "N2       O2       ");
  // The last field is one that no species fills: eight zero characters as stored, then a blank
  // that pads it to the nine asked for. The '#' behind it is untouched.
  EXPECT_EQ(names.substr(249 * 9), std::string(8, '\0') + " #");
}

TEST_F(Requests, GiveTheReferenceValuesOfAir) {
  // 1.01325 bar and 26.85 degrees Celsius are 101325 Pa and 300 K. The last argument is the
  // tolerance, wider for the transport properties at 2 and 4 percent.
  EXPECT_THAT(dry_air.at(1.01325, 26.85, "d"), close_to(1.177, 0.001));
  EXPECT_THAT(dry_air.at(1.01325, 26.85, "cv"), close_to(0.718, 0.001));
  EXPECT_THAT(dry_air.at(1.01325, 26.85, "eta"), close_to(18.5e-6, 0.02));
  EXPECT_THAT(dry_air.at(1.01325, 26.85, "lambda"), close_to(0.0263, 0.04));
}

TEST_F(Requests, GiveSixteenOutputsInTheUnitsOfTheInterface) {
  using namespace brevan::bv_thermodyn;
  using namespace brevan::bv_derivative;
  using namespace brevan::bv_transport;
  // The same state in the units of the inner steps, Pa and K; the requests below give it as 2 bar
  // and 26.85 degrees Celsius.
  const double P = 2e5, T = 300;
  const auto si = [&](auto property) { return of(humid_air, property, P, T); };
  // In the order of outputspecs. Energies and entropies are divided by 1000 to give kJ, while the
  // derivatives of the pressure stay in Pa; only P itself is in bar. The lone 0 is the second
  // derivative of P by T.
  const double expected[] = {2,
                             26.85,
                             si(v_pt),
                             1 / si(v_pt),
                             si(h_pt) / 1000,
                             si(s_pt) / 1000,
                             si(u_pt) / 1000,
                             si(cv_pt) / 1000,
                             P / T,
                             si(dp_dv),
                             0,
                             si(d2p_dv2),
                             si(d2p_dtdv),
                             of(humid_air, dcv_dt, T),
                             of(humid_air, eta_t, T),
                             si(lambda_pt)};
  // Temperature first here and pressure first in the single requests below, so both orders have to
  // lead to the same state.
  const Answers all = humid_air.allprops("TP", 26.85, 2);
  EXPECT_EQ(all.error, BREVAN_OK);
  for (size_t i = 0; i < std::size(expected); ++i) {
    EXPECT_THAT(all.values[i], close_to(expected[i])) << outputspecs[i];
    // Blanks after either specification are ignored. The values are compared exactly, so a single
    // request and the request for everything must compute them in the same way.
    EXPECT_THAT(humid_air.prop("PT  ", 2, 26.85, std::string(outputspecs[i]) + "  "),
                FieldsAre(all.values[i], BREVAN_OK));
  }
}

TEST_F(Requests, GiveInformation) {
  EXPECT_THAT(dry_air.info("M_mol"), FieldsAre(close_to(0.028965, 1e-4), BREVAN_OK));
  // The limits come back in degrees Celsius: 300 K is 26.85 and 5000 K is 4726.85. The blank after
  // the name is ignored.
  EXPECT_THAT(flue_gas.info("T_min "), FieldsAre(close_to(26.85), BREVAN_OK));
  EXPECT_THAT(flue_gas.info("T_max"), FieldsAre(close_to(4726.85), BREVAN_OK));
  EXPECT_THAT(flue_gas.info("Tmin"), FieldsAre(undefined, BREVAN_UNKNOWN_INFORMATION));
}

// A composition with less than nothing of a component, or with nothing at all, is no mixture:
// every request refuses it, whatever it asks for.
TEST_F(Requests, RefuseACompositionThatIsNoMixture) {
  // The fifth mixture adds up to 1 although one fraction is negative, so a check of the total
  // alone would let it pass. The last one has no components at all.
  const Mixture no_mixtures[] = {{{"N2", NAN}},
                                 {{"N2", INFINITY}},
                                 {{"N2", -1}},
                                 {{"N2", -INFINITY}},
                                 {{"N2", 1.2}, {"O2", -0.2}},
                                 {{"N2", 0}},
                                 {{"N2", 0}, {"O2", 0}},
                                 {}};
  for (const Mixture& mixture : no_mixtures) {
    const std::string which = ::testing::PrintToString(mixture.x);
    // Even the temperature limits are refused, though they could be found from the names without
    // the fractions.
    for (const char* information : {"M_mol", "T_min", "T_max"}) {
      EXPECT_THAT(mixture.info(information), FieldsAre(undefined, BREVAN_NO_STATE)) << which;
    }
    // P and T are among the outputs on purpose: they would merely repeat the input, and must still
    // be refused.
    for (const char* output : {"P", "T", "v", "d", "h", "s", "cv", "eta", "lambda"}) {
      EXPECT_THAT(mixture.prop("PT", 1, 25, output), FieldsAre(undefined, BREVAN_NO_STATE))
          << which << ' ' << output;
    }
    const auto all = mixture.allprops("PT", 1, 25);
    EXPECT_EQ(all.error, BREVAN_NO_STATE) << which;
    EXPECT_THAT(all.values, Each(undefined)) << which;
  }
  // A component that is absent is still a component of a mixture.
  EXPECT_EQ(Mixture({{"N2", 1}, {"O2", 0}}).prop("PT", 1, 25, "d").error, BREVAN_OK);
}

TEST_F(Requests, RefuseUnknownComponentsAndTooMany) {
  Mixture crowd;
  // 250 fields of 0.004 add up to 1. Repeated names are allowed, and the largest count has to work
  // and give the conductivity of pure N2.
  for (int i = 0; i < BREVAN_MAX_SPECIES; ++i) crowd.add("N2", 0.004);
  EXPECT_THAT(crowd.at(1, 25, "lambda"), close_to(Mixture({{"N2", 1}}).at(1, 25, "lambda")));
  // One component too many is refused even though its fraction is 0, because the count alone
  // decides.
  crowd.add("N2", 0);

  // The other two fail by their names: upper and lower case differ, and a ninth character is not
  // cut off to make a name fit.
  for (const Mixture& mixture : {crowd, {{"O2", 0.5}, {"n2", 0.5}}, {{"AL2O3(S)x", 1}}}) {
    EXPECT_THAT(mixture.prop("PT", 1, 25, "h"), FieldsAre(undefined, BREVAN_UNKNOWN_COMPONENT));
    EXPECT_THAT(mixture.allprops("PT", 1, 25),
                FieldsAre(Each(undefined), BREVAN_UNKNOWN_COMPONENT));
    EXPECT_THAT(mixture.info("M_mol"), FieldsAre(undefined, BREVAN_UNKNOWN_COMPONENT));
  }
  // The refused mixtures, one of which begins with O2, have not displaced the species stored
  // before them.
  EXPECT_EQ(named("N2", brevan::bv_fluiddata::getstoredidx), 1);
}

TEST_F(Requests, RefuseUnknownOutputs) {
  // Output names are case-sensitive, and a leading blank is not skipped as trailing ones are.
  for (const char* outputspec : {"p", "Cv", " P", ""}) {
    // The input pair "xy" is unknown as well, yet the code is that of the output, so the output is
    // checked first.
    EXPECT_THAT(dry_air.prop("xy", 1, 25, outputspec),
                FieldsAre(undefined, BREVAN_UNKNOWN_OUTPUTSPEC));
  }
}

/// A sound request of all properties of dry air at 1 bar and 25 °C, whose pointers a test may null.
struct AllPropsCall {
  AllPropsCall() {
    // 7 marks what the library has not touched; it is neither the undefined value nor a result
    // expected here.
    values.fill(7);
    for (size_t i = 0; i < outputs.size(); ++i) outputs[i] = &values[i];
  }
  // The pointers aim at members of the same object. A copy's pointers would still aim at the
  // original.
  AllPropsCall(const AllPropsCall&) = delete;

  void run() const {
    const auto& o = outputs;
    brevan_mp_bv_allprops_(inputspec, first, second, n, names, x, o[0], o[1], o[2], o[3], o[4],
                           o[5], o[6], o[7], o[8], o[9], o[10], o[11], o[12], o[13], o[14], o[15],
                           error, 2, Mixture::name_length);
  }

  double P = 1, T = 25;
  std::array<double, std::size(outputspecs)> values;
  // Starts at the same mark as the values, so that a code which was not written can be told from
  // one that was.
  int32_t code = 7;
  const char* inputspec = "PT";
  const double* first = &P;
  const double* second = &T;
  const int32_t* n = &dry_air.n;
  const char* names = dry_air.names.data();
  const double* x = dry_air.x.data();
  std::array<double*, std::size(outputspecs)> outputs;
  int32_t* error = &code;
};

TEST_F(Requests, FailWithTheCodeOfAMissingArgumentAndUseNoNullPointer) {
  using Damage = std::function<void(AllPropsCall&)>;
  // What is damaged, and the code that must follow. The first case changes nothing and proves the
  // call itself sound; in the last the code stays 7, because the library has nowhere to write it.
  std::vector<std::pair<Damage, int32_t>> cases = {
      {[](AllPropsCall&) {}, BREVAN_OK},
      {[](AllPropsCall& call) { call.n = nullptr; }, BREVAN_UNKNOWN_COMPONENT},
      {[](AllPropsCall& call) { call.names = nullptr; }, BREVAN_UNKNOWN_COMPONENT},
      {[](AllPropsCall& call) { call.x = nullptr; }, BREVAN_UNKNOWN_COMPONENT},
      {[](AllPropsCall& call) { call.inputspec = nullptr; }, BREVAN_UNKNOWN_INPUTSPEC},
      {[](AllPropsCall& call) { call.first = nullptr; }, BREVAN_UNKNOWN_INPUTSPEC},
      {[](AllPropsCall& call) { call.second = nullptr; }, BREVAN_UNKNOWN_INPUTSPEC},
      {[](AllPropsCall& call) { call.error = nullptr; }, 7},
  };
  // One missing output fails the whole request, whichever of the sixteen it is.
  for (size_t i = 0; i < std::size(outputspecs); ++i) {
    cases.push_back(
        {[i](AllPropsCall& call) { call.outputs[i] = nullptr; }, BREVAN_UNKNOWN_OUTPUTSPEC});
  }
  for (const auto& [damage, code] : cases) {
    // A new call for every case, so that no damage carries over to the next.
    AllPropsCall call;
    damage(call);
    call.run();
    EXPECT_EQ(call.code, code);
    for (size_t i = 0; i < std::size(outputspecs); ++i) {
      // Without an error pointer nothing at all is written, so no caller can take a value for good
      // without having seen a code. With one, a failed request sets the outputs that it can reach
      // to undefined and skips the null one.
      if (!call.outputs[i] || !call.error) {
        EXPECT_EQ(call.values[i], 7) << outputspecs[i];
      } else if (code != BREVAN_OK) {
        EXPECT_EQ(call.values[i], undefined) << outputspecs[i];
      }
    }
  }

  const double P = 1, T = 25;
  int32_t error = -1;
  const auto prop = [&](const char* outputspec, const double* x) {
    return brevan_mp_bv_prop_("PT", &P, &T, &dry_air.n, dry_air.names.data(), x, outputspec, &error,
                              2, Mixture::name_length, 1);
  };
  EXPECT_EQ(prop(nullptr, dry_air.x.data()), undefined);
  EXPECT_EQ(error, BREVAN_UNKNOWN_OUTPUTSPEC);
  EXPECT_EQ(prop("T", nullptr), undefined);
  EXPECT_EQ(error, BREVAN_UNKNOWN_COMPONENT);
  // Everything but the error pointer is sound, and the result is still undefined.
  EXPECT_EQ(brevan_mp_bv_prop_("PT", &P, &T, &dry_air.n, dry_air.names.data(), dry_air.x.data(),
                               "T", nullptr, 2, Mixture::name_length, 1),
            undefined);
  EXPECT_EQ(brevan_mp_bv_info_(&dry_air.n, dry_air.names.data(), dry_air.x.data(), nullptr, &error,
                               Mixture::name_length, 5),
            undefined);
  EXPECT_EQ(error, BREVAN_UNKNOWN_INFORMATION);

  // With a count of 0 the null names and fractions are not missing arguments. The complaint is
  // therefore about the empty composition and not about an unknown component.
  const int32_t none = 0;
  EXPECT_EQ(brevan_mp_bv_prop_("PT", &P, &T, &none, nullptr, nullptr, "T", &error, 2, 8, 1),
            undefined);
  EXPECT_EQ(error, BREVAN_NO_STATE);

  int32_t count = -1;
  brevan_mp_bv_compset_(&count, nullptr, 8);
  // Without a buffer for the names the count is not written either.
  EXPECT_EQ(count, -1);
}

TEST_F(Requests, ReportEveryStateThatTheyDoNotHaveEveryTime) {
  // Needs a name of its own because the table below holds references, and a temporary would be
  // gone before the loop runs.
  const Mixture no_number{{"N2", NAN}};
  // A row without a code expects BREVAN_NO_STATE. The rows go from bad pairs, through values that
  // no state can have, such as -300 degrees Celsius, to states of water that are refused.
  const struct {
    const Mixture& mixture;
    std::string_view inputspec;
    double first, second;
    int32_t error = BREVAN_NO_STATE;
  } cases[] = {
      {dry_air, "xy", 1, 25, BREVAN_UNKNOWN_INPUTSPEC},
      {dry_air, "P", 1, 25, BREVAN_UNKNOWN_INPUTSPEC},
      {dry_air, "vP", 1, 1, BREVAN_UNKNOWN_INPUTSPEC},
      {dry_air, "Th", 25, 0, BREVAN_PRESSURE_NOT_FIXED},
      {dry_air, "Ph", 1, NAN},
      {dry_air, "Ph", 1, 1e5},
      {dry_air, "PT", 0, 25},
      {dry_air, "PT", 1, -300},
      {dry_air, "PT", INFINITY, 25},
      {dry_air, "Tv", 25, -1},
      {dry_air, "Pd", 1, 0},
      {sooty_gas, "Tv", 25, 1e-5},  // less than the soot takes up
      {no_number, "PT", 1, 25},
      {water, "PT", 1200, 25},
      {water, "Ph", 1, -14500},  // boiling
      {water, "Ps", 1, 7},
      {water, "Pv", 1, 0.5},
  };
  for (const auto& [mixture, inputspec, first, second, error] : cases) {
    SCOPED_TRACE(testing::Message() << inputspec << ' ' << first << ' ' << second);
    // The same failing state is asked for twice in a row. The second request must report the error
    // again and not take the first attempt for a state already found.
    EXPECT_EQ(mixture.prop(inputspec, first, second, "T").error, error);
    EXPECT_EQ(mixture.allprops(inputspec, first, second).error, error);
  }
}

TEST_F(Requests, ReportAnOutputThatFailsAtASoundState) {
  // The state itself is sound, as the enthalpy below shows; the conductivity alone fails there.
  // The request for all properties has a single code and therefore fails as a whole.
  EXPECT_EQ(humid_air.prop("PT", 1200, 500, "lambda").error, BREVAN_NO_STATE);
  EXPECT_EQ(humid_air.prop("PT", 1200, 500, "h").error, BREVAN_OK);
  EXPECT_EQ(humid_air.allprops("PT", 1200, 500).error, BREVAN_NO_STATE);
}

TEST_F(Requests, NeverReuseTheStateOfOtherInputsOrAnotherMixture) {
  // rich has the species of lean in other fractions, and other has the fractions of lean with
  // another species. A comparison that looked at just the names or just the fractions would miss
  // one of them.
  const Mixture lean{{"N2", 0.9}, {"H2", 0.1}}, rich{{"N2", 0.1}, {"H2", 0.9}};
  const Mixture other{{"N2", 0.9}, {"HE", 0.1}};
  for (const Mixture& next : {rich, other}) {
    lean.prop("Ph", 1, 500, "T");
    // Changes the mixture without asking for a state. If the state of lean survived this, the next
    // request, with the same pair and values, would return it.
    next.info("M_mol");
    EXPECT_NEAR(next.prop("Ph", 1, 500, "h").value, 500, 1e-4);
  }
  // The same numbers as before under another pair: the pair, too, has to be part of the
  // comparison.
  EXPECT_NEAR(other.prop("Pu", 1, 500, "u").value, 500, 1e-4);
  // A longer specification must not match the pair of the previous request by its first two
  // letters.
  EXPECT_EQ(other.prop("Pux", 1, 500, "u").error, BREVAN_UNKNOWN_INPUTSPEC);

  store(lean);  // behind the back of the requests
  // The last request was for another mixture, and the stored species were changed since. The mass
  // must be that of lean: 0.9 * 28.013 + 0.1 * 2.016 = 25.41 g/mol.
  EXPECT_THAT(lean.info("M_mol").value, close_to(0.9 * 0.02801348 + 0.1 * 0.00201588));
}

TEST_F(Requests, AllocateNothing) {
  // The mixtures exist before counting starts, so the strings and vectors inside them are not
  // counted. The requests cover a solved pair, a very high pressure and plain information.
  EXPECT_EQ(allocations_during([] {
              for (const Mixture* mixture : {&dry_air, &humid_air}) {
                EXPECT_EQ(mixture->allprops("hs", 100, 7).error, BREVAN_OK);
                mixture->prop("PT", 1200, 25, "lambda");
                mixture->info("T_max");
              }
            }),
            0u);
}

}  // namespace
}  // namespace test::gas

// bv_allprops and bv_prop: any mixture, at any values of any pair.
#include "brevan/gas/round_trip.hpp"
#include "common/target.hpp"

namespace {

using namespace test::gas;

// Draws a mixture, an input pair and two values from the fuzz bytes and checks the answer of
// allprops. A failure only has to carry a code from the known range. A success has to be finite,
// give back both input values within their tolerance, and match a separate prop request for each
// output exactly.
constexpr std::string_view species[] = {"N2",   "H2O(IF)",  "CO2",    "H2O",     "HE",  "C(S)",
                                        "S(S)", "AL2O3(L)", "H2O(L)", "H2O(IF)", "CH4", "none"};

/// Mostly a number between 0 and 1; now and then any bit pattern.
double share(fuzz::Input& input) {
  const auto byte = input.take<std::uint8_t>();
  // Byte 127 gives 0.5 and byte 254 gives 1; only 255 consumes eight more bytes for a raw double.
  return byte == 255 ? input.take<double>() : byte / 254.0;
}

Mixture any_mixture(fuzz::Input& input) {
  Mixture mixture;
  // Zero to four species, and a name may be drawn twice, so empty mixtures and duplicates both
  // occur.
  for (int n = input.take<std::uint8_t>() % 5; n > 0; --n) {
    const std::string_view name = input.pick(species);
    mixture.add(name, share(input));
  }
  return mixture;
}

/// The value at a state of the mixture, so that many requests can be met, or any other.
double any_value(fuzz::Input& input, const Mixture& mixture, State state, char letter) {
  // One byte value in four, such as 3 or 7, leads to a raw double that need not fit the mixture at
  // all.
  if (input.take<std::uint8_t>() % 4 == 3) return input.take<double>();
  return mixture.prop("PT", state.P, state.T, {&letter, 1}).value;
}

bool has_value(const Answers& answers, char letter, double value) {
  const auto output = std::find(outputspecs, std::end(outputspecs), std::string_view(&letter, 1));
  const double found = answers.values[output - outputspecs];
  // The relative term matters for huge values, where the rounding of doubles outgrows a fixed
  // tolerance: at 1e15 it allows 100.
  return std::abs(found - value) <= 1.001 * tolerance_of(letter, value) + 1e-13 * std::abs(value);
}

}  // namespace

void fuzz::run(Input input) {
  use_project_data();
  const Mixture mixture = any_mixture(input);
  const std::string_view inputspec = input.pick(inputspecs);
  // For shares from 0 to 1, the powers run from 10^-4.5 to 10^3.5 and from 1 to 8000 K, the latter
  // converted to degrees Celsius. Braces fix the order of the two draws.
  const State state{std::pow(10, 8 * share(input) - 4.5), std::pow(8000, share(input)) - 273.15};
  const double first = any_value(input, mixture, state, inputspec[0]);
  const double second = any_value(input, mixture, state, inputspec[1]);

  const Answers all = mixture.allprops(inputspec, first, second);
  require(all.error >= BREVAN_OK && all.error <= BREVAN_PRESSURE_NOT_FIXED, "the code is known");
  if (all.error != BREVAN_OK) return;

  require(all.values[0] >= 0 && all.values[1] >= -273.15, "pressure and temperature exist");
  require(has_value(all, inputspec[0], first) && has_value(all, inputspec[1], second),
          "success means the state asked for");
  for (size_t i = 0; i < all.values.size(); ++i) {
    require(std::isfinite(all.values[i]), "success means finite");
    const auto [value, error] = mixture.prop(inputspec, first, second, outputspecs[i]);
    require(error == BREVAN_OK && value == all.values[i], "one output is the same as among all");
  }
}

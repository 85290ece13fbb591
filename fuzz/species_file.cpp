// The species file reader: any file, and then requests on whatever it has loaded.
#include "brevan/gas/mixtures.hpp"
#include "brevan/gas/modules/modules.hpp"
#include "common/target.hpp"

// Loads any bytes as a species file, lists the species found and mixes them in equal shares. The
// mixture is evaluated at two temperatures, and where that succeeds, its enthalpy is fed back as
// an input and has to be reproduced or refused.
void fuzz::run(Input input) {
  using test::gas::Mixture;
  const std::string path = folder().write("Brevan.Dat", input.rest());
  brevan::bv_fluiddata::readgasfile(path.data(), path.size());
  brevan::bv_fluiddata::setdbread();

  // Starts at -1 so that a call that leaves the count untouched fails the check below.
  int32_t count = -1;
  std::string names(BREVAN_MAX_SPECIES * Mixture::name_length, ' ');
  brevan_mp_bv_compset_(&count, names.data(), Mixture::name_length);
  const auto lines = std::count(input.rest().begin(), input.rest().end(), '\n') + 1;
  // A file of 9 lines may list at most (9 - 1) / 4 = 2 species.
  require(count >= 0 && count <= (lines - 1) / 4, "a species takes four lines");

  Mixture mixture;
  for (int32_t i = 0; i < count; ++i) {
    // With no species the loop does not run, so there is no division by zero.
    mixture.add(names.substr(i * Mixture::name_length, Mixture::name_length), 1.0 / count);
  }
  for (const double T : {-20.0, 900.0}) {
    const auto [values, error] = mixture.allprops("PT", 1, T);
    require(error != BREVAN_UNKNOWN_COMPONENT, "every species listed is a component");
    if (error != BREVAN_OK) continue;
    for (const double value : values) require(std::isfinite(value), "success means finite");

    const double h = mixture.at(1, T, "h");
    const auto found = mixture.prop("Ph", 1, h, "h");
    require(found.error != BREVAN_OK || std::abs(found.value - h) <= 0.0101 + 1e-15 * std::abs(h),
            "success means the state asked for");
  }
}

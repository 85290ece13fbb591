/*
 * Looks up the IF97 routines in the host by symbol name and passes requests on in the module's own
 * vocabulary. Densities are exchanged as inverted volumes, and a single output name is translated
 * before the call. Each routine that needs the module handles its absence itself, with a message,
 * plus undefined values or zeros where it has outputs. The constants come from a table here and
 * need no module.
 */
#include "brevan/gas/if97_adapter.hpp"

#include <algorithm>

#include "brevan/gas/constants.hpp"
#include "support/host_operation.hpp"
#include "support/record_writer.hpp"

namespace brevan::gas {
namespace {

using support::HostOperation;
using support::same_text;

constinit HostOperation<decltype(if97_mp_if97_main_)> module_main("if97_mp_if97_main_");
constinit HostOperation<decltype(if97_mp_if97_sub_)> module_sub("if97_mp_if97_sub_");
constinit HostOperation<decltype(if97_mp_getversion_)> module_version("if97_mp_getversion_");

// A caller's version array needs room for this many integers, since the fallback fills them all.
constexpr std::size_t version_length = 4;

struct Translation {
  std::string_view outputspec;
  std::string_view name;
};

// Matched against the whole output text, so a comma-separated list passes unchanged and must
// already use the names on the right.
constexpr Translation translations[] = {{"d", "v"},    {"q", "x"},       {"c", "w"},
                                        {"eta", "dv"}, {"lambda", "tc"}, {"sigma", "st"}};

struct Constant {
  std::string_view name;
  double value;
};

constexpr Constant constants[] = {
    {"M_mol", 0.018015257},  // kg/mol
    {"T_crit", 373.946},     // degrees Celsius
    {"P_crit", 220.64},      // bar
    {"T_min", 0.01000001},   // degrees Celsius
    {"T_max", 2000.0},       // degrees Celsius
};

struct Input {
  char name;
  double value;
};

/// The module knows volumes, not densities.
Input translated(char letter, double value) {
  // A density of 4 is handed over as v = 0.25; every other letter keeps its value.
  return letter == 'd' ? Input{'v', 1 / value} : Input{letter, value};
}

std::string_view translated(std::string_view outputspec) {
  for (const Translation& translation : translations) {
    if (same_text(outputspec, translation.outputspec)) return translation.name;
  }
  return outputspec;
}

}  // namespace

If97Outputs if97_props(const Inputs& inputs, std::string_view outputspec,
                       support::TextField errormsg) {
  const Input first = translated(inputs.letter(0), inputs.first);
  const Input second = translated(inputs.letter(1) == 'q' ? 'x' : inputs.letter(1), inputs.second);
  Dependents dependents;
  support::assign_joined(dependents.field(), {translated(outputspec), "."});

  If97Outputs outputs;
  // Filled before the call, so that slots the module leaves alone, or all of them without a
  // module, read as undefined.
  outputs.fill(undefined);
  const auto if97_main = module_main.find();
  support::assign(errormsg, if97_main ? support::no_errors : no_if97_module);
  if (if97_main) {
    // The lengths of the four texts follow the other arguments, in the order of the texts; each
    // input name is one character long.
    if97_main(&first.name, &first.value, &second.name, &second.value, dependents.data(),
              outputs.data(), errormsg.data(), 1, 1, dependents.size(), errormsg.size());
  }
  // The module was asked for v in place of d, so a returned 0.25 becomes 4.
  if (same_text(outputspec, "d")) outputs[0] = 1 / outputs[0];
  return outputs;
}

double if97_getinfo(std::string_view name, support::TextField errormsg) {
  support::assign(errormsg, support::no_errors);
  for (const Constant& constant : constants) {
    if (same_text(name, constant.name)) return constant.value;
  }
  support::assign_joined(
      errormsg, {"Error in Orvalis: for IF97 no info available for ", support::trimmed(name), "."});
  return 0;
}

void if97_sub() {
  if (const auto sub = module_sub.find()) return sub();
  support::write_line(stderr, no_if97_module);
}

void if97_getversion(std::int32_t* version) {
  if (const auto getversion = module_version.find()) return getversion(version);
  std::fill_n(version, version_length, 0);
  support::write_line(stderr, no_if97_module);
}

}  // namespace brevan::gas

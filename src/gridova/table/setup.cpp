#include "gridova/table/setup.hpp"

#include <algorithm>

#include "gridova/table/making.hpp"
#include "orvalis/gridova.h"

namespace gridova {
namespace {

/// The kind of setting that has come without the other.
enum class Waiting { nothing, fluid, table };

/// How the last attempt at a table ended. After a failure, the same fluid counts as a new one; if
/// that fluid started the generation, it starts it again. Whichever started it, the fluid waits
/// for the next table settings.
enum class Attempt { succeeded, failed, failed_on_fluid, failed_on_table };

constinit Waiting waiting = Waiting::nothing;
constinit Attempt last_attempt = Attempt::succeeded;

/// Table settings as they were given. A table that is loaded while they wait replaces the current
/// ones, and its file must not receive the next generation.
constinit Settings given_table_settings;

void attempt(Table (*make)(const Settings&), Attempt if_it_throws) {
  last_attempt = if_it_throws;
  take_over(make(current_settings()));
  last_attempt = Attempt::succeeded;
}

/// Notes that a setting has come. True if it meets one of the other kind, which uses both up.
bool completes_pair(Waiting kind) {
  const bool completes = waiting != Waiting::nothing && waiting != kind;
  waiting = completes ? Waiting::nothing : kind;
  return completes;
}

std::string_view first_name(const FluidSpecification& fluid) {
  return fluid.names.empty() ? "" : fluid.names.front();
}

bool is_stored(const FluidSpecification& fluid) {
  const Settings& stored = current_settings();
  const auto same = [](const auto& given, const auto& kept) {
    return std::equal(given.begin(), given.end(), kept.begin());
  };
  return stored.sublibrary == fluid.model && std::ssize(fluid.names) == stored.ncomp &&
         same(fluid.names, stored.comp) && same(fluid.concentrations, stored.conc) &&
         // A loaded table brings the names above, but a generation would ask for these.
         stored.database == fluid.model && stored.fluid == Settings::Word(first_name(fluid));
}

bool is_unchanged(const FluidSpecification& fluid) {
  return last_attempt == Attempt::succeeded && is_stored(fluid);
}

void store(const FluidSpecification& fluid) {
  Settings& settings = current_settings();
  settings.sublibrary = fluid.model;
  settings.ncomp = static_cast<std::int32_t>(fluid.names.size());
  std::copy(fluid.names.begin(), fluid.names.end(), settings.comp.begin());
  std::copy(fluid.concentrations.begin(), fluid.concentrations.end(), settings.conc.begin());
}

bool set_host_fluid(const FluidSpecification& fluid) {
  if (last_attempt == Attempt::failed_on_fluid && is_stored(fluid)) waiting = Waiting::table;
  last_attempt = Attempt::succeeded;
  if (waiting == Waiting::table) current_settings() = given_table_settings;
  store(fluid);
  current_settings().fluid = first_name(fluid);
  current_settings().database = fluid.model;

  if (!completes_pair(Waiting::fluid)) return false;
  waiting = Waiting::fluid;  // until the generation succeeds: corrected table settings try again
  attempt(generate_table, Attempt::failed_on_fluid);
  waiting = Waiting::nothing;
  return true;
}

}  // namespace

bool set_fluid(const FluidSpecification& fluid) {
  if (is_unchanged(fluid)) return false;
  if (!support::same_text(fluid.model, GRIDOVA_STORED_TABLE)) return set_host_fluid(fluid);

  store(fluid);
  current_settings().tabfile = first_name(fluid);
  completes_pair(Waiting::fluid);  // table settings that wait are dropped
  load_current_table();
  return true;
}

bool set_fluid_old(const FluidSpecification& fluid) {
  if (!is_unchanged(fluid)) return set_host_fluid(fluid);
  completes_pair(Waiting::fluid);
  return false;
}

bool table_settings_stored() {
  given_table_settings = current_settings();
  if (!completes_pair(Waiting::table)) return false;
  waiting = Waiting::fluid;  // until the generation succeeds
  attempt(generate_table, Attempt::failed_on_table);
  waiting = Waiting::nothing;
  return true;
}

void generate_current_table() { attempt(generate_table, Attempt::failed); }

void load_current_table() { attempt(load_table, Attempt::failed); }

void forget_all() {
  waiting = Waiting::nothing;
  last_attempt = Attempt::succeeded;
  given_table_settings = {};
  current_settings() = {};
  current_table() = {};
  debug = ORVALIS_FALSE;
}

}  // namespace gridova

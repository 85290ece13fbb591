/*
 * Keeps one shared list of component names, each resolved to its species when stored, so that
 * later lookups need no search of the table. storeidx fills the list and the two water entries,
 * stored_species reads them, and the revision shows when earlier answers may be stale.
 */
#include "brevan/gas/component_list.hpp"

#include "brevan/gas/species_table.hpp"

namespace brevan::gas {
namespace {

struct ComponentList {
  std::size_t ncmp = 0;
  std::array<SpeciesName, max_species> cmp;
  std::array<const Species*, max_species> idx{};
  const Species* vapour = nullptr;
  const Species* liquid = nullptr;
  std::uint64_t revision = 0;
};
constinit ComponentList list;

/// Of several entries for the vapour, the last one ahead of the liquid counts.
void find_water() {
  list.vapour = nullptr;
  list.liquid = find_species(liquid_name);
  for (const Species& species : species_table()) {
    if (species.name == vapour_name) list.vapour = &species;
    // Without a liquid entry the scan runs to the end and the last vapour wins; with no vapour
    // ahead of the liquid, the first one after it does.
    if (list.vapour && list.liquid && &species >= list.liquid) return;
  }
}

}  // namespace

void storeidx(const Names& names) {
  list.ncmp = std::min(names.size(), max_species);
  for (std::size_t i = 0; i < list.ncmp; ++i) {
    list.cmp[i] = names[i];
    list.idx[i] = find_species(names[i]);
  }
  find_water();
  ++list.revision;
}

bool is_stored(const Names& names) {
  if (names.size() != list.ncmp) return false;
  for (std::size_t i = 0; i < list.ncmp; ++i) {
    if (list.cmp[i] != names[i]) return false;
  }
  return true;
}

const Species* stored_species(std::string_view name) {
  name = support::trimmed(name);
  if (name == vapour_name) return list.vapour;
  if (name == liquid_name) return list.liquid;
  for (std::size_t i = 0; i < list.ncmp; ++i) {
    if (list.cmp[i] == name) return list.idx[i];
  }
  return nullptr;
}

std::uint64_t component_revision() { return list.revision + table_revision(); }

void forget_components() {
  // The count survives the reset, since restarting at 0 could repeat an earlier revision.
  const std::uint64_t revision = list.revision;
  list = {};
  list.revision = revision + 1;
}

}  // namespace brevan::gas

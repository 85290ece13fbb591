// The species table and its two loaders. A load that fails keeps the species that it has read
// whole, and writes one line on standard error.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "brevan/gas/species.hpp"

namespace brevan::gas {

/// Loads the table unless that has been tried: from the data file in the host's folder for
/// "Brevan" if there is one, otherwise from the species database.
void readgas();
bool dbread();
void setdbread();

void readgasfile(std::string_view path);
void readgasdb(std::string_view folder, std::string_view file_name);

std::span<const Species> species_table();

/// The first species of that name in the table, or null.
const Species* find_species(std::string_view name);

/// Whether the table, which is loaded first if need be, has a species of that name.
bool iscomp(std::string_view name);

/// Goes up whenever the table is replaced.
std::uint64_t table_revision();

/// Back to the table of a library just loaded: empty, and no load tried.
void forget_species_table();

}  // namespace brevan::gas

// Modules bv_fluiddata and bv_basefuncs: the table and its species.
#include "brevan/gas/modules/by_name.hpp"
#include "brevan/gas/modules/modules.hpp"
#include "brevan/gas/species_table.hpp"

namespace brevan {

using gas::of_species;
using gas::Species;
using support::Logical;
using support::to_logical;
using support::trimmed;

namespace bv_fluiddata {
namespace {

// Counts from one: the third species of the table lies 2 past its start and gives 3. The pointer
// must point into the table itself, as a copy of a species would make the subtraction meaningless.
int32_t index_of(const Species* species) {
  return species ? static_cast<int32_t>(species - gas::species_table().data()) + 1 : no_species;
}

double item(double Species::*member, const char* name, size_t length) {
  return of_species({name, length}, [&](const Species& species) { return species.*member; });
}

}  // namespace

void readgas() { gas::readgas(); }
void readgasfile(const char* path, size_t length) { gas::readgasfile(trimmed(path, length)); }

// Both lengths follow all the texts, in the order of the texts; callers rely on this order.
void readgasdb(const char* folder, const char* file_name, size_t folder_length,
               size_t file_name_length) {
  gas::readgasdb(trimmed(folder, folder_length), trimmed(file_name, file_name_length));
}

Logical dbread() { return to_logical(gas::dbread()); }
void setdbread() { gas::setdbread(); }
Logical iscomp(const char* name, size_t length) { return to_logical(gas::iscomp({name, length})); }

// Requests such as bv_prop store their own components through the same gas::storeidx, so one for
// another mixture can change what getstoredidx and getcoef find.
void storeidx(const int32_t& n, const char* names, size_t length) {
  gas::storeidx({n, names, length});
}

// The index is the place in the species table, not in the stored list.
int32_t getstoredidx(const char* name, size_t length) {
  return index_of(gas::stored_species({name, length}));
}

int32_t getidx(const char* name, size_t length) {
  return index_of(gas::find_species({name, length}));
}

// Limits are returned as the table holds them, without the change to Celsius that bv_info makes.
double gettmin(const char* name, size_t length) { return item(&Species::tmin, name, length); }
double gettmax(const char* name, size_t length) { return item(&Species::tmax, name, length); }
double getmmol(const char* name, size_t length) { return item(&Species::mmol, name, length); }
double geteps(const char* name, size_t length) { return item(&Species::eps, name, length); }
double getsigma(const char* name, size_t length) { return item(&Species::sigma, name, length); }

// c needs room for seven values, and all are written even if the species is not stored. T = 1000
// still takes the lower set; only above it does the upper one apply.
void getcoef(const char* name, const double& T, double* c, size_t length) {
  const Species* const species = gas::stored_species({name, length});
  for (size_t j = 0; j < std::tuple_size_v<gas::Coefficients>; ++j) {
    c[j] = species ? species->coef.at(T)[j] : support::undefined;
  }
}

void getphase(char* phase, size_t phase_length, const char* name, size_t length) {
  const char letter = static_cast<char>(gas::getphase({name, length}));
  // The length of 1 is given because a lone char has no terminating nul.
  support::assign({phase, phase_length}, {&letter, 1});
}

// names needs room for max_species entries of `length` characters, however small n is: with a
// length of 20, entry 2 starts at character 40. Entries past the table are overwritten too, so no
// old names remain.
void getcompset(int32_t& n, char* names, size_t length) {
  constexpr char nuls[gas::SpeciesName::size()] = {};
  const auto table = gas::species_table();
  n = static_cast<int32_t>(table.size());
  for (size_t i = 0; i < gas::max_species; ++i) {
    const char* const name = i < table.size() ? table[i].name.data() : nuls;
    support::assign({names + i * length, length}, {name, gas::SpeciesName::size()});
  }
}

}  // namespace bv_fluiddata

namespace bv_basefuncs {

double cp_0(const char* name, const double& T, size_t length) {
  return of_species({name, length}, [&](const Species& one) { return gas::cp_0(one.coef, T); });
}

// The result is H/R in K, so it takes a factor R to become an energy.
double h_0(const char* name, const double& T, size_t length) {
  return of_species({name, length}, [&](const Species& one) { return gas::h_0(one.coef, T); });
}

// The slope of cp serves for cv, since the two differ by the constant R in an ideal gas.
double dcv_dt_0(const char* name, const double& T, size_t length) {
  return of_species({name, length}, [&](const Species& one) { return gas::dcv_dt_0(one.coef, T); });
}

// Passes the whole species, not its polynomial: the overload for the polynomial knows only the
// reference pressure.
double s_0(const char* name, const double& P, const double& T, size_t length) {
  return of_species({name, length}, [&](const Species& one) { return gas::s_0(one, P, T); });
}

double v_0(const double& P, const double& T) { return gas::v_0(P, T); }
double v_sl(const char* name, size_t length) { return of_species({name, length}, gas::v_sl); }

Logical isnotinit(const double& x) { return to_logical(gas::isnotinit(x)); }
Logical isinit(const double& x) { return to_logical(gas::isinit(x)); }

}  // namespace bv_basefuncs

}  // namespace brevan

// Stands in for the host's fluidpath: a sub-library's data are in ORVALIS_DATA/<name>/.
#include <algorithm>
#include <cstddef>

#include "orvalis/brevan.h"
#include "orvalis/ovunix.h"
#include "support/abi.hpp"
#include "support/text.hpp"

namespace host {

decltype(fluidpath_) fluidpath EXPORT_AS(fluidpath_);

void fluidpath(char* folder, std::size_t folder_length, const char* name, std::size_t name_length) {
  constexpr std::string_view variable = "ORVALIS_DATA";
  getenv_c_(variable.data(), folder, variable.size(), folder_length);
  char* const end = folder + folder_length;
  support::assign_joined({std::find(folder, end, '\0'), end},
                         {"/", support::trimmed(name, name_length), "/"});
}

}  // namespace host

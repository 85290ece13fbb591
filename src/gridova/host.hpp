// The host's property operations (module orvalis), found by name when first needed.
#pragma once

#include <string>
#include <string_view>

#include "gridova/failure.hpp"
#include "gridova/properties.hpp"
#include "support/host_operation.hpp"
#include "support/text.hpp"

namespace gridova::host {

/// The field in which the host says how a call went.
using ErrorText = support::FixedText<80>;

/// The operation; throws `TableError` if the process has none of that name.
template <class Signature>
Signature& required(support::HostOperation<Signature>& operation) {
  if (Signature* const found = operation.find()) return *found;
  throw TableError(std::string("Gridova: host operation not found: ") + operation.symbol());
}

/// The host's own text, unless that is "No errors".
MaybeFailure failure_in(const ErrorText& errmsg);

/// All properties of the host's fluid at the state that an input pair such as "Tv" gives.
[[nodiscard]] MaybeFailure allprops(std::string_view inputspec, double value1, double value2,
                                    NodeState& state);

}  // namespace gridova::host

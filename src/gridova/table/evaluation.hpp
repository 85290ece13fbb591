// Answers a property request from a table. Nothing here allocates.
#pragma once

#include <optional>

#include "gridova/table.hpp"
#include "gridova/table/consistent.hpp"
#include "gridova/table/request.hpp"

namespace gridova {

/// How a request is answered.
struct Road {
  TableType type;
  std::optional<std::size_t> zone = std::nullopt;  ///< without one, the state decides
  Saturated saturated = Saturated::from_line;
};

/// After a failure, a consistent table has set every property to the undefined value; the other
/// types have set none.
[[nodiscard]] MaybeFailure evaluate(const Table& table, const Road& road, const Request& request,
                                    Answer& answer);

/// The same from the current table, as its type says.
[[nodiscard]] MaybeFailure evaluate(const Request& request, Answer& answer);

}  // namespace gridova

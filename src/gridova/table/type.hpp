// The ways in which a table answers requests.
#pragma once

#include <optional>
#include <string_view>

#include "gridova/failure.hpp"
#include "support/text.hpp"

namespace gridova {

enum class TableType {
  consistent,  ///< every property follows from a cell's u(v, s)
  bicubic,     ///< each property is a bicubic polynomial through 16 nodes
  shepard,     ///< each property is a weighted mean of 16 nodes
};

constexpr std::optional<TableType> parse_table_type(std::string_view name) {
  name = support::trimmed(name);
  if (name == "consistent") return TableType::consistent;
  if (name == "non-consistent") return TableType::bicubic;
  if (name == "non-consistent-shepard") return TableType::shepard;
  return std::nullopt;
}

inline Failure unsupported_type(std::string_view name) {
  return Failure(" Gridova: Table type \"", support::trimmed(name), "\" not supported....");
}

}  // namespace gridova

// The input pairs, and the variables that they are made of.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "gridova/failure.hpp"
#include "support/text.hpp"

namespace gridova {

/// The properties whose range a table keeps. Pairs are made of the first six.
enum class Variable { v, s, P, T, u, h, cv, kappa, theta, cp, c };
inline constexpr std::size_t variable_count = 11;
inline constexpr std::size_t pair_variable_count = 6;

/// The values are the numbers by which a host names the pairs.
enum class Pair { vs = 1, ps, ts, hs, vh, vu, pv, tv, ph, pu, pt };
inline constexpr std::size_t pair_count = 11;

constexpr std::size_t index_of(Variable variable) { return static_cast<std::size_t>(variable); }
constexpr std::size_t index_of(Pair pair) { return static_cast<std::size_t>(pair) - 1; }
constexpr Pair pair_at(std::size_t index) { return static_cast<Pair>(index + 1); }

constexpr std::optional<Pair> numbered_pair(int number) {
  if (number < 1 || number > static_cast<int>(pair_count)) return {};
  return static_cast<Pair>(number);
}

struct PairDefinition {
  std::string_view name;
  Variable first;
  Variable second;
};

inline constexpr std::array<PairDefinition, pair_count> pair_definitions{{
    {"vs", Variable::v, Variable::s},
    {"ps", Variable::P, Variable::s},
    {"ts", Variable::T, Variable::s},
    {"hs", Variable::h, Variable::s},
    {"vh", Variable::v, Variable::h},
    {"vu", Variable::v, Variable::u},
    {"pv", Variable::P, Variable::v},
    {"tv", Variable::T, Variable::v},
    {"ph", Variable::P, Variable::h},
    {"pu", Variable::P, Variable::u},
    {"pt", Variable::P, Variable::T},
}};

constexpr const PairDefinition& definition(Pair pair) { return pair_definitions[index_of(pair)]; }

constexpr bool gives(Pair pair, Variable variable) {
  return definition(pair).first == variable || definition(pair).second == variable;
}

/// The pair of a lower-case name. Trailing blanks do not count.
constexpr std::optional<Pair> parse_pair(std::string_view name) {
  name = support::trimmed(name);
  if (name.size() != 2) return std::nullopt;
  for (std::size_t i = 0; i < pair_count; ++i) {
    const std::string_view known = pair_definitions[i].name;
    if (name[0] == known[0] && name[1] == known[1]) return pair_at(i);
  }
  return std::nullopt;
}

inline Failure unsupported_pair(std::string_view name) {
  return Failure(" Gridova: Input specification ", support::trimmed(name), " not supported....");
}

}  // namespace gridova

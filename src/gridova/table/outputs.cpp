/*
 * Resolves a property name to an entry holding the slots it needs and a function that reads or
 * computes it from an answer. Plain properties are read straight from their slot; the others go
 * through one helper, which turns missing operands and non-finite results into the undefined
 * value. A letter index built at compile time narrows a lookup to the names sharing a first
 * character, so find_output compares only a few strings and allocates nothing.
 */
#include "gridova/table/outputs.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace gridova {
namespace {

using namespace slot;
using support::undefined;

/// A formula of some properties, unless one of them is undefined or its value is not finite.
template <Slot... slots, class Formula>
double derived(const Answer& answer, Formula formula) {
  // Tested before the formula runs, since the undefined value is an ordinary double that would
  // otherwise be computed with as if it were a property.
  if (((answer[slots] == undefined) || ...)) return undefined;
  const double value = formula(answer[slots]...);
  // Catches a division by a zero v or T and the root of a negative number.
  return std::isfinite(value) ? value : undefined;
}

double density(const Answer& answer) {
  return derived<v>(answer, [](double volume) { return 1 / volume; });
}

/// (dP/dv) at constant T = -(c / v)^2 cv / cp
double isotherm_slope(double v, double cv, double cp, double c) {
  return -(c / v) * (c / v) * (cv / cp);
}

template <Slot slot>
constexpr Output property(std::string_view name) {
  // The slot is a template argument, so the lambda captures nothing and converts to the plain
  // function pointer that Output holds.
  return {name, mask_of(slot), [](const Answer& answer) { return answer[slot]; }};
}

/// A name that is accepted although no table has the property.
constexpr Output unavailable(std::string_view name) {
  return {name, {}, [](const Answer&) { return undefined; }};
}

// clang-format off
constexpr Output outputs[] = {
    property<T>("t"), property<T>("T"), property<P>("p"), property<P>("P"), property<v>("v"),
    {"d", mask_of(v), density},
    property<u>("u"), property<h>("h"), property<s>("s"), property<c>("c"), property<q>("q"),
    property<cv>("cv"), property<cp>("cp"), property<alpha>("alpha"), property<beta>("beta"),
    property<chi>("chi"), property<phi>("phi"), property<ksi>("ksi"), property<psi>("psi"),
    property<zeta>("zeta"), property<theta>("theta"), property<kappa>("kappa"),
    property<slot::gamma>("gamma"), property<eta>("eta"), property<lambda>("lambda"),
    property<sigma>("sigma"),
    {"dpdt", mask_of(T, v, cv, cp, c), dp_dt}, {"dp_dt", mask_of(T, v, cv, cp, c), dp_dt},
    {"dpdv", mask_of(v, cv, cp, c), dp_dv}, {"dp_dv", mask_of(v, cv, cp, c), dp_dv},
    {"d3udv3", mask_of(v, c, slot::gamma), d3u_dv3},
    {"d3u_dv3", mask_of(v, c, slot::gamma), d3u_dv3},
    {"d3udv3_s", mask_of(v, c, slot::gamma), d3u_dv3},
    {"d3u_dv3_s", mask_of(v, c, slot::gamma), d3u_dv3},
    unavailable("d2pdt2"), unavailable("d2p_dt2"), unavailable("d2pdv2"), unavailable("d2p_dv2"),
    unavailable("d2pdtdv"), unavailable("d2p_dtdv"), unavailable("dcvdt"), unavailable("dcv_dt")};
// clang-format on

}  // namespace

/// (dP/dT)^2 = (dP/dv) (cv - cp) / T
double dp_dt(const Answer& answer) {
  if (answer.two_phase) return undefined;
  return derived<T, v, cv, cp, c>(answer, [](double T, double v, double cv, double cp, double c) {
    // With cp above cv both factors are negative and the root is real. For v = 0.5, cv = 700, cp =
    // 1000, c = 300 and T = 300 the slope is -252000, times -300 / 300 gives 252000, and the root
    // is about 502. With cv above cp the root is NaN, which becomes undefined.
    return std::sqrt(isotherm_slope(v, cv, cp, c) * (cv - cp) / T);
  });
}

double dp_dv(const Answer& answer) {
  return answer.two_phase ? undefined : derived<v, cv, cp, c>(answer, isotherm_slope);
}

double c_squared(const Answer& answer) {
  return derived<c>(answer, [](double c) { return c * c; });
}

/// d3u/dv3 = -2 gamma c^2 / v^3
double d3u_dv3(const Answer& answer) {
  return derived<v, c, slot::gamma>(
      answer, [](double v, double c, double gamma) { return -2 * gamma * c * c / (v * v * v); });
}

/// The outputs whose names begin with each letter, in the order of `outputs`.
struct OutputsByLetter {
  static constexpr std::size_t count = std::size(outputs);
  // The places for a letter run from first[letter] up to, but not including, first[letter + 1];
  // equal bounds mean that no name begins with it.
  std::array<std::uint8_t, 128 + 1> first{};  ///< by letter, and one past the last
  std::array<std::uint8_t, count> places{};   ///< in `outputs`

  constexpr OutputsByLetter() {
    std::size_t next = 0;
    for (std::size_t letter = 0; letter < 128; ++letter) {
      first[letter] = static_cast<std::uint8_t>(next);
      // Capitals precede small letters in ASCII, so "P" and "T" take places 0 and 1, alpha and
      // beta follow, and c, cv, cp and chi fill 4 to 7.
      for (std::size_t k = 0; k < count; ++k) {
        if (static_cast<unsigned char>(outputs[k].name.front()) == letter) {
          places[next++] = static_cast<std::uint8_t>(k);
        }
      }
    }
    first[128] = static_cast<std::uint8_t>(next);
  }
};
constexpr OutputsByLetter outputs_by_letter;
static_assert(outputs_by_letter.first[128] == OutputsByLetter::count, "every name is ASCII");

const Output* find_output(std::string_view name) {
  name = support::trimmed(name);
  // An empty name takes letter 0, whose range is empty, and so ends in null. The cast keeps a
  // signed char from becoming a negative index.
  const auto letter = name.empty() ? 0 : static_cast<unsigned char>(name.front());
  if (letter >= 128) return nullptr;
  for (std::size_t k = outputs_by_letter.first[letter]; k < outputs_by_letter.first[letter + 1];
       ++k) {
    const Output& output = outputs[outputs_by_letter.places[k]];
    if (output.name == name) return &output;
  }
  return nullptr;
}

}  // namespace gridova

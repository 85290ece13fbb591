// libgridova as a host calls it, through the public header. Settings return their error text.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "gridova/error_text.hpp"
#include "orvalis/gridova.h"

namespace test {

/// What an error text holds before a call, and so after one that leaves it alone.
inline constexpr std::string_view untouched = "untouched";

inline std::string set_fluid(std::string_view model, std::string_view name,
                             decltype(gridova_mp_gdv_setfluid_)* entry = gridova_mp_gdv_setfluid_) {
  const int32_t count = 1;
  const double concentration = 1;
  ErrorText error;
  entry(model.data(), &count, name.data(), &concentration, error.fresh(untouched), model.size(),
        name.size(), ErrorText::length);
  return error.text();
}

struct TableSettings {
  std::string_view file = "";
  std::string_view type = "consistent";
  std::string_view method = "bicubic1";
  std::string_view mesh = GRIDOVA_DEFAULT_MESH;
  std::string_view search = "kdtree";
};

inline std::string set_table(const TableSettings& t) {
  ErrorText error;
  gridova_mp_gdv_settable_(t.file.data(), t.type.data(), t.method.data(), t.mesh.data(),
                           t.search.data(), nullptr, error.fresh(untouched), t.file.size(),
                           t.type.size(), t.method.size(), t.mesh.size(), t.search.size(),
                           ErrorText::length);
  return error.text();
}

inline std::string use_table(std::string_view file) {
  ErrorText error;
  gridova_mp_gdv_usetable_(file.data(), error.fresh(untouched), file.size(), ErrorText::length);
  return error.text();
}

/// Generates a table whatever was set before: the same fluid twice would count only once.
inline std::string generate(const TableSettings& table, std::string_view fluid = "carbon_dioxide",
                            std::string_view model = "Velquor-smooth") {
  set_fluid(model, "another fluid");
  set_fluid(model, fluid);
  return set_table(table);
}

struct Property {
  double value;
  ErrorText error;
};

inline Property prop(std::string_view pair, std::string_view name, double first, double second) {
  Property result{};
  gridova_mp_gdv_prop_(pair.data(), name.data(), &first, &second, &result.value,
                       result.error.fresh(untouched), pair.size(), name.size(), ErrorText::length);
  return result;
}

/// The arguments of `gdv_allprops`.
struct AllProps {
  double T = 0, P = 0, v = 0, u = 0, h = 0, s = 0, q = 0, cv = 0, dpdt = 0, dpdv = 0;
  double alpha = 0, beta = 0, c2 = 0, d3udv3 = 0, eta = 0, lambda = 0, sigma = 0;
  std::array<std::array<double, GRIDOVA_MAX_COMPONENTS>, 3> unused{};
  std::array<orvalis_logical, GRIDOVA_SLOTS> mask = [] {
    std::array<orvalis_logical, GRIDOVA_SLOTS> all;
    all.fill(ORVALIS_TRUE);
    return all;
  }();
  ErrorText error{};

  AllProps& solve(std::string_view pair) {
    gridova_mp_gdv_allprops_(pair.data(), mask.data(), &T, &P, &v, &u, &h, &s, &q, &cv, &dpdt,
                             &dpdv, &alpha, &beta, &c2, &d3udv3, unused[0].data(), unused[1].data(),
                             unused[2].data(), &eta, &lambda, &sigma, error.fresh(untouched),
                             pair.size(), ErrorText::length);
    return *this;
  }
};

inline constexpr std::array<std::string_view, 11> pairs{"vs", "ps", "ts", "hs", "vh", "vu",
                                                        "pv", "tv", "ph", "pu", "pt"};

/// The member of a state that a letter of a pair names.
template <class State>
auto& by_letter(State& state, char letter) {
  switch (letter) {
    case 'p': return state.P;
    case 't': return state.T;
    case 'v': return state.v;
    case 'u': return state.u;
    case 'h': return state.h;
    case 's': return state.s;
    default: return state.q;
  }
}

/// All properties from the two values that a pair takes of a state.
template <class State>
AllProps allprops(std::string_view pair, const State& state) {
  AllProps all;
  for (const char letter : pair) by_letter(all, letter) = by_letter(state, letter);
  return all.solve(pair);
}

template <class State>
Property prop(std::string_view pair, std::string_view name, const State& state) {
  return prop(pair, name, by_letter(state, pair[0]), by_letter(state, pair[1]));
}

}  // namespace test

// How far the current table is from its model. It needs no host: the states come ready.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <vector>

#include "gridova/table/client.hpp"
#include "mesh_maker/model.hpp"

namespace test {

/// Relative errors; that of h is against max(|h|, RT).
struct Errors {
  double P, T, h, c, cv;
};

struct Accuracy {
  Errors percentile_99;
  Errors largest;
  double refused;  ///< share of the requests
};

inline constexpr std::array error_fields{&Errors::P, &Errors::T, &Errors::h, &Errors::c,
                                         &Errors::cv};

inline Errors errors_of(const AllProps& table, const mesh_maker::Properties& model) {
  double molar_mass, unused;
  gridova_mp_gdv_fluidinfo_(&molar_mass, &unused, &unused, &unused, &unused);
  const auto relative = [](double value, double exact, double scale) {
    const double error = std::abs(value - exact) / scale;
    return std::isnan(error) ? INFINITY : error;
  };
  const double RT = 8.314 / molar_mass * model.T;
  return {relative(table.P, model.P, model.P), relative(table.T, model.T, model.T),
          relative(table.h, model.h, std::max(std::abs(model.h), RT)),
          relative(std::sqrt(table.c2), model.c, model.c), relative(table.cv, model.cv, model.cv)};
}

/// Asks for each state by each pair, but not by "pt" in two phases.
inline Accuracy measure(std::span<const mesh_maker::Properties> states,
                        std::span<const std::string_view> by = pairs) {
  std::vector<Errors> answered;
  double requests = 0;
  for (const auto& state : states) {
    for (const std::string_view pair : by) {
      if (pair == "pt" && 0 < state.q && state.q < 1) continue;
      ++requests;
      const AllProps answer = allprops(pair, state);
      if (answer.error.ok()) answered.push_back(errors_of(answer, state));
    }
  }
  Accuracy accuracy{{}, {}, 1 - static_cast<double>(answered.size()) / requests};
  if (answered.empty()) return accuracy;
  for (const auto field : error_fields) {
    std::sort(answered.begin(), answered.end(),
              [&](const Errors& a, const Errors& b) { return a.*field < b.*field; });
    accuracy.percentile_99.*field = answered[answered.size() * 99 / 100].*field;
    accuracy.largest.*field = answered.back().*field;
  }
  return accuracy;
}

}  // namespace test

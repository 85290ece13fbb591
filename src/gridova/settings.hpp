// What the host has said about the fluid and the table that it wants.
#pragma once

#include <array>
#include <cstdint>

#include "gridova/properties.hpp"
#include "support/abi.hpp"
#include "support/text.hpp"

namespace gridova {

/// A text that was never set holds NULs, so that it differs from one that was set to blanks.
template <std::size_t N>
constexpr support::FixedText<N> unset_text() {
  support::FixedText<N> text;
  support::assign(text.field(), "", '\0');
  return text;
}

struct Settings {
  using Word = support::FixedText<32>;
  using Name = support::FixedText<256>;

  Word sublibrary = unset_text<32>();  ///< the model, or "Gridova" for a stored table
  std::int32_t ncomp = 0;
  std::array<Name, max_components> comp{unset_text<256>()};
  std::array<double, max_components> conc{};
  Word fluid = unset_text<32>();     ///< the fluid that the host is asked for
  Word database = unset_text<32>();  ///< the model that the host is asked for

  Name tabfile = unset_text<256>();
  Word table_type = unset_text<32>();
  Word table_props = unset_text<32>();
  Word intpol_method = unset_text<32>();
  Word search_alg = unset_text<32>();
  Word meshname = unset_text<32>();
  double mesh_spacing = 0;
  double x_min = 0;
  double x_max = 0;
  double y_min = 0;  ///< where the saturation line begins [K]
  double y_max = 0;  ///< where the saturation line ends [K]
};

/// Whether searches for nearest nodes are made. Ten characters of the algorithm's name count.
inline bool searches_by_tree(const Settings& settings) {
  return support::same_text(settings.search_alg.padded().substr(0, 10), "kdtree");
}

/// The settings given last. They can be ahead of the current table, which keeps its own.
Settings& current_settings();

/// Switches diagnostic lines on. Only a host sets it.
extern support::Logical debug EXPORT_AS(kinds_mp_debug_);

inline bool debugging() { return support::is_true(debug); }

}  // namespace gridova

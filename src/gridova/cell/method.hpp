// The interpolation methods, and the polynomials that each gives a cell.
#pragma once

#include <optional>
#include <string_view>

#include "gridova/cell/polynomial.hpp"
#include "support/text.hpp"

namespace gridova {

/// `bicubic1` fits u and its derivatives at 4 nodes; the others fit values at 4, 9 or 16 nodes.
enum class Method { bilinear, biquadratic, bicubic1, bicubic2 };

/// Followed by the method's name.
inline constexpr std::string_view unsupported_method =
    " Gridova: Interpolation method not supported ";

constexpr std::optional<Method> parse_method(std::string_view name) {
  name = support::trimmed(name);
  if (name == "bilinear") return Method::bilinear;
  if (name == "biquadratic") return Method::biquadratic;
  if (name == "bicubic1") return Method::bicubic1;
  if (name == "bicubic2") return Method::bicubic2;
  return std::nullopt;
}

/// The basis of u(v, s).
constexpr Basis energy_basis(Method method) {
  if (method == Method::bilinear) return Basis::bilinear;
  return method == Method::biquadratic ? Basis::biquadratic : Basis::bicubic;
}

/// The basis of viscosity and thermal conductivity in (v, u).
constexpr Basis transport_basis(Method method) {
  return method == Method::bicubic1 ? Basis::bilinear : energy_basis(method);
}

}  // namespace gridova

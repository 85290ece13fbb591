// The properties that a table holds, in the host's unit set "SI", and their orders.
#pragma once

#include <array>
#include <cstddef>
#include <vector>

namespace gridova {

inline constexpr std::size_t max_components = 20;

struct FluidConstants {
  double mw = 0;          ///< molar mass [kg/mol]
  double tcr = 0;         ///< critical temperature [K]
  double pcr = 0;         ///< critical pressure [Pa]
  double tlowfluid = 0;   ///< lowest temperature [K]
  double thighfluid = 0;  ///< highest temperature [K]
};

/// What the host says of one state. Exported routines take this layout of 69 reals.
struct NodeState {
  double P;  ///< pressure [Pa]
  double T;  ///< temperature [K]
  double v;  ///< specific volume [m3/kg]
  double s;  ///< entropy [J/(kg K)]
  double d;  ///< density [kg/m3]
  double h;  ///< enthalpy [J/kg]
  double q;  ///< vapour quality [kg/kg]
  double spare_8;
  double u;                              ///< internal energy [J/kg]
  double c;                              ///< speed of sound [m/s]
  double cp;                             ///< isobaric heat capacity [J/(kg K)]
  double cv;                             ///< isochoric heat capacity [J/(kg K)]
  double beta;                           ///< (dP/du) at constant density [kg/m3]
  std::array<double, max_components> x;  ///< composition of the liquid
  std::array<double, max_components> y;  ///< composition of the vapour
  double alpha;                          ///< (dP/dd) at constant u [m2/s2]
  double chi;                            ///< (ds/dd) at constant u [J m3/(kg2 K)]
  double phi;                            ///< (ds/du) at constant density [1/K]
  double ksi;                            ///< (dd/dh) at constant P [kg2/(J m3)]
  double psi;                            ///< (dd/dP) at constant h [s2/m2]
  double zeta;                           ///< (dT/dv) at constant u [K kg/m3]
  double spare_60;
  double theta;   ///< expansivity [1/K]
  double kappa;   ///< isothermal compressibility [1/Pa]
  double gamma;   ///< fundamental derivative of gas dynamics
  double eta;     ///< dynamic viscosity [Pa s]
  double lambda;  ///< thermal conductivity [W/(m K)]
  std::array<double, 4> spare_66;
};
static_assert(sizeof(NodeState) == 69 * sizeof(double));

/// The states of all nodes, zone by zone.
using NodeStates = std::vector<std::vector<NodeState>>;

/// The place of a property in output masks and node lists, counted from 0.
namespace slot {
// clang-format off
enum Slot : std::size_t {
  P, T, v, h, s, u, cv, cp, c, q,
  alpha = 12, beta, chi, phi, ksi, psi, zeta, theta, kappa, gamma, eta, lambda, sigma,
  count
};
// clang-format on
}  // namespace slot
using slot::Slot;

/// The properties of one node by slot, without sigma; P and v as decimal logarithms.
using NodeList = std::array<double, slot::sigma>;

}  // namespace gridova

// The ideal gas: heat capacity as a polynomial or in the Einstein form, and its integrals.
#pragma once

#include "velquor/fluid/fluid.hpp"

namespace velquor {

/// The change from the reference temperature T0 to T, at constant pressure.
struct IdealChange {
  double h = 0;  ///< [J/mol]
  double s = 0;  ///< [J/(mol K)]
};

IdealChange ideal_change(Component i, double T);

/// The mole-fraction sum, without an entropy of mixing.
IdealChange ideal_change(const Composition& x, double T);

/// [J/(mol K)]
double ideal_cp(Component i, double T);

/// [J/(mol K2)]
double ideal_dcp_dt(Component i, double T);

}  // namespace velquor

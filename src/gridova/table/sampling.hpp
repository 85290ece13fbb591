// The part of generating a table that needs the host.
#pragma once

#include "gridova/table.hpp"

namespace gridova {

/// Gives a table that has only its settings the fluid's constants, the mesh, the method, the phases
/// of the zones and the saturation line, and returns the states of its nodes. Reports the zones and
/// every refused node on standard output. Throws `TableError`.
NodeStates sample_host(Table& table);

}  // namespace gridova

// The zone mesh file, which is made outside the system, and the plot of a mesh with its nodes.
#pragma once

#include <string>
#include <string_view>

#include "gridova/mesh/maps.hpp"
#include "gridova/mesh/mesh.hpp"
#include "gridova/properties.hpp"

namespace gridova {

/// The most zones that a mesh file may hold. A table takes fewer.
inline constexpr std::int32_t max_mesh_zones = 24;

/// Zones with sound lists and finite coordinates. Throws `TableError` with the file and the line.
Mesh read_mesh(const std::string& path);

/// The same from a file's content. Throws `support::ReadError`.
Mesh parse_mesh(std::string_view text);

/// Writes a Tecplot file, given a state for every node: as it is, or normalised by the ranges of a
/// table. Throws `TableError`.
void write_plot(const std::string& path, const Mesh& mesh, const NodeStates& states,
                const Ranges* normalised_by = nullptr);

}  // namespace gridova

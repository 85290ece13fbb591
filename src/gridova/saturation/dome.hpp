// Where a state lies with respect to the two-phase region. Nothing here allocates.
#pragma once

#include "gridova/pair.hpp"
#include "gridova/point.hpp"
#include "gridova/polygon.hpp"
#include "gridova/saturation/line.hpp"

namespace gridova {

/// Vertex k (from 0) of the dome in the physical variables of a pair.
Point dome_vertex(const SaturationLine& line, Pair pair, std::size_t k);

Location locate_in_dome(const SaturationLine& line, Pair pair, Point values);

/// The same for a state that is given by its vapour quality.
Location locate_quality(double q);

/// Whether a state lies on the vapour side of the line's last record; for "pt", of the line.
bool is_vapour_side(const SaturationLine& line, const FluidConstants& fluid, Pair pair,
                    Point values);

}  // namespace gridova

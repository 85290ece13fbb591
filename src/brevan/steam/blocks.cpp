// The shared blocks that belong to no single region. They are there for a host to read: the library
// computes with the compile-time values of its constants.
#include <array>

#include "brevan/steam/boundary.hpp"
#include "brevan/steam/constants.hpp"
#include "brevan/steam/preparation.hpp"
#include "support/abi.hpp"

namespace brevan::steam {

// The bare numbers belong to the layout; no routine uses them.
// clang-format off
constinit std::array<double, 36> pws_lc EXPORT_AS(pws_lc_) = {
    /*  1 */ enthalpy_offset, entropy_offset,
    /*  3 */ critical_pressure, critical_volume, critical_kelvin, celsius_zero,
    /*  7 */ energy_scale, entropy_scale, reduced_gas_constant,
    /* 10 */ region3_lowest_temperature, critical_temperature, region3_lowest_pressure,
    /* 13 */ triple_pressure, highest_pressure, 3208.3, 165.12406,
    /* 17 */ region3_lowest_volume, region3_highest_volume,
    /* 19 */ triple_temperature, highest_temperature, 705.5,
    /* 22 */ region3_lowest_temperature, triple_temperature,
    /* 24 */ region3_lowest_temperature, region3_highest_temperature,
    /* 26 */ -1, 1860, 1205, 906.1, -0.1, 3, 0.804, 1.065, 0, 0, 0};
// clang-format on

constinit std::array<double, 4> pws_cl EXPORT_AS(pws_cl_) = {L0, L1, L2, twice_L2};

constinit CurrentState pws_cu = {};

}  // namespace brevan::steam

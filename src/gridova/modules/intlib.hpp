// Module intlib: polynomial fits and local interpolation.
#pragma once

#include <cstdint>

#include "support/abi.hpp"

namespace gridova::intlib {

// The 4, 9 or 16 coefficients of the polynomial through as many points. The rest of c is kept.
void bilinear(const double* x, const double* y, const double* f, double* c)
    EXPORT_AS(intlib_mp_bilinear_);
void biquadratic(const double* x, const double* y, const double* f, double* c)
    EXPORT_AS(intlib_mp_biquadratic_);
void bicubic2(const double* x, const double* y, const double* f, double* c)
    EXPORT_AS(intlib_mp_bicubic2_);

/// The 16 coefficients from values and derivatives at 4 points.
void bicubic1(const double* x, const double* y, const double* f, const double* fx, const double* fy,
              const double* fxy, double* c) EXPORT_AS(intlib_mp_bicubic1_);

// Interpolation between n = 16 points: the first fills a (16 x 16) and ipiv (16) for the second.
// With another n nothing is prepared, and the value is undefined.
void bicubic_int_1(const std::int32_t& n, const double* x, const double* y, double* a,
                   std::int32_t* ipiv) EXPORT_AS(intlib_mp_bicubic_int_1_);
double bicubic_int_2(const std::int32_t& n, const double* a, const std::int32_t* ipiv,
                     const double& x, const double& y, const double* f)
    EXPORT_AS(intlib_mp_bicubic_int_2_);

/// The weighted mean; undefined if the arrays differ in length or the weights sum to 0.
void shepard(const orvalis_array& weights, const orvalis_array& values, double& mean)
    EXPORT_AS(intlib_mp_shepard_);

}  // namespace gridova::intlib

// Small dense linear systems, solved by LAPACK. Nothing here allocates.
#pragma once

#include <cstddef>
#include <cstdint>

#include "support/abi.hpp"

namespace gridova::lapack {

inline constexpr std::int32_t max_rows = 32;
inline constexpr std::int32_t max_columns = 16;

/// A matrix that someone else owns, stored column by column without gaps.
struct Matrix {
  double* elements;
  std::int32_t rows;
  std::int32_t columns;

  double& operator()(int row, int column) const { return elements[row + column * rows]; }
};

/// Replaces a square matrix by its LU factors. Returns LAPACK's status: 0 unless it is singular.
[[nodiscard]] std::int32_t factorise(Matrix a, std::int32_t* pivots);

/// Replaces b by the solution of a x = b, given the factors of a. Returns LAPACK's status.
[[nodiscard]] std::int32_t solve(std::int32_t order, const double* factors,
                                 const std::int32_t* pivots, double* b);

/// An estimate of 1 / condition number in the 1-norm; 0 if singular or if LAPACK refuses the
/// matrix. The matrix is overwritten.
double reciprocal_condition(Matrix a);

/// Replaces the top of each column of b by the shortest x that minimises |a x - b|. Directions of a
/// whose reciprocal condition is below `rcond` are left out. a is overwritten. The columns of b
/// hold the right-hand sides in their first rows of a and get x in their first columns of a, so b
/// needs at least as many rows as a has rows or columns; it has at most `max_columns` columns.
/// Returns LAPACK's status: 0 unless an argument is illegal.
[[nodiscard]] std::int32_t least_squares(Matrix a, Matrix b, double rcond);

/// Takes the place of LAPACK's own handler for illegal arguments, which would end the process.
void xerbla(const char* routine, const std::int32_t& argument, std::size_t routine_length)
    EXPORT_AS(xerbla_);

}  // namespace gridova::lapack

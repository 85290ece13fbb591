/*
 * Passes small column-major matrices to Fortran LAPACK, which takes arguments by address and
 * overwrites matrices in place. Factors and pivots from `factorise` feed `solve`, while
 * `reciprocal_condition` factorises for itself. Scratch space is on the stack, so `max_columns`
 * bounds the systems that fit. Failures come back as a status, or as 0 for a condition estimate.
 */
#include "gridova/cell/lapack.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "support/record_writer.hpp"

using std::int32_t;

extern "C" {
void dgetrf_(const int32_t* m, const int32_t* n, double* a, const int32_t* lda, int32_t* ipiv,
             int32_t* info);
void dgetrs_(const char* trans, const int32_t* n, const int32_t* nrhs, const double* a,
             const int32_t* lda, const int32_t* ipiv, double* b, const int32_t* ldb, int32_t* info,
             std::size_t trans_length);
void dgecon_(const char* norm, const int32_t* n, const double* a, const int32_t* lda,
             const double* anorm, double* rcond, double* work, int32_t* iwork, int32_t* info,
             std::size_t norm_length);
void dgelsy_(const int32_t* m, const int32_t* n, const int32_t* nrhs, double* a, const int32_t* lda,
             double* b, const int32_t* ldb, int32_t* jpvt, const double* rcond, int32_t* rank,
             double* work, const int32_t* lwork, int32_t* info);
}

namespace gridova::lapack {
namespace {

constexpr int32_t work_size = 8 * max_columns;  // twice what dgecon and dgelsy need

/// The status with which LAPACK refuses the leading dimension of b.
constexpr int32_t illegal_b = -7;

double one_norm(Matrix a) {
  double norm = 0;
  for (int column = 0; column < a.columns; ++column) {
    // `std::max` keeps `norm` if `sum` is NaN, so the elements must be finite; `is_regular` checks
    // that first.
    double sum = 0;
    for (int row = 0; row < a.rows; ++row) sum += std::abs(a(row, column));
    norm = std::max(norm, sum);
  }
  return norm;
}

}  // namespace

int32_t factorise(Matrix a, int32_t* pivots) {
  int32_t status = 0;
  dgetrf_(&a.rows, &a.columns, a.elements, &a.rows, pivots, &status);
  return status;
}

int32_t solve(int32_t order, const double* factors, const int32_t* pivots, double* b) {
  const int32_t right_hand_sides = 1;
  int32_t status = 0;
  // "N" solves with a itself, not its transpose; the final 1 is the length of that string, which
  // Fortran expects by value.
  dgetrs_("N", &order, &right_hand_sides, factors, &order, pivots, b, &order, &status, 1);
  return status;
}

double reciprocal_condition(Matrix a) {
  // Taken first, because `factorise` overwrites the elements and dgecon needs the norm of the
  // original matrix.
  const double norm = one_norm(a);
  std::array<int32_t, max_columns> integers;
  if (factorise(a, integers.data()) != 0) return 0;
  std::array<double, work_size> work;
  double rcond = 0;
  int32_t status = 0;
  // dgecon reads only the factors, so the pivots in `integers` can be overwritten as its
  // workspace.
  dgecon_("1", &a.rows, a.elements, &a.rows, &norm, &rcond, work.data(), integers.data(), &status,
          1);
  return status == 0 ? rcond : 0;
}

int32_t least_squares(Matrix a, Matrix b, double rcond) {
  // b holds both right-hand sides and solutions: with 3 rows and 6 columns in a, it needs 6 rows.
  if (b.rows < std::max(a.rows, a.columns) || b.columns > max_columns) return illegal_b;
  // Zeros let dgelsy pivot every column freely.
  std::array<int32_t, max_columns> free_columns{};
  std::array<double, work_size> work;
  int32_t rank = 0;
  int32_t status = 0;
  dgelsy_(&a.rows, &a.columns, &b.columns, a.elements, &a.rows, b.elements, &b.rows,
          free_columns.data(), &rcond, &rank, work.data(), &work_size, &status);
  return status;
}

// Returning lets the LAPACK routine hand its negative status back to the caller. Fortran text has
// no closing NUL, hence the length.
void xerbla(const char* routine, const int32_t& argument, std::size_t routine_length) {
  support::write_record(stdout, "** On entry to ", support::trimmed(routine, routine_length),
                        " parameter number ", support::integer_field(argument, 2),
                        " had an illegal value");
}

}  // namespace gridova::lapack

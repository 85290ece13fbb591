/* What the Orvalis property libraries have in common at their boundary.
 *
 * Every argument is passed by address. A text is a field without a terminator, filled up with
 * blanks; its length follows all other arguments, by value, in the order of the texts.
 */
#ifndef ORVALIS_TYPES_H
#define ORVALIS_TYPES_H

#include <stddef.h>
#include <stdint.h>

/* Marks a value that is not available. */
#define ORVALIS_UNDEFINED (-8888.8)

/* What an error text holds after success; anything else is the error. */
#define ORVALIS_NO_ERRORS "No errors"

/* A truth value: written as one of the two below, read by its lowest bit. */
typedef int32_t orvalis_logical;
enum { ORVALIS_FALSE = 0, ORVALIS_TRUE = -1 };

/* An array that is passed with its bounds. For an array of texts an element is one field, whose
 * length trails the other arguments like that of any text. */
typedef struct orvalis_array {
  void* data;       /* the first element */
  ptrdiff_t extent; /* number of elements */
  ptrdiff_t stride; /* distance between neighbours, in elements; 1 when contiguous */
} orvalis_array;

/* A matrix of reals that is passed with its bounds, column by column without gaps. */
typedef struct orvalis_matrix {
  double* data;
  ptrdiff_t rows;
  ptrdiff_t columns;
} orvalis_matrix;

#endif

/* libbrevan: water and steam after IFC-67. See docs/brevan-steam.md. */
#ifndef ORVALIS_BREVAN_H
#define ORVALIS_BREVAN_H

#include "orvalis/types.h"

#ifdef __cplusplus
extern "C" {
#endif

/* ---- Water and steam (IFC-67) ----
 *
 * P [bar], T [°C], v and V [m3/kg], h and u [kJ/kg], s and cp [kJ/(kg K)]; x is the vapour
 * quality. Failures are lines of text; see pwserr_. */

/* The region of a state, with the pair of values that gives a state there. */
enum {
  PWS_LIQUID = 1,       /* region 1: (P, T) */
  PWS_VAPOUR = 2,       /* region 2: (P, T) */
  PWS_DENSE_VAPOUR = 3, /* region 3 beyond the saturated vapour or above 374.15 °C: (V, T) */
  PWS_DENSE_LIQUID = 4, /* the rest of region 3: (V, T) */
  PWS_DENSE_WET = 5,    /* wet, above 350 °C: (x, T) */
  PWS_WET = 6,          /* wet, up to 350 °C: (x, T) */
  PWS_NO_REGION = 7     /* no state; the given values are unchanged */
};

/* An input pair takes two values in the order of its name, and a relative tolerance. It returns the
 * region and overwrites the two values with that region's pair. */
typedef int32_t pws_input_pair(double* first, double* second, const double* eps);

pws_input_pair pwsrpt_, pwsrph_, pwsrps_, pwsrpu_, pwsrpv_, pwsrpx_;
pws_input_pair pwsrth_, pwsrts_, pwsrtu_, pwsrtv_, pwsrtx_, pwsrsx_;
pws_input_pair pwsrhs_, pwsrus_, pwsrvh_, pwsrvs_, pwsrvu_;

/* The properties of the state that x1 and x2 give. The list separates names by commas: P, T, V, H,
 * S, X, CP, DV (viscosity [Pa s]) and TC (thermal conductivity [kW/(m K)]). y has one element for
 * each name. If there is no state, y stays as it was. */
void vudeze_(pws_input_pair* pair, const double* x1, const double* x2, const char* list, double* y,
             size_t list_length);

/* Values out of range are reported and counted, those of a search's trials too. The count is never
 * reset, and when it passes maxerr the process ends with status 1. Both limits are 1000000 at
 * first; a host that must not be stopped sets maxerr to INT32_MAX. */
typedef struct pws_messages {
  int32_t lu;     /* 6: lines go to standard output; any other: to standard error */
  int32_t maxprt; /* reports are written while the count is at most this */
  int32_t maxerr;
  int32_t reserved;
  int32_t nerr; /* the count */
  int32_t more_reserved[3];
} pws_messages;
extern pws_messages pwserr_;

/* What a report is about. */
enum {
  PWS_P_OUT_OF_RANGE = 1,
  PWS_T_OUT_OF_RANGE = 2,
  PWS_P_T_OUT_OF_RANGE = 12,
  PWS_V_T_OUT_OF_RANGE = 42,
  PWS_P_NOT_CONVERGED = -1
};

/* Counts and writes a report of one or two values. The name is ignored. */
void pwser_(const char* name, const int32_t* code, const double* x1, const double* x2,
            size_t name_length);

/* The equations, at (P, T) in regions 1 and 2 and at (V, T) in region 3. None selects a region. */
typedef double pws_function(const double* first, const double* T);

pws_function pws_a3_;                   /* P */
pws_function pws_c1_, pws_c2_;          /* v */
pws_function pws_d1_, pws_d2_, pws_d3_; /* h */
pws_function pws_e1_, pws_e2_, pws_e3_; /* s */
pws_function pws_f1_, pws_f2_, pws_f3_; /* u */
pws_function pws_h1_, pws_h2_, pws_h3_; /* cp */
pws_function pws_ci_;                   /* viscosity [Pa s] at (V, T) in any region */
pws_function pws_cj_;                   /* thermal conductivity [W/(m K)], likewise */

/* Only prepare a state, as each equation does first: they fill pws_s1_, pws_s2_ and pws_s3_. */
void comt1_(const double* P, const double* T);
void comt2_(const double* P, const double* T);
void comt3_(const double* V, const double* T);
/* cp of the state that region 3 prepared last. */
double cp3e_(void);

/* The saturation pressure; psl1_ also leaves dP/dT [bar/K] times 647.3/80.3334 in pws_nt_[0]. */
double pws_pt_(const double* T);
double psl1_(const double* T);
/* The saturation temperature, by bracketing and by Newton's method. */
double pws_it_(const double* P);
double pws_tp_(const double* P);

/* h, u or s at (T, s) or (P, v) in any region, with a relative tolerance. */
typedef double pws_searching_function(const double* first, const double* second, const double* eps);

pws_searching_function pws_ht_, pws_ut_;          /* of (T, s) */
pws_searching_function pws_hp_, pws_sp_, pws_up_; /* of (P, v) */

/* The x with f(c, x) = y, f(x, c) = y and f(x, c, eps) = y. The start values a and b are lost. */
double pws_i1_(pws_function* f, const double* c, const double* y, double* a, double* b,
               const double* eps);
double pws_i2_(pws_function* f, const double* c, const double* y, double* a, double* b,
               const double* eps);
double pws_i3_(pws_searching_function* f, const double* c, const double* y, double* a, double* b,
               const double* eps);
/* The state with gy(V, T) = y and gp(V, T) = P. It replaces both bounds of V and both of T. */
void pws_id_(pws_function* gy, const double* y, pws_function* gp, const double* P, double* Va,
             double* Vb, double* Ta, double* Tb, const double* eps);

/* For a host to read; writing them does not change the formulation's constants. */
extern double pws_lc_[36];                           /* constants and limits */
extern double pws_t1_[36], pws_t2_[36], pws_t3_[68]; /* each region's coefficients */
extern double pws_cl_[4];                            /* those of the boundary of regions 2 and 3 */
extern double pws_s1_[32], pws_s2_[44], pws_s3_[28]; /* each region's last intermediates */
extern double pws_cu_[8];                            /* the P, T and V prepared last */
extern double pws_nt_[4];                            /* the last slope of the saturation line */

#ifdef __cplusplus
}
#endif

#endif

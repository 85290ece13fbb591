/* libbrevan: ideal-gas mixtures, and water and steam after IFC-67.
 * See docs/brevan-gas.md and docs/brevan-steam.md. */
#ifndef ORVALIS_BREVAN_H
#define ORVALIS_BREVAN_H

#include "orvalis/types.h"

#ifdef __cplusplus
extern "C" {
#endif

/* ---- Ideal-gas mixtures ----
 *
 * A mixture is a count, as many names in fields of one length, and as many mole fractions, which
 * should sum to 1. A state is an inputspec and the two values that its letters name:
 *
 *   PT TP Pv Pd Ph Ps Pu Tv Td Th Ts Tu vh vs vu dh ds du hs su
 *
 * P in bar, T in °C, v in m3/kg, d in kg/m3, h and u in kJ/kg, s in kJ/(kg K).
 * Results have no meaning unless the error code is BREVAN_OK.
 *
 * Every argument is required; the names and mole fractions are read only as far as the count goes.
 * A request with a null pointer in place of one reads and writes nothing through it, solves
 * nothing, gives the undefined value for its results and fails with the code of what is missing:
 * BREVAN_UNKNOWN_COMPONENT for the mixture, BREVAN_UNKNOWN_INPUTSPEC for the state,
 * BREVAN_UNKNOWN_OUTPUTSPEC for the output name or an output, BREVAN_UNKNOWN_INFORMATION for the
 * information name. Without the error code a request does nothing. */

/* Capacity of the species table, and of a mixture. */
enum { BREVAN_MAX_SPECIES = 250 };

/* Error codes. */
enum {
  BREVAN_OK = 0,
  BREVAN_UNKNOWN_COMPONENT = 1, /* a name is not in the species table, or there are too many */
  BREVAN_UNKNOWN_INPUTSPEC = 2,
  BREVAN_UNKNOWN_OUTPUTSPEC = 3,
  BREVAN_NO_CONVERGENCE = 4,
  BREVAN_NO_STATE = 5, /* no state with the given values in the model's range, or no mixture */
  BREVAN_UNKNOWN_INFORMATION = 6,
  BREVAN_PRESSURE_NOT_FIXED = 7 /* "Th" or "Tu" where h or u does not depend on the pressure */
};

/* One property, named as an output of brevan_mp_bv_allprops_: "P", "T", "v", ..., "lambda".
 * Consecutive calls at one state solve it once. */
double brevan_mp_bv_prop_(const char* inputspec, const double* first, const double* second,
                          const int32_t* count, const char* names, const double* mole_fractions,
                          const char* outputspec, int32_t* error, size_t inputspec_length,
                          size_t name_length, size_t outputspec_length);

/* All sixteen properties. */
void brevan_mp_bv_allprops_(const char* inputspec, const double* first, const double* second,
                            const int32_t* count, const char* names, const double* mole_fractions,
                            double* P,        /* bar */
                            double* T,        /* °C */
                            double* v,        /* m3/kg */
                            double* d,        /* kg/m3 */
                            double* h,        /* kJ/kg */
                            double* s,        /* kJ/(kg K) */
                            double* u,        /* kJ/kg */
                            double* cv,       /* kJ/(kg K) */
                            double* dP_dT,    /* Pa/K */
                            double* dP_dv,    /* Pa kg/m3 */
                            double* d2P_dT2,  /* Pa/K2 */
                            double* d2P_dv2,  /* Pa (kg/m3)^2 */
                            double* d2P_dTdv, /* Pa kg/(m3 K) */
                            double* dCv_dT,   /* J/(kg K2) */
                            double* eta,      /* Pa s */
                            double* lambda,   /* W/(m K) */
                            int32_t* error, size_t inputspec_length, size_t name_length);

/* "M_mol" in kg/mol, or the limits of the species data, "T_min" and "T_max", in °C. */
double brevan_mp_bv_info_(const int32_t* count, const char* names, const double* mole_fractions,
                          const char* information, int32_t* error, size_t name_length,
                          size_t information_length);

/* The species of the table. All BREVAN_MAX_SPECIES fields of `names` are written; nothing if either
 * argument is null. */
void brevan_mp_bv_compset_(int32_t* count, char* names, size_t name_length);

/* Writes the greeting line to standard output. */
void brevan_mp_brevan_sub_(void);

/* The version record: 3, 0, 1, 24. */
void brevan_mp_bv_getversion_(int32_t version[4]);

/* ---- The IF97 adapter: the host's IF97 module in the shape of a model library ----
 *
 * An inputspec is two of p (bar), t (°C), v (m3/kg), d (kg/m3), h (kJ/kg),
 * s (kJ/(kg K)) and, in second place, q (vapour quality); the module decides which pairs it takes.
 * `errormsg` holds ORVALIS_NO_ERRORS after success. Every argument is required: with a null pointer
 * in place of one, `errormsg` receives "Error in Orvalis: an argument is missing." and the outputs
 * that are there the undefined value (0 from if97_ov_mp_if97_getinfo_); without `errormsg`, and for
 * if97_ov_mp_if97_getfluid_ with any argument missing, nothing is done. */

/* Length of the phase compositions of if97_ov_mp_if97_allprops_. */
enum { BREVAN_IF97_COMPONENTS = 20 };

/* One component, "H2O"; `names` (texts) is filled up with "?" and `concentrations` with 0. */
void if97_ov_mp_if97_getfluid_(int32_t* count, const orvalis_array* names,
                               const orvalis_array* concentrations, size_t name_length);

/* "M_mol" in kg/mol, "P_crit" in bar, or "T_crit", "T_min" or "T_max" in °C. */
double if97_ov_mp_if97_getinfo_(const char* information, char* errormsg, size_t information_length,
                                size_t errormsg_length);

/* One property: "d", "q", "c" (m/s), "eta" (Pa s), "lambda" (W/(m K)), "sigma" (N/m), or an output
 * name of if97_mp_if97_main_. */
double if97_ov_mp_if97_prop_(const char* inputspec, const double* first, const double* second,
                             const char* outputspec, char* errormsg, size_t inputspec_length,
                             size_t outputspec_length, size_t errormsg_length);

/* The same, or a comma-separated list of output names of if97_mp_if97_main_, into `out` (reals). */
void if97_ov_mp_if97_props_(const char* inputspec, const double* first, const double* second,
                            const char* outputspec, const orvalis_array* out, char* errormsg,
                            size_t inputspec_length, size_t outputspec_length,
                            size_t errormsg_length);

/* All properties, in the units above; u in kJ/kg, cv in kJ/(kg K); x[0] = 1 - q and y[0] = q. */
void if97_ov_mp_if97_allprops_(const char* inputspec, const double* first, const double* second,
                               double* P, double* T, double* v, double* d, double* h, double* s,
                               double* u, double* q, double x[BREVAN_IF97_COMPONENTS],
                               double y[BREVAN_IF97_COMPONENTS], double* cv, double* eta,
                               double* lambda, char* errormsg, size_t inputspec_length,
                               size_t errormsg_length);

/* The greeting and the version record of the IF97 module. */
void if97_ov_mp_if97_ov_sub_(void);
void if97_ov_mp_if97_getversion_(int32_t version[4]);

/* ---- What a host provides for the two; found by name at first use ---- */

/* The data folder of a sub-library ("Brevan"), ending with a path separator. */
void fluidpath_(char* folder, size_t folder_length, const char* name, size_t name_length);

/* In libspeciesdb: puts the lines that the database in `folder` holds for a data file into `lines`
 * (texts) and returns their number. A status of 0 means that there are none. */
int32_t sqlite_mp_getfluid_(const char* folder, const char* file_name, const orvalis_array* lines,
                            int32_t* status, size_t folder_length, size_t file_name_length,
                            size_t line_length);

/* Water after IAPWS-IF97 at two named values. `dependents` lists the outputs, separated by commas,
 * up to the first full stop. Names come in either case: p (bar), t (°C), v (m3/kg),
 * h, u (kJ/kg), s, cv, cp (kJ/(kg K)), x (vapour quality), w (m/s), dv (Pa s), tc (W/(m K)),
 * st (N/m). A failure writes `errormsg` and no output. "H2O(IF)" needs (p, t), (p, x) and (t, x),
 * up to and including 1000 bar and 800 °C. */
void if97_mp_if97_main_(const char* name1, const double* value1, const char* name2,
                        const double* value2, const char* dependents, double* output,
                        char* errormsg, size_t name1_length, size_t name2_length,
                        size_t dependents_length, size_t errormsg_length);
void if97_mp_if97_sub_(void);
void if97_mp_getversion_(int32_t version[4]);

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

/* libvelquor: pure fluids and mixtures by the Peng-Robinson equation of state.
 * The library holds one fluid at a time, and calls must not overlap. See docs/velquor.md. */
#ifndef ORVALIS_VELQUOR_H
#define ORVALIS_VELQUOR_H

#include "orvalis/types.h"

#ifdef __cplusplus
extern "C" {
#endif

enum { VELQUOR_MAX_COMPONENTS = 10 };

/* Activity models. Van Laar takes two components; a pure fluid needs none. */
enum { VELQUOR_NRTL = 4, VELQUOR_VAN_LAAR = 5 };

/* Forms of the ideal-gas heat capacity. Every code but 75 means the polynomial. */
enum { VELQUOR_CP_POLYNOMIAL = 0, VELQUOR_CP_EINSTEIN = 75 };

/* Input pairs. */
enum {
  VELQUOR_TP = 1,
  VELQUOR_TV = 2,
  VELQUOR_TS = 3,
  VELQUOR_VP = 4,
  VELQUOR_VU = 5,
  VELQUOR_VH = 6,
  VELQUOR_VS = 7,
  VELQUOR_PU = 8,
  VELQUOR_PH = 9,
  VELQUOR_PS = 10,
  VELQUOR_PQ = 11,
  VELQUOR_TQ = 12,
  VELQUOR_HS = 13,
  VELQUOR_VQ = 15
};

/* Error codes. All but the first two are failures. */
enum {
  VELQUOR_OK = 0,         /* success; a state is of one phase, and q is 0 or 1 */
  VELQUOR_TWO_PHASE = 28, /* success; the state is of two phases, and 0 < q < 1 */

  /* Setting a fluid and asking for a state. */
  VELQUOR_MOLE_FRACTION_SUM = 100, /* the mole fractions do not sum to 1 within 1e-10, or one is
                                      outside [0, 1]; after the latter the previous fluid stays */
  VELQUOR_BAD_FLUID = 101,    /* the records are not those of a fluid; the previous fluid stays */
  VELQUOR_UNKNOWN_PAIR = 500, /* no such input pair */
  VELQUOR_KIJ_NOT_BRACKETED = 500, /* no k_ij between -1.5 and 1 fits a pair */
  VELQUOR_KIJ_NOT_CONVERGED = 501, /* the fit of a k_ij did not converge */
  VELQUOR_BAD_INPUT = 502,         /* a given value is not finite, a given mole fraction is outside
                                      [0, 1], no fluid is set, or a slot number is outside 1 to 15 */

  /* The limits of the fluid. */
  VELQUOR_T_TOO_HIGH = 158, /* T above the highest temperature */
  VELQUOR_T_TOO_LOW = 159,  /* T below the lowest temperature */
  VELQUOR_V_TOO_LOW = 161,  /* v below v(T, Pmax) */
  VELQUOR_P_TOO_LOW = 165,  /* P below the lowest pressure */
  VELQUOR_P_TOO_HIGH = 166, /* P above the highest pressure */

  /* The range of one input pair. */
  VELQUOR_TV_V_TOO_HIGH = 167,    /* two-phase v above v(T, Pmin) */
  VELQUOR_TS_S_TOO_HIGH = 168,    /* s above s(T, Pmin) */
  VELQUOR_TS_S_TOO_LOW = 169,     /* s below s(T, Pmax) */
  VELQUOR_VP_V_TOO_LOW = 170,     /* v below v(Tmin, P) */
  VELQUOR_VP_V_TOO_HIGH = 171,    /* v above v(Tmax, P) */
  VELQUOR_VU_V_TOO_HIGH = 183,    /* v above v(Tmax, Pmin) */
  VELQUOR_VU_V_TOO_LOW = 184,     /* v below v(Tmin, Pmax) */
  VELQUOR_VU_BELOW_PMIN = 185,    /* u below u(v, Pmin) */
  VELQUOR_VU_ABOVE_TMAX = 186,    /* u above u(Tmax, v) */
  VELQUOR_VU_ABOVE_PMAX = 187,    /* u above u(v, Pmax) */
  VELQUOR_VH_V_TOO_HIGH = 188,    /* v above v(Tmax, Pmin) */
  VELQUOR_VH_V_TOO_LOW = 189,     /* v below v(Tmin, Pmax) */
  VELQUOR_VH_BELOW_PMIN = 190,    /* h below h(v, Pmin) */
  VELQUOR_VH_ABOVE_TMAX = 191,    /* h above h(Tmax, v) */
  VELQUOR_VH_ABOVE_PMAX = 192,    /* h above h(v, Pmax) */
  VELQUOR_VS_V_TOO_HIGH = 193,    /* v above v(Tmax, Pmin) */
  VELQUOR_VS_V_TOO_LOW = 194,     /* v below v(Tmin, Pmax) */
  VELQUOR_VS_BELOW_PMIN = 195,    /* s below s(v, Pmin) */
  VELQUOR_VS_ABOVE_TMAX = 196,    /* s above s(Tmax, v) */
  VELQUOR_VS_ABOVE_PMAX = 197,    /* s above s(v, Pmax) */
  VELQUOR_PU_U_TOO_LOW = 181,     /* u below u(Tmin, P) */
  VELQUOR_PU_U_TOO_HIGH = 182,    /* u above u(Tmax, P) */
  VELQUOR_PH_H_TOO_LOW = 179,     /* h below h(Tmin, P) */
  VELQUOR_PH_H_TOO_HIGH = 180,    /* h above h(Tmax, P) */
  VELQUOR_PS_S_TOO_LOW = 198,     /* s below s(Tmin, P) */
  VELQUOR_PS_S_TOO_HIGH = 199,    /* s above s(Tmax, P) */
  VELQUOR_PQ_BAD_QUALITY = 120,   /* q outside [0, 1] */
  VELQUOR_PQ_SUPERCRITICAL = 162, /* P above the critical pressure */
  VELQUOR_TQ_BAD_QUALITY = 200,   /* q outside [0, 1] */
  VELQUOR_TQ_SUPERCRITICAL = 163, /* T above the critical temperature */
  VELQUOR_HS_H_TOO_HIGH = 175,    /* h above h(Tmax, Pmin) */
  VELQUOR_HS_H_TOO_LOW = 176,     /* h below h(Tmin, Pmin) */
  VELQUOR_HS_S_TOO_HIGH = 177,    /* s above s(Pmin, h) */
  VELQUOR_HS_S_TOO_LOW = 178,     /* s below s(Pmax, h) */
  VELQUOR_VQ_BAD_QUALITY = 201,   /* q outside [0, 1] */
  VELQUOR_VQ_V_TOO_HIGH = 172,    /* v above v(Pmin + 1 Pa, q) */
  VELQUOR_VQ_V_TOO_LOW = 173,     /* v below that of the saturated liquid at Pmin + 1 Pa */
  VELQUOR_VQ_NOT_BRACKETED = 174, /* no temperature of the search gives v */

  /* Root finders. */
  VELQUOR_NEWTON_NOT_CONVERGED = 106, /* no convergence in 50 Newton steps */
  VELQUOR_NOT_BRACKETED = 107,        /* the residual has one sign at both ends of a search */
  VELQUOR_NOT_CONVERGED = 108, /* a search did not end on a finite state with the given values */
  VELQUOR_TOO_FEW_SIGN_CHANGES = 164, /* a scan found fewer sign changes than asked for */

  /* The equation of state. */
  VELQUOR_V_BELOW_COVOLUME = 109,            /* fugacity of a component: v below b */
  VELQUOR_BAD_FUGACITY_LOGARITHM = 132,      /* fugacity of a component: no logarithm */
  VELQUOR_MIX_V_BELOW_COVOLUME = 129,        /* fugacities in a mixture: v below b */
  VELQUOR_MIX_BAD_FUGACITY_LOGARITHM = 130,  /* fugacities in a mixture: no logarithm */
  VELQUOR_P_NOT_POSITIVE = 150,              /* h, s and u of a component: P is not positive */
  VELQUOR_BAD_DEPARTURE_LOGARITHM = 151,     /* h, s and u of a component: no logarithm */
  VELQUOR_MIX_P_NOT_POSITIVE = 152,          /* h, s and u of a mixture: P is not positive */
  VELQUOR_MIX_BAD_DEPARTURE_LOGARITHM = 153, /* h, s and u of a mixture: no logarithm */
  VELQUOR_BAD_COSINE = 154,                  /* roots of a cubic: cosine outside [-1, 1] */
  VELQUOR_T_OR_P_NOT_POSITIVE = 155,         /* molar volume, equilibrium: T or P not positive */

  /* Phase equilibrium. */
  VELQUOR_PSAT_SUPERCRITICAL =
      102, /* saturation pressure: T above the component's critical temperature */
  VELQUOR_PSAT_T_TOO_LOW =
      103, /* saturation pressure: T below the pure fluid's lowest temperature */
  VELQUOR_TSAT_SUPERCRITICAL =
      143, /* saturation or dew temperature: P above the critical pressure */
  VELQUOR_BUBBLE_P_UNSETTLED = 104, /* bubble pressure: the vapour's composition does not settle */
  VELQUOR_BUBBLE_P_NOT_CONVERGED = 105, /* bubble pressure: no convergence in 200 pressures */
  VELQUOR_BUBBLE_P_TRIVIAL = 111,       /* bubble pressure: both phases came out alike */
  VELQUOR_DEW_P_UNSETTLED = 116,        /* dew pressure: the liquid's composition does not settle */
  VELQUOR_DEW_P_NOT_CONVERGED = 117,    /* dew pressure: no convergence in 200 pressures */
  VELQUOR_DEW_P_TRIVIAL = 125,          /* dew pressure: both phases came out alike */
  VELQUOR_BUBBLE_T_NO_START = 135, /* bubble temperature: the start estimate does not converge */
  VELQUOR_BUBBLE_T_UNSETTLED =
      122, /* bubble temperature: the vapour's composition does not settle */
  VELQUOR_BUBBLE_T_NOT_CONVERGED = 123, /* bubble temperature: no convergence in 200 temperatures */
  VELQUOR_BUBBLE_T_TRIVIAL = 124,       /* bubble temperature: both phases came out alike */
  VELQUOR_DEW_T_NO_START = 433,         /* dew temperature: the start estimate does not converge */
  VELQUOR_DEW_T_UNSETTLED = 430, /* dew temperature: the liquid's composition does not settle */
  VELQUOR_DEW_T_NOT_CONVERGED = -431, /* dew temperature: no convergence in 200 temperatures */
  VELQUOR_DEW_T_TRIVIAL = 432,        /* dew temperature: both phases came out alike */
  VELQUOR_FLASH_NOT_CONVERGED = 18,   /* flash: no convergence in 100 refinements */
  VELQUOR_FLASH_DIVERGED = 156        /* flash: the vapour fraction fell below -10 */
};

/* One component: 16 reals. */
typedef struct velquor_component {
  double cp_form; /* VELQUOR_CP_POLYNOMIAL or VELQUOR_CP_EINSTEIN */
  double x;       /* mole fraction */
  double tc;      /* critical temperature, degrees Celsius */
  double pc;      /* critical pressure, bar */
  double omega;   /* acentric factor */
  double kappa1;  /* Stryjek-Vera parameter */
  double mw;      /* molar mass, g/mol */
  double tmin;    /* lowest temperature, degrees Celsius */
  double tmax;    /* highest temperature, degrees Celsius */
  /* A, 1e3 B, 1e6 C and 1e9 D of cp0 = A + B T + C T^2 + D T^3 in J/(mol K), T in K; or the four
   * Einstein temperatures in K, scaled in the same way. */
  double cp[4];
  double unused[3];
} velquor_component;

/* One ordered pair of components (i, j): 5 reals. */
typedef struct velquor_pair {
  double dg;    /* energy parameter of the activity model, cal/mol */
  double kij;   /* binary interaction parameter */
  double alpha; /* NRTL non-randomness */
  double t;     /* temperature of these data, K */
  double p;     /* pressure of these data, bar */
} velquor_pair;

/* Makes a fluid the current one. `pairs` has 10 x 10 records, that of (i, j) at [i + 10 j] with i
 * and j counted from 0; only those of two different components of the fluid are read. If either
 * kij of the first pair is 0, the kij of all pairs are fitted. tc [degrees Celsius] and pc [bar]
 * are the critical point of the whole fluid. After VELQUOR_BAD_FLUID, and after
 * VELQUOR_MOLE_FRACTION_SUM for a mole fraction outside [0, 1], the previous fluid stays; after any
 * other failure no fluid is set. */
void set_fluid_(const int16_t* model, const velquor_component* components,
                const velquor_pair* pairs, const double* tc, const double* pc,
                const int16_t* component_count, int32_t* error);

/* Fills the shared block `refstate` from two numbers and the fluid's gas constant. No property
 * depends on it. */
void set_refstate_(const double* a1, const double* a2);

/* Solves a state. The two values of the input pair are read and never written; the others are
 * results. Of a two-phase state, cv to dcvdT mean nothing. xliq and yvap receive one mole fraction
 * for each component: the phases of a two-phase or saturated state. Either may be null: it is then
 * left out. */
void velquor_mp_velquorprops_(const int32_t* input_pair, /* VELQUOR_TP and so on */
                              double* T,                 /* K */
                              double* P,                 /* Pa */
                              double* v,                 /* m3/mol */
                              double* u,                 /* J/mol */
                              double* h,                 /* J/mol */
                              double* s,                 /* J/(mol K) */
                              double* q,                 /* mol of vapour per mol */
                              double* cv,                /* J/(mol K) */
                              double* cp,                /* J/(mol K) */
                              double* dPdT,              /* Pa/K, at constant v */
                              double* dPdv,              /* Pa mol/m3, at constant T */
                              double* d2PdT2,            /* Pa/K2 */
                              double* d2Pdv2,            /* Pa mol2/m6 */
                              double* d2PdTdv,           /* Pa mol/(m3 K) */
                              double* dcvdT,             /* J/(mol K2), at constant v */
                              double* xliq, double* yvap, int32_t* error);

/* The first component alone at given v and u, taken as a vapour without any phase test. Units as
 * above; there is no cp. */
void velquor_mp_vu_tarnel_(double* T, double* P, const double* v, const double* u, double* h,
                           double* s, double* q, double* cv, double* dPdT, double* dPdv,
                           double* d2PdT2, double* d2Pdv2, double* d2PdTdv, double* dcvdT,
                           int32_t* error);

/* The critical point given to set_fluid_, in K and Pa, and the molar volume there in m3/mol. */
void velquor_mp_critpoint_(double* Tc, double* Pc, double* vc, int32_t* error);

/* The limits of the fluid, in K and Pa. */
void velquor_mp_ptminmax_(double* Tmin, double* Tmax, double* Pmin, double* Pmax, int32_t* error);

/* The molar mass of the fluid, kg/mol. */
double velquor_mp_wmol_(void);

/* Writes the greeting line to standard output. */
void velquor_mp_velquor_sub_(void);

void velquor_mp_vlq_getversion_(int32_t version[4]);

#ifdef __cplusplus
}
#endif

#endif

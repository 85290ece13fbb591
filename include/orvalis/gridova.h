/* libgridova: look-up tables of a fluid's properties, sampled from a model of the host.
 * See docs/gridova.md. All values are in the host's unit set "SI", per kilogram. */
#ifndef ORVALIS_GRIDOVA_H
#define ORVALIS_GRIDOVA_H

#include "orvalis/types.h"

#ifdef __cplusplus
extern "C" {
#endif

enum { GRIDOVA_MAX_COMPONENTS = 20 };

/* The model name that loads a stored table; the first component name is then its file. */
#define GRIDOVA_STORED_TABLE "Gridova"

/* The mesh file that gridova_mp_gdv_settable_new_ reads from the working folder. */
#define GRIDOVA_DEFAULT_MESH "gdvmesh.gdv"

/* An argument that the host leaves out (a null pointer) is never read or written: an operation that
 * needs it fails with "Gridova: an argument is missing...", a text left out is empty, and an output
 * left out is skipped. */

/* The error text of a state that the table does not hold. */
#define GRIDOVA_OUTSIDE_TABLE "Gridova: input outside the range of the table..."

/* Positions in a mask of wanted properties, counted from 0. Positions 10 and 11 are empty. */
enum gridova_slot {
  GRIDOVA_P = 0,      /* pressure [Pa] */
  GRIDOVA_T,          /* temperature [K] */
  GRIDOVA_V,          /* specific volume [m3/kg] */
  GRIDOVA_H,          /* enthalpy [J/kg] */
  GRIDOVA_S,          /* entropy [J/(kg K)] */
  GRIDOVA_U,          /* internal energy [J/kg] */
  GRIDOVA_CV,         /* isochoric heat capacity [J/(kg K)] */
  GRIDOVA_CP,         /* isobaric heat capacity [J/(kg K)] */
  GRIDOVA_C,          /* speed of sound [m/s] */
  GRIDOVA_Q,          /* vapour quality [-] */
  GRIDOVA_ALPHA = 12, /* (dP/drho) at constant u [m2/s2] */
  GRIDOVA_BETA,       /* (dP/du) at constant rho [kg/m3] */
  GRIDOVA_CHI,        /* (ds/drho) at constant u [J m3/(kg2 K)] */
  GRIDOVA_PHI,        /* (ds/du) at constant rho [1/K] */
  GRIDOVA_KSI,        /* (drho/dh) at constant P [kg2/(J m3)] */
  GRIDOVA_PSI,        /* (drho/dP) at constant h [s2/m2] */
  GRIDOVA_ZETA,       /* (dT/dv) at constant u [K kg/m3] */
  GRIDOVA_THETA,      /* expansivity [1/K] */
  GRIDOVA_KAPPA,      /* isothermal compressibility [1/Pa] */
  GRIDOVA_GAMMA,      /* fundamental derivative of gas dynamics [-] */
  GRIDOVA_ETA,        /* dynamic viscosity [Pa s] */
  GRIDOVA_LAMBDA,     /* thermal conductivity [W/(m K)] */
  GRIDOVA_SIGMA,      /* surface tension: always ORVALIS_UNDEFINED */
  GRIDOVA_SLOTS
};

/* ---- Settings ----
 * A fluid and table settings may come in either order; the second of them generates the table.
 * A call that neither generates nor loads leaves errormsg as it is, so preset it to
 * ORVALIS_NO_ERRORS. After a failure the previous table stays in use. */

/* Sets the fluid by the host's names for its model and components; only the first component is
 * tabulated. A fluid that is already set changes nothing. */
void gridova_mp_gdv_setfluid_(const char* model, const int32_t* count, const char* names,
                              const double* concentrations, char* errormsg, size_t model_length,
                              size_t name_length, size_t errormsg_length);

/* The older form: it knows no stored tables, and a fluid that is already set drops table settings
 * that wait. */
void gridova_mp_gdv_setfluid_old_(const char* model, const int32_t* count, const char* names,
                                  const double* concentrations, char* errormsg, size_t model_length,
                                  size_t name_length, size_t errormsg_length);

/* Sets the table. A file name of fewer than two characters stores nothing.
 *   type    "consistent", "non-consistent" or "non-consistent-shepard"
 *   method  "bicubic1", "bicubic2", "biquadratic" or "bilinear"
 *   mesh    the mesh file, a name of at most 32 characters
 *   search  "kdtree"
 *   spare   not read */
void gridova_mp_gdv_settable_(const char* file, const char* type, const char* method,
                              const char* mesh, const char* search, const void* spare,
                              char* errormsg, size_t file_length, size_t type_length,
                              size_t method_length, size_t mesh_length, size_t search_length,
                              size_t errormsg_length);

/* The same on the mesh GRIDOVA_DEFAULT_MESH. The saturation line runs from y_min to y_max [K];
 * properties, x_min, x_max and spacing are only recorded. */
void gridova_mp_gdv_settable_new_(const char* file, const char* properties, const double* x_min,
                                  const double* x_max, const double* y_min, const double* y_max,
                                  const double* spacing, const char* type, const char* method,
                                  const char* search, char* errormsg, size_t file_length,
                                  size_t properties_length, size_t type_length,
                                  size_t method_length, size_t search_length,
                                  size_t errormsg_length);

/* Loads a stored table. It needs no host. */
void gridova_mp_gdv_usetable_(const char* file, char* errormsg, size_t file_length,
                              size_t errormsg_length);

/* The settings as last given or loaded, and the number of zones of the table in use. */
void gridova_mp_gdv_tableinfo_(char* model, char* fluid, char* type, char* method, char* search,
                               char* properties, double* x_min, double* x_max, double* y_min,
                               double* y_max, double* spacing, int32_t* zones, size_t model_length,
                               size_t fluid_length, size_t type_length, size_t method_length,
                               size_t search_length, size_t properties_length);

/* Of the table's fluid: molar mass [kg/mol], critical temperature [K] and pressure [Pa], lowest and
 * highest temperature [K]. */
void gridova_mp_gdv_fluidinfo_(double* molar_mass, double* t_critical, double* p_critical,
                               double* t_lowest, double* t_highest);

/* ---- Requests ---- */

/* One property at a state.
 *   pair      "vs", "ps", "ts", "hs", "vh", "vu", "pv", "tv", "ph", "pu", "pt", "pq" or "tq"
 *   property  the name of a slot in lower case; "d", the density [kg/m3]; or "dpdt", "dpdv" or
 *             "d3udv3", as below */
void gridova_mp_gdv_prop_(const char* pair, const char* property, const double* first,
                          const double* second, double* result, char* errormsg, size_t pair_length,
                          size_t property_length, size_t errormsg_length);

/* Several properties at the state that two of T, P, v, u, h and s hold; not by "pq" or "tq". A
 * consistent table computes every property; of its mask only q counts: where the saturation line
 * has a gap at the state's temperature, the request fails if q is marked, and otherwise q is
 * ORVALIS_UNDEFINED. The other types compute what the mask marks, and unmark the pair. A null
 * pointer for any argument fails the request.
 *   dpdt    (dP/dT) at constant v [Pa/K], from T, v, cv, cp and c
 *   dpdv    (dP/dv) at constant T [Pa kg/m3], from v, cv, cp and c
 *   c2      the square of c [m2/s2]
 *   d3udv3  the third derivative of u by v at constant s [J kg2/m9], from v, c and gamma
 *   unused  filled with ORVALIS_UNDEFINED */
void gridova_mp_gdv_allprops_(const char* pair, orvalis_logical mask[GRIDOVA_SLOTS], double* T,
                              double* P, double* v, double* u, double* h, double* s, double* q,
                              double* cv, double* dpdt, double* dpdv, double* alpha, double* beta,
                              double* c2, double* d3udv3, double unused_1[GRIDOVA_MAX_COMPONENTS],
                              double unused_2[GRIDOVA_MAX_COMPONENTS],
                              double unused_3[GRIDOVA_MAX_COMPONENTS], double* eta, double* lambda,
                              double* sigma, char* errormsg, size_t pair_length,
                              size_t errormsg_length);

/* Writes the greeting line to standard output. */
void gridova_mp_gridova_sub_(void);

/* 2, 3, the platform identifier, 10. */
void gridova_mp_gdv_getversion_(int32_t version[4]);

/* ---- What a host provides ----
 * Generating a table finds these operations by name and calls them in this order. Each writes
 * ORVALIS_NO_ERRORS or its error into errormsg. */

void orvalis_mp_init_orvalis_(void);

/* Selects "SI" at the start and the host's own "OV" at the end. The other three texts are blank. */
void orvalis_mp_setunits_(const char* unit_set, const char* second, const char* third,
                          const char* fourth, char* errormsg, size_t unit_set_length,
                          size_t second_length, size_t third_length, size_t fourth_length,
                          size_t errormsg_length);

/* Selects the fluid; the count is 1. */
void orvalis_mp_setfluid_(const char* model, const int32_t* count, const char* names,
                          const double* concentrations, char* errormsg, size_t model_length,
                          size_t name_length, size_t errormsg_length);

/* The values of gridova_mp_gdv_fluidinfo_. */
void orvalis_mp_allinfo_(double* molar_mass, double* t_critical, double* p_critical,
                         double* t_lowest, double* t_highest, char* errormsg,
                         size_t errormsg_length);

/* The vapour quality by "Tv": 0 or less in the liquid, 1 or more in the vapour. */
double orvalis_mp_vaporqual_(const char* pair, const double* first, const double* second,
                             char* errormsg, size_t pair_length, size_t errormsg_length);

/* The specific volume [m3/kg] by "PT"; asked at the critical point. */
double orvalis_mp_specvolume_(const char* pair, const double* first, const double* second,
                              char* errormsg, size_t pair_length, size_t errormsg_length);

/* All properties by "Tv", by "Tv_1ph" (as one phase, at the critical point) or by "Tq" with q 0 or
 * 1, in the units of gridova_slot. d is the density [kg/m3]; x and y are the mole fractions of the
 * liquid and the vapour. What the host does not have is ORVALIS_UNDEFINED. */
void orvalis_mp_allprops_(const char* pair, const double* first, const double* second, double* P,
                          double* T, double* v, double* d, double* h, double* s, double* u,
                          double* q, double x[GRIDOVA_MAX_COMPONENTS],
                          double y[GRIDOVA_MAX_COMPONENTS], double* cv, double* cp, double* c,
                          double* alpha, double* beta, double* chi, double* phi, double* ksi,
                          double* psi, double* zeta, double* theta, double* kappa, double* gamma,
                          double* eta, double* lambda, char* errormsg, size_t pair_length,
                          size_t errormsg_length);

/* Frees what the calls above made. */
void orvalis_mp_releaseobjects_(void);

#ifdef __cplusplus
}
#endif

#endif

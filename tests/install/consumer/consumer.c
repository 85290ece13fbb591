/* Calls each installed library from C, through the installed headers and with the installed data.
 */
#include <orvalis/brevan.h>
#include <orvalis/gridova.h>
#include <orvalis/ovunix.h>
#include <orvalis/velquor.h>
#include <stdio.h>

static int check(int holds, const char* what) {
  if (!holds) fprintf(stderr, "wrong: %s\n", what);
  return holds;
}

/* Water needs the species data, fluidpath and the IF97 module. */
static int has_liquid_water(void) {
  const int32_t count = 1;
  const double P = 1, T = 20, x = 1;
  int32_t error;
  const double d = brevan_mp_bv_prop_("PT", &P, &T, &count, "H2O(IF)", &x, "d", &error, 2, 7, 1);
  return error == BREVAN_OK && d > 998 && d < 999;
}

int main(void) {
  int32_t velquor[4], gridova[4];
  velquor_mp_vlq_getversion_(velquor);
  gridova_mp_gdv_getversion_(gridova);
  const int sound = check(velquor[0] == 2 && velquor[3] == 34, "libvelquor's version") &&
                    check(gridova[2] == getplatformid_(), "libgridova's platform") &&
                    check(has_liquid_water(), "the density of water");
  return sound ? 0 : 1;
}

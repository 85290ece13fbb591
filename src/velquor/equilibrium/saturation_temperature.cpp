#include "velquor/equilibrium/saturation_temperature.hpp"

#include <limits>

#include "velquor/equilibrium/memo.hpp"
#include "velquor/equilibrium/saturation_pressure.hpp"
#include "velquor/numerics/ridders.hpp"
#include "velquor/numerics/roots.hpp"

namespace velquor {

constinit block::SaturationTarget block::psatvars{};

namespace {

using block::psatvars;

constexpr double newton_tolerance = 0.001;  // K
constexpr double difference_step = 0.1;     // K

constinit ComponentArray<Memo<Result>> memos{};

/// What becomes of a P below the saturation pressure at TMIN: Newton's method looks below TMIN, or
/// the search is refused.
enum class BelowLowest { searched, refused };

void find_tsat(Component i, double P, BelowLowest below, double& Tsat, Error& ierr) {
  psatvars = {P, i};
  if (!has_place(i)) {
    ierr = Error::bad_input;
    return;
  }
  if (const Error error = number_error(P); failed(error)) {
    ierr = error;
    return;
  }
  if (P > fluid.PC[i]) {
    ierr = Error::tsat_supercritical;
    return;
  }
  const double T = bracket2(deltapsat, fluid.TC[i], fluid.TMIN[i], 0, ierr);
  if (ierr != Error::not_bracketed) {
    Tsat = T;
  } else if (below == BelowLowest::searched) {
    Tsat = newton(functsat, fluid.TMIN[i], newton_tolerance, ierr);
  }
}

}  // namespace

// Below TMIN a component of a mixture has only what stands for its saturation pressure, and a
// temperature found on that is a start value for the library's own searches, never an answer. A
// pure fluid has none there, and Newton's method fails on it.
void calc_tsat(const Component& i, const double& P, double& Tsat, Error& ierr) {
  find_tsat(i, P, is_pure() ? BelowLowest::searched : BelowLowest::refused, Tsat, ierr);
}

Result saturation_temperature(Component i, double P) {
  return memos[i].recall(P, [&] {
    Result T;
    find_tsat(i, P, BelowLowest::searched, T.value, T.error);
    return T;
  });
}

double deltapsat(const double& T, Error& ierr) {
  if (!has_place(psatvars.ICOMP)) {
    ierr = Error::bad_input;
    return 0;
  }
  if (ierr = number_error(psatvars.PTARGET); failed(ierr)) return 0;
  const Result P = saturation_pressure(psatvars.ICOMP, T);
  ierr = P.error;
  return failed(ierr) ? 0 : P.value - psatvars.PTARGET;
}

double ft(const double& T) {
  if (!has_place(psatvars.ICOMP)) return std::numeric_limits<double>::quiet_NaN();
  return saturation_pressure(psatvars.ICOMP, T).value - psatvars.PTARGET;
}

double dft(const double& T) {
  double error_estimate;
  return dfridr3(ft, T, difference_step, error_estimate);
}

void functsat(const double& T, double& f, double& df) {
  f = ft(T);
  df = dft(T);
}

}  // namespace velquor

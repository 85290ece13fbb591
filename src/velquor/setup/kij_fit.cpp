#include "velquor/setup/kij_fit.hpp"

#include <cmath>

#include "velquor/eos/fugacity.hpp"
#include "velquor/numerics/brent.hpp"

namespace velquor {
namespace {

constexpr double lowest_k = -1.5;
constexpr double highest_k = 1.0;
constexpr double k_tolerance = 1e-6;

constexpr Composition equimolar{{0.5, 0.5}};

/// Makes the fluid the binary of components i and j of the whole one, as far as the fit can see.
void narrow_to_pair(const Fluid& whole, int i, int j) {
  for (const auto field : {&Fluid::TC, &Fluid::PC, &Fluid::OMEGA, &Fluid::K1}) {
    (fluid.*field)[1] = (whole.*field)[i];
    (fluid.*field)[2] = (whole.*field)[j];
  }
  for (const auto field : {&Fluid::ALFA, &Fluid::TAU, &Fluid::TBIN, &Fluid::PBIN}) {
    (fluid.*field)(1, 2) = (whole.*field)(i, j);
    (fluid.*field)(2, 1) = (whole.*field)(j, i);
  }
  fluid.NCOMP = 2;
}

Error fit_pair(int i, int j) {
  const Fluid whole = fluid;
  narrow_to_pair(whole, i, j);
  Error error;
  k_ij_brent(lowest_k, highest_k, k_tolerance, error);
  const double k = fluid.KIJ(1, 2);
  fluid = whole;
  fluid.KIJ(i, j) = fluid.KIJ(j, i) = k;
  return error;
}

}  // namespace

void calc_kij(Error& ierr) {
  ierr = Error::none;
  const int count = components().count;
  for (int i = 1; i < count; ++i) {
    for (int j = i + 1; j <= count; ++j) {
      const Error error = fit_pair(i, j);
      if (!failed(ierr)) ierr = error;
    }
  }
}

// By the equation of state, gE/RT = sum x_i (ln phi_i in the mixture - ln phi of the pure liquid).
double k_ij_eqn(const double& k, Error& ierr) {
  fluid.KIJ(1, 2) = fluid.KIJ(2, 1) = k;
  const double T = fluid.TBIN(1, 2);
  const double P = fluid.PBIN(1, 2);
  PerComponent pure{}, mixed{};
  for (const Component i : components()) {
    double v;
    pure[i] = lnfi(i, P, T, Phase::liquid, v, ierr);
    if (failed(ierr)) return 0;
  }
  calc_fimix(equimolar, P, T, Phase::liquid, mixed, ierr);
  if (failed(ierr)) return 0;

  double gert = 0;
  calc_gert(equimolar, gert);
  const auto share = [&](int i) { return equimolar[i] * (std::log(mixed[i]) - pure[i]); };
  return gert - (share(1) + share(2));
}

void k_ij_brent(const double& k1, const double& k2, const double& tol, Error& ierr) {
  brent(k_ij_eqn, k1, k2, tol, EndTest::never, ierr);
  if (ierr == Error::not_bracketed) ierr = Error::kij_not_bracketed;
  if (ierr == Error::not_converged) ierr = Error::kij_not_converged;
}

}  // namespace velquor

#include "velquor/eos/activity.hpp"

#include <cmath>

#include "velquor/numerics/series.hpp"

namespace velquor {
namespace {

/// gE/RT = A12 A21 x1 x2/(A12 x1 + A21 x2)
void van_laar(const Composition& x, double& gert, PerComponent& lngamma) {
  const double A12 = fluid.TAU(1, 2);
  const double A21 = fluid.TAU(2, 1);
  if (A12 * A21 == 0) {  // an ideal solution, for which the formula can be 0/0
    gert = lngamma[1] = lngamma[2] = 0;
    return;
  }
  const double total = A12 * x[1] + A21 * x[2];
  gert = A12 * A21 * x[1] * x[2] / total;
  lngamma[1] = A12 * square(A21 * x[2] / total);
  lngamma[2] = A21 * square(A12 * x[1] / total);
}

}  // namespace

Activity::Activity() {
  if (fluid.GEMODEL != ActivityModel::nrtl) return;
  for (const Component j : components()) {
    for (const Component i : components()) G_(i, j) = std::exp(-fluid.ALFA(i, j) * fluid.TAU(i, j));
  }
}

void Activity::evaluate(const Composition& x, double& gert, PerComponent& lngamma) const {
  if (fluid.GEMODEL == ActivityModel::nrtl) nrtl(x, gert, lngamma);
  if (fluid.GEMODEL == ActivityModel::van_laar) van_laar(x, gert, lngamma);
}

// With S_i = sum_j x_j G_ji and the local mean m_i = sum_j x_j tau_ji G_ji / S_i:
//
//   gE/RT = sum_i x_i m_i,   ln gamma_i = m_i + sum_j (x_j/S_j) G_ij (tau_ij - m_j)
void Activity::nrtl(const Composition& x, double& gert, PerComponent& lngamma) const {
  PerComponent mean, share;
  for (const Component i : components()) {
    const double S = mole_average(x, G_.columns[i]);
    mean[i] =
        sum_over_components([&](Component j) { return x[j] * fluid.TAU(j, i) * G_(j, i); }) / S;
    share[i] = x[i] / S;
  }
  gert = mole_average(x, mean);
  for (const Component i : components()) {
    lngamma[i] = mean[i] + sum_over_components([&](Component j) {
                   return share[j] * G_(i, j) * (fluid.TAU(i, j) - mean[j]);
                 });
  }
}

void calc_gert(const Composition& x, double& gert) {
  PerComponent unused;
  Activity().evaluate(x, gert, unused);
}

void calc_lngamma(const Composition& x, PerComponent& lngamma) {
  double unused;
  Activity().evaluate(x, unused, lngamma);
}

}  // namespace velquor

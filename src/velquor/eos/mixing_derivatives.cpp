/*
 * Differentiates a mixture's a and b up to three times over temperature by carrying the sums Q and
 * D of the mixing rule as series of derivatives. Each step works out one new order of Q and D and
 * takes the lower orders from the shared blocks, where the first and second steps leave theirs.
 * The third step stores nothing. All of them must see the same T and composition, since otherwise
 * one series would join orders that belong to different states.
 */
#include "velquor/eos/mixing_derivatives.hpp"

#include "velquor/eos/mixing.hpp"
#include "velquor/numerics/series.hpp"

namespace velquor {

constinit block::MixtureSlope block::dabmix_dt{};
constinit block::MixtureCurvature block::d2abmix_dt2{};

namespace {

using block::abmix;
using block::d2abmix_dt2;
using block::dabmix_dt;

/// Picks one order of a series.
using Order = double Series::*;

struct RuleDerivative {
  double Q, D;
};

/// One derivative of Q and D. They depend on T through a_i/RT and gE/RT alone, and linearly.
template <class Attraction>
RuleDerivative differentiate_rule(Order order, double T, const Composition& x,
                                  const PerComponent& B, double gert, Attraction attraction) {
  const Series per_T = reciprocal(variable(T));
  PerComponent e;  // that derivative of a_i/RT
  // The product rule needs a_i and its derivatives up to the order asked for, so each caller's
  // function supplies the series that far.
  for (const Component i : components()) e[i] = (attraction(i) * per_T).*order / R;

  // With gE constant, gE/RT varies as 1/T: gert * T is the constant factor, and the first order
  // comes to -gert/T.
  RuleDerivative derivative{0, gert * T * per_T.*order / wong_sandler_C};
  for (const Component i : components()) {
    derivative.D += x[i] * e[i] / B[i];
    for (const Component j : components()) {
      derivative.Q -= 0.5 * x[i] * x[j] * (e[i] + e[j]) * interaction(i, j);
    }
  }
  return derivative;
}

/// b = Q/(1 - D) and a = R T b D.
void apply_rule(Order order, double T, const Series& Q, const Series& D, double& da, double& db) {
  const Series b = Q * reciprocal(Series{1} - D);
  da = R * (variable(T) * b * D).*order;
  db = b.*order;
}

block::MixtureCurvature::Terms curvature_terms(const Series& N, const Series& D) {
  // Since y' = -D', the quotient rule gives (N/y)' = N'/y + N D'/y^2, and differentiating once
  // more gives these three groups. They stand in the field order of Terms, with 1/y^3 first and
  // 1/y^2 last.
  return {2 * N.value * square(D.d1), N.d2, 2 * N.d1 * D.d1 + N.value * D.d2};
}

double curvature(const block::MixtureCurvature::Terms& terms, double y) {
  return terms.over_y3 / cube(y) + terms.over_y / y + terms.over_y2 / square(y);
}

}  // namespace

void calc_dabmix_dt(const double& T, const Composition& x, const double&, const double&,
                    const PerComponent& A, const PerComponent& B, const double& Q, const double& D,
                    const double& GERT, double& damdt, double& dbmdt) {
  const RuleDerivative first = differentiate_rule(&Series::d1, T, x, B, GERT, [&](Component i) {
    calc_da_dt(i, T, dabmix_dt.DA1[i]);
    return Series{A[i], dabmix_dt.DA1[i]};
  });
  dabmix_dt.DD1 = first.D;
  dabmix_dt.DQ1 = first.Q;
  apply_rule(&Series::d1, T, {Q, first.Q}, {D, first.D}, damdt, dbmdt);
}

void calc_d2abmix_dt2(const double& T, const Composition& x, double& d2am, double& d2bm) {
  const RuleDerivative second =
      differentiate_rule(&Series::d2, T, x, abmix.B, abmix.GERT, [](Component i) {
        calc_d2a_dt2(i, d2abmix_dt2.DA2[i]);
        return Series{abmix.A[i], dabmix_dt.DA1[i], d2abmix_dt2.DA2[i]};
      });
  const Series Q{abmix.Q, dabmix_dt.DQ1, second.Q};
  const Series D{abmix.D, dabmix_dt.DD1, second.D};
  // R is left out of this N, so the stored terms belong to a/R, and the factor comes in when d2am
  // is formed.
  d2abmix_dt2.of_a = curvature_terms(variable(T) * Q * D, D);
  d2abmix_dt2.of_b = curvature_terms(Q, D);
  d2abmix_dt2.y = 1 - D.value;
  d2abmix_dt2.DD2 = second.D;
  d2abmix_dt2.DQ2 = second.Q;
  d2am = R * curvature(d2abmix_dt2.of_a, d2abmix_dt2.y);
  d2bm = curvature(d2abmix_dt2.of_b, d2abmix_dt2.y);
}

void calc_d3abmix_dt3(const double& T, const Composition& x, double& d3am, double& d3bm) {
  const RuleDerivative third =
      differentiate_rule(&Series::d3, T, x, abmix.B, abmix.GERT, [](Component i) {
        Series a{abmix.A[i], dabmix_dt.DA1[i], d2abmix_dt2.DA2[i]};
        calc_d3a_dt3(i, a.d3);
        return a;
      });
  apply_rule(&Series::d3, T, {abmix.Q, dabmix_dt.DQ1, d2abmix_dt2.DQ2, third.Q},
             {abmix.D, dabmix_dt.DD1, d2abmix_dt2.DD2, third.D}, d3am, d3bm);
}

}  // namespace velquor

/*
 * Checks the equation of state against hand-computed numbers, finite differences and a Helmholtz
 * energy built from a and b alone. host::use puts a fluid into the global block `fluid`, from
 * which the routines take their parameters, so a test that edits the block leaves it changed until
 * a later test loads a fluid again. Results come back through reference arguments beside an Error;
 * several tests preset them to 7 or to a known code, which shows whether a call wrote them.
 */
#include <bit>
#include <cstdint>
#include <cstring>
#include <limits>
#include <utility>

#include "velquor/checks.hpp"
#include "velquor/eos/caloric.hpp"
#include "velquor/eos/component.hpp"
#include "velquor/eos/cubic.hpp"
#include "velquor/eos/fugacity.hpp"
#include "velquor/eos/mixing_derivatives.hpp"
#include "velquor/equilibrium/saturation_pressure.hpp"
#include "velquor/equilibrium/saturation_temperature.hpp"
#include "velquor/interface/phase_routines.hpp"

namespace velquor {
namespace {

namespace host = test::velquor;
using host::close_to;
using host::slope;
using testing::DoubleNear;
using testing::Each;
using testing::ElementsAre;

TEST(Kappa, HasItsDerivativesBelowTheCriticalPointAndNoneFromThere) {
  host::use("methanol");
  // The kappa1 term carries the factor (1 + sqrt(Tr)) (0.7 - Tr), which is zero at a reduced
  // temperature of 0.7. At 0.49 the root is 0.7, so the factor is 1.7 * 0.21 = 0.357 and kappa
  // about 1.10984.
  EXPECT_NEAR(k_sv(1, 0.7 * fluid.TC[1]), 1.169872, 1e-6);  // kappa0
  EXPECT_NEAR(k_sv(1, 0.49 * fluid.TC[1]), 1.169872 - 0.16816 * 1.7 * 0.21, 1e-6);
  const std::array orders{k_sv, dk_sv, d2k_sv, d3k_sv};
  for (std::size_t n = 1; n < orders.size(); ++n) {
    const double difference = slope([&](double T) { return orders[n - 1](1, T); }, 350, 0.5);
    EXPECT_THAT(orders[n](1, 350), close_to(difference, 1e-8));
    EXPECT_EQ(orders[n](1, fluid.TC[1]), 0);
  }
}

TEST(Activity, GivesHandComputedValues) {
  host::use("methanol_water");
  fluid.TAU(1, 2) = 1, fluid.TAU(2, 1) = 2;
  double gert;
  calc_gert({0.25, 0.75}, gert);
  // G21 belongs to a TAU twice as large, hence exp(-2 * 0.2994), the square of G12. The factor
  // 0.1875 is 0.25 * 0.75.
  const double G12 = std::exp(-0.2994), G21 = G12 * G12;
  EXPECT_NEAR(gert, 0.1875 * (2 * G21 / (0.25 + 0.75 * G21) + G12 / (0.75 + 0.25 * G12)), 1e-15);

  fluid.GEMODEL = ActivityModel::van_laar;
  PerComponent lngamma;
  calc_lngamma({0, 1}, lngamma);
  EXPECT_EQ(lngamma[1], 1);  // at infinite dilution, A12
  EXPECT_EQ(lngamma[2], 0);

  // With both parameters zero the van Laar quotient is 0 / 0; the excess energy must still be 0
  // and not NaN.
  fluid.TAU(1, 2) = fluid.TAU(2, 1) = 0;
  calc_gert({0.5, 0.5}, gert);
  EXPECT_EQ(gert, 0);
}

/// n A_res/RT of the amounts n in the volume V, from a and b alone.
double residual_helmholtz(double T, double V, Composition n) {
  // The sum must be taken before n is made into fractions, which is what mixture_parameters works
  // on. Multiplying by the total at the end keeps the energy extensive, as its derivative by one
  // amount needs.
  const double total = sum(n), v = V / total, root2 = std::sqrt(2);
  normalise(n);
  const auto [a, b] = mixture_parameters(n, T);
  const double ratio = (v + (1 + root2) * b) / (v + (1 - root2) * b);
  return total * (-std::log(1 - b / v) - a / (2 * root2 * b * R * T) * std::log(ratio));
}

TEST(Fugacity, IsTheDerivativeOfTheHelmholtzEnergyByEachAmount) {
  for (const std::string_view name : fluids::mixture_names()) {
    host::use(name);
    for (const auto& [phase, pressure] : {std::pair{Phase::liquid, 1e7}, {Phase::vapour, 2e4}}) {
      const double T = 320, P = pressure;
      PerComponent phi;
      Error ierr;
      double v;
      calc_fimix(fluid.X, P, T, phase, phi, ierr);
      const auto [a, b] = mixture_parameters(fluid.X, T);
      calc_v(a, b, T, P, phase, v, ierr);
      for (const Component i : components()) {
        // Here v serves as the total volume: the fractions of fluid.X sum to one, so it equals the
        // molar volume, and it stays fixed while one amount changes.
        const auto with_amount = [&](double amount) {
          Composition n = fluid.X;
          n[i] = amount;
          return residual_helmholtz(T, v, n);
        };
        // ln phi is the derivative of n A_res/RT at constant T and V, less ln Z, with Z = P v / (R
        // T).
        const double expected = slope(with_amount, fluid.X[i], 1e-4) - std::log(P * v / (R * T));
        EXPECT_NEAR(std::log(phi[i]), expected, 1e-8) << name << " " << i;
      }
    }
  }
}

TEST(Fugacity, WritesNoCoefficientWithoutAVolume) {
  host::use("propane_pentane");
  PerComponent phi{7, 7};
  Error ierr;
  calc_fimix(fluid.X, 0, 300, Phase::liquid, phi, ierr);
  EXPECT_EQ(ierr, Error::t_or_p_not_positive);
  calc_fimix(fluid.X, 1e7, 2000, Phase::liquid, phi, ierr);  // Newton runs to a root below b
  EXPECT_EQ(ierr, Error::mix_v_below_covolume);
  EXPECT_EQ(phi[1], 7);

  double v;
  EXPECT_EQ(lnfi(1, 1e7, 2000, Phase::liquid, v, ierr), 0);
  EXPECT_EQ(ierr, Error::v_below_covolume);
}

TEST(Mixing, DifferentiatesWithTheExcessGibbsEnergyHeldConstant) {
  host::use("acetone_methanol_water");
  const double T0 = 400;
  const Composition& x = fluid.X;
  const block::Mixture& m = block::abmix;
  Series a, b;
  calc_abmix(T0, x, a.value, b.value);
  // Takes A, B, Q, D and GERT from the block that calc_abmix has just filled for T0, so the two
  // calls cannot change places.
  calc_dabmix_dt(T0, x, a.value, b.value, m.A, m.B, m.Q, m.D, m.GERT, a.d1, b.d1);
  calc_d2abmix_dt2(T0, x, a.d2, b.d2);
  calc_d3abmix_dt3(T0, x, a.d3, b.d3);

  const auto D = [&](double T) {
    // Refills the block behind m at T. GERT is the excess energy over RT, and calc_gert gets no
    // temperature; holding the energy itself constant means scaling GERT by T0 / T, so the
    // difference GERT (T0 / T - 1) is added to D. At T0 it vanishes.
    mixture_parameters(x, T);
    return m.D + m.GERT * (T0 / T - 1) / wong_sandler_C;
  };
  const auto b_of = [&](double T) {
    // D(T) has to run first, in its own statement, since it refills the block that m.Q is read
    // from; in one expression m.Q could still belong to another temperature.
    const double y = 1 - D(T);
    return m.Q / y;
  };
  const auto a_of = [&](double T) { return R * T * b_of(T) * D(T); };
  const auto check = [&](const Series& series, auto f) {
    // The slopes are nested: the third derivative evaluates f 4 * 4 * 4 = 64 times and reaches 3 *
    // 2 * 2 = 12 to each side of T0. Rounding grows with each division by the step, hence the
    // looser bound for d3.
    const auto f1 = [&](double T) { return slope(f, T, 2); };
    const auto f2 = [&](double T) { return slope(f1, T, 2); };
    EXPECT_THAT(series.d1, close_to(f1(T0), 1e-6));
    EXPECT_THAT(series.d2, close_to(f2(T0), 1e-6));
    EXPECT_THAT(series.d3, close_to(slope(f2, T0, 2), 1e-5));
  };
  check(a, a_of);
  check(b, b_of);
}

TEST(Mixing, ReadsNoPlaceBeyondTheBlocksWhateverCountAHostWrites) {
  host::use("acetone_methanol_water");
  const auto mixture_at = [](int count) {
    fluid.NCOMP = static_cast<std::int16_t>(count);
    double a = 0, b = 0, gert = 0;
    calc_abmix(400, fluid.X, a, b);
    calc_gert(fluid.X, gert);
    return std::array{a, b, gert};
  };
  const auto all_places = mixture_at(max_components);
  // Unfilled places may yield NaN, which has to count as equal to NaN here.
  const auto as_all_places = testing::Pointwise(testing::NanSensitiveDoubleEq(), all_places);
  EXPECT_THAT(mixture_at(std::numeric_limits<std::int16_t>::max()), as_all_places);
  EXPECT_THAT(mixture_at(max_components + 1), as_all_places);
  mixture_at(std::numeric_limits<std::int16_t>::min());
}

TEST(Volume, BothFindersReachTheRootOfEachPhase) {
  host::use("propane");
  const double T = 300, P = 1e6;
  const auto [a, b] = component_parameters(1, T);
  for (const auto finder : {calc_v, calc_v_nr}) {
    double vL, vV;
    Error ierr = Error::bad_input;
    finder(a, b, T, P, Phase::liquid, vL, ierr);
    finder(a, b, T, P, Phase::vapour, vV, ierr);
    EXPECT_EQ(ierr, Error::none);
    // The pressure of a liquid is steep in its volume, so a small error left in vL shows far
    // larger in P than the same error in vV; hence 1e-3 against 1e-6.
    EXPECT_THAT(calc_p(T, vL, a, b), close_to(P, 1e-3));
    EXPECT_THAT(calc_p(T, vV, a, b), close_to(P, 1e-6));
    EXPECT_GT(vV, 20 * vL);

    double untouched = 7;
    finder(a, b, T, 0, Phase::vapour, untouched, ierr);
    EXPECT_EQ(ierr, Error::t_or_p_not_positive);
    EXPECT_EQ(untouched, 7);
    finder(NAN, b, T, P, Phase::vapour, vV, ierr);
    EXPECT_EQ(ierr, Error::newton_not_converged);
  }
  const auto [A, B] = reduced_parameters(a, b, T, P);
  // Putting Z = B into Z^3 - (1 - B) Z^2 + (A - 3 B^2 - 2 B) Z - (A B - B^2 - B^3) cancels the
  // terms in A and B^3 and leaves -2 B^2.
  EXPECT_NEAR(fz(B, A, B), -2 * B * B, 1e-17);
  EXPECT_NEAR(dfz(B, A, B), 2 * B * B - 4 * B + A, 1e-16);
}

TEST(Volume, IsTheOnlyRootForEitherPhase) {
  host::use("propane");
  const auto [a, b] = component_parameters(1, 360);
  for (const auto finder : {calc_v, calc_v_nr}) {
    for (const Phase phase : {Phase::liquid, Phase::vapour}) {
      double v;
      Error ierr;
      finder(a, b, 360, 2e6, phase, v, ierr);
      EXPECT_THAT(calc_p(360, v, a, b), close_to(2e6, 1e-6));
    }
  }
}

TEST(Volume, OfALiquidConvergesAtTheLowestPressures) {
  host::use("toluene");
  const auto [a, b] = component_parameters(1, 200);
  for (const double P : {1e-3, 0.1, 10.0}) {
    double v;
    Error ierr;
    calc_v(a, b, 200, P, Phase::liquid, v, ierr);
    // The bound is absolute because a liquid is so stiff that the last digits of v already move a
    // pressure this low by a visible share.
    EXPECT_NEAR(calc_p(200, v, a, b), P, 1e-3);
  }
}

TEST(CubicRoots, AreThreeOneOrATripleOne) {
  const auto roots_of = [](Cubic cubic) {
    std::array<double, 3> roots;
    Error ierr = Error::bad_input;
    calc_cubicroots(cubic, roots, ierr);
    EXPECT_EQ(ierr, Error::none);
    return roots;
  };
  const auto near = [](double x) { return DoubleNear(x, 1e-9); };
  // (x - 1)(x - 2)(x - 3): the smallest root comes first, the largest second and the middle one
  // last.
  EXPECT_THAT(roots_of({-6, 11, -6}), ElementsAre(near(1), near(3), near(2)));
  // (x - 2)(x^2 + 1), and below it (x + 2)(x^2 + 1), have one real root; it fills the three
  // places, just as the triple root of (x - 2)^3 does.
  EXPECT_THAT(roots_of({-2, 1, -2}), Each(near(2)));
  EXPECT_THAT(roots_of({2, 1, 2}), Each(near(-2)));
  EXPECT_THAT(roots_of({-6, 12, -8}), Each(2));
}

// Two cubics in the lanes of one register are each the cubic on its own, to the last bit: the
// saturation search may take its values two at a time.
TEST(CubicRoots, InLanesAreEachCubicOnItsOwn) {
  const auto bits = [](double x) { return std::bit_cast<std::uint64_t>(x); };
  host::use("propane");
  for (const double T : {200.0, 340.0, 369.0}) {
    const auto [a, b] = component_parameters(1, T);
    for (const auto& [P1, P2] : {std::pair{1e3, 3e6}, {4.2e6, 2.5e6}, {1e-3, 1e8}}) {
      const auto both = compressibility_cubic(reduced_parameters(a, b, T, Lanes{P1, P2}));
      const double Z = 0.7;
      for (const auto& [k, P] : {std::pair{0, P1}, {1, P2}}) {
        const Cubic one = compressibility_cubic(reduced_parameters(a, b, T, P));
        EXPECT_EQ(bits(both.discriminant()[k]), bits(one.discriminant())) << T << " " << P;
        EXPECT_EQ(bits(both.value(Lanes{Z, Z})[k]), bits(one.value(Z))) << T << " " << P;
        EXPECT_EQ(bits(both.slope(Lanes{Z, Z})[k]), bits(one.slope(Z))) << T << " " << P;
      }
    }
  }
}

TEST(Caloric, RefusesAStateWithoutALogarithm) {
  host::use("propane_pentane");
  const auto [a, b] = mixture_parameters(fluid.X, 300);
  double h = 7, s, u;
  Error ierr;
  calc_hsu(1, 300, -1, 1e-3, a, b, h, s, u, ierr);
  EXPECT_EQ(ierr, Error::p_not_positive);
  // A volume of a tenth of b makes v - b negative, and with it the argument of a logarithm.
  calc_hsu(1, 300, 1e5, 0.1 * b, a, b, h, s, u, ierr);
  EXPECT_EQ(ierr, Error::bad_departure_logarithm);
  calc_hsumix(300, 0, 1e-3, a, b, fluid.X, h, s, u, ierr);
  EXPECT_EQ(ierr, Error::mix_p_not_positive);
  calc_hsumix(300, 1e5, 0.1 * b, a, b, fluid.X, h, s, u, ierr);
  EXPECT_EQ(ierr, Error::mix_bad_departure_logarithm);
  EXPECT_EQ(h, 7);
}

TEST(PhaseRoutines, PutEachPropertyInItsArgument) {
  for (const char* name : {"propane", "propane_pentane"}) {
    host::use(name);
    const host::State known = host::solve(host::tp, 300, 5e6);
    const auto [a, b] = mixture_parameters(fluid.X, 300);
    host::State all{.T = 300, .P = 5e6, .x = known.x, .y = known.y};
    host::State part;
    Error ierr;
    const auto into = [&](host::State& s, auto routine, auto&&... first) {
      routine(first..., s.cv, s.cp, s.dPdT, s.dPdv, s.d2PdT2, s.d2Pdv2, s.d2PdTdv, s.dcvdT, ierr);
      EXPECT_EQ(ierr, Error::none);
    };
    if (is_pure()) {
      into(all, routines::calc_allprops, first_component, all.T, all.P, Phase::liquid, all.v, all.h,
           all.s, all.u);
      // State lists u before h and s, while the routine above returns h, s, u. The assignment
      // replaces the whole State, so x and y are filled in afterwards.
      part = {all.T, all.P, all.v, all.u, all.h, all.s};
      into(part, routines::calc_cfdprops, first_component, all.T, all.P, all.v, a, b);
    } else {
      into(all, routines::calc_allpropsmix, all.T, all.P, fluid.X, Phase::liquid, all.v, all.h,
           all.s, all.u);
      part = {all.T, all.P, all.v, all.u, all.h, all.s};
      into(part, routines::calc_cfdpropsmix, all.T, all.P, all.v, a, b, fluid.X);
    }
    part.x = known.x, part.y = known.y;
    EXPECT_EQ(all, known);
    EXPECT_EQ(part, known);
  }
}

TEST(Component, ANumberWithoutAPlaceInTheBlocksGivesNaNOr502) {
  host::use("propane");
  const Fluid before = fluid;
  for (const Component i : {Component{0}, Component{-1}, Component{11}, Component{32767}}) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(std::isnan(k_sv(i, 300)));
    EXPECT_TRUE(std::isnan(dk_sv(i, 300)));
    EXPECT_TRUE(std::isnan(d2k_sv(i, 300)));
    EXPECT_TRUE(std::isnan(d3k_sv(i, 300)));
    double a = 7, b = 7, d = 7;
    calc_ab(i, 300, a, b);
    EXPECT_TRUE(std::isnan(a) && std::isnan(b));
    calc_da_dt(i, 300, d);
    EXPECT_TRUE(std::isnan(d));
    // d = 7 resets the variable and passes it on in one go, so a NaN left by the previous call
    // cannot pass for this one's.
    calc_d2a_dt2(i, d = 7);
    EXPECT_TRUE(std::isnan(d));
    calc_d3a_dt3(i, d = 7);
    EXPECT_TRUE(std::isnan(d));

    const auto expect_refused = [](Error ierr) { EXPECT_EQ(ierr, Error::bad_input); };
    Error ierr = Error::none;
    double v, h, s, u, cv, cp, dPdT, dPdv, d2PdT2, d2Pdv2, d2PdvdT, dcvdT;
    routines::calc_allprops(i, 300, 1e5, Phase::vapour, v, h, s, u, cv, cp, dPdT, dPdv, d2PdT2,
                            d2Pdv2, d2PdvdT, dcvdT, ierr);
    // Reading the code also resets it to none, so the next call has to report its own refusal.
    expect_refused(std::exchange(ierr, Error::none));
    routines::calc_cfdprops(i, 300, 1e5, 0.02, 1, 1e-4, cv, cp, dPdT, dPdv, d2PdT2, d2Pdv2, d2PdvdT,
                            dcvdT, ierr);
    expect_refused(std::exchange(ierr, Error::none));
    calc_hsu(i, 300, 1e5, 0.02, 1, 1e-4, h, s, u, ierr);
    expect_refused(std::exchange(ierr, Error::none));
    EXPECT_TRUE(std::isnan(vlqx_calc_cv(i, 1e5, 300, 0.02, 1e-4, ierr)));
    expect_refused(std::exchange(ierr, Error::none));
    EXPECT_TRUE(std::isnan(vlqx_calc_dcv_dt(i, 300, 0.02, 1e-4, ierr)));
    expect_refused(std::exchange(ierr, Error::none));
    lnfi(i, 1e5, 300, Phase::vapour, v, ierr);
    expect_refused(std::exchange(ierr, Error::none));
    calc_psat(i, 300, v, ierr);
    expect_refused(std::exchange(ierr, Error::none));
    calc_psat_noavg(i, 300, v, ierr);
    expect_refused(std::exchange(ierr, Error::none));
    calc_tsat(i, 1e5, v, ierr);
    expect_refused(std::exchange(ierr, Error::none));

    // The same numbers in the blocks that a host may fill.
    block::psatvars = {1e5, i};
    deltapsat(300, ierr);
    expect_refused(std::exchange(ierr, Error::none));
    EXPECT_TRUE(std::isnan(ft(300)));
    EXPECT_TRUE(std::isnan(dft(300)));
    block::lnfivars = {300, 2e6, 1e4, i};
    deltalnfi(1e5, ierr);
    expect_refused(std::exchange(ierr, Error::none));
  }
  EXPECT_EQ(std::memcmp(&before, &fluid, sizeof fluid), 0);
}

}  // namespace
}  // namespace velquor

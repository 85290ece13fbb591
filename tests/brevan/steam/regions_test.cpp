/*
 * Checks the equations of regions 1, 2 and 3 against tabled values, against the relations between
 * their properties, and against each other on the shared boundaries. A property function takes a
 * first variable and a temperature in °C; the first is the pressure in bar in regions 1 and 2, and
 * the volume in region 3. A call prepares the region's block of intermediates for its state, and
 * later calls can build on it, so some tests depend on the order of their calls. The Blocks tests
 * rebuild those intermediates by plain formulas and compare them entry by entry.
 */
#include <cmath>
#include <span>
#include <tuple>
#include <vector>

#include "brevan/steam/calls.hpp"

namespace steam_test {
namespace {

using Blocks = Steam;
using Regions = Steam;

using std::pow;

TEST_F(Regions, GiveTheCheckValues) {
  struct Case {
    pws_function* function;
    double first, T;
    // Kept as text because a double would lose the number of digits, trailing zeros included, as
    // in 3.248778780.
    const char* value;
  };
  // The last rows straddle the steps of pws_cj_ in temperature. Exactly 150 still belongs to the
  // lower piece and gives 0.7946869, while 1e-9 more gives 0.7948081; 300 and 450 behave alike.
  const Case cases[] = {
      {pws_c1_, 1, 20, "0.001001680133"},       {pws_d1_, 1, 20, "83.95355689"},
      {pws_e1_, 1, 20, "0.2962775203"},         {pws_f1_, 1, 20, "83.85338887"},
      {pws_h1_, 1, 20, "4.181848351"},          {pws_c1_, 100, 300, "0.001397851683"},
      {pws_d1_, 100, 300, "1343.363586"},       {pws_e1_, 100, 300, "3.248778780"},
      {pws_h1_, 100, 300, "5.691658525"},       {pws_c1_, 0.006112444, 0.01, "0.001000223493"},
      {pws_c1_, 1.01325, 100, "0.001043708"},   {pws_d1_, 1.01325, 100, "419.0647"},
      {pws_e1_, 1.01325, 100, "1.306871"},      {pws_c2_, 1.01325, 100, "1.673001"},
      {pws_d2_, 1.01325, 100, "2676.0088"},     {pws_e2_, 1.01325, 100, "7.355381"},
      {pws_c2_, 1, 200, "2.172328254"},         {pws_d2_, 1, 200, "2875.357300"},
      {pws_e2_, 1, 200, "7.834945623"},         {pws_f2_, 1, 200, "2658.124474"},
      {pws_h2_, 1, 200, "1.978952289"},         {pws_c2_, 100, 500, "0.03275978144"},
      {pws_d2_, 100, 500, "3374.598243"},       {pws_e2_, 100, 500, "6.599444799"},
      {pws_h2_, 100, 500, "2.546684806"},       {pws_a3_, 0.00317, 374.15, "221.2000"},
      {pws_d3_, 0.00317, 374.15, "2107.373"},   {pws_e3_, 0.00317, 374.15, "4.442865"},
      {pws_f3_, 0.00317, 374.15, "2037.253"},   {pws_a3_, 0.0018, 360, "207.21192"},
      {pws_d3_, 0.0018, 360, "1734.3193"},      {pws_e3_, 0.0018, 360, "3.8679149"},
      {pws_f3_, 0.0018, 360, "1697.0212"},      {pws_h3_, 0.0018, 360, "10.29811"},
      {pws_a3_, 0.005, 400, "263.79936"},       {pws_d3_, 0.005, 400, "2481.4627"},
      {pws_e3_, 0.005, 400, "4.9848482"},       {pws_h3_, 0.005, 400, "18.76819"},
      {pws_a3_, 0.0016, 590, "2363.0409"},      {pws_d3_, 0.0016, 590, "2602.0819"},
      {pws_e3_, 0.0016, 590, "4.5551575"},      {pws_h3_, 0.0016, 590, "4.990126"},
      {pws_ci_, 0.0010029, 25, "0.0008907757"}, {pws_cj_, 0.0010029, 25, "0.623537"},
      {pws_ci_, 1.6729, 100, "0.00001227550"},  {pws_cj_, 1.6729, 100, "0.024675"},
      {pws_ci_, 0.01, 400, "0.00002594507"},    {pws_cj_, 0.01, 400, "0.108999"},
      {pws_cj_, 0.001, 150, "0.7946869"},       {pws_cj_, 0.001, 150 + 1e-9, "0.7948081"},
      {pws_cj_, 0.001, 300, "0.9078028"},       {pws_cj_, 0.001, 300 + 1e-9, "0.9081831"},
      {pws_cj_, 0.001, 450, "0.9604882"},       {pws_cj_, 0.001, 450 + 1e-9, "0.9609290"}};
  for (const Case& c : cases) EXPECT_THAT(call(c.function, c.first, c.T), RoundsTo(c.value));
  EXPECT_EQ(pwserr_.nerr, 0);
}

// Near its boundary, region 2 shows the last digits of its rounded products.
TEST_F(Regions, Region2KeepsItsRoundedProducts) {
  EXPECT_THAT(call(pws_d2_, 240, 400), RoundsTo("2641.2185805"));
  EXPECT_THAT(call(pws_e2_, 240, 400), RoundsTo("5.2430148372"));
}

TEST_F(Regions, TheLiquidAtTheTriplePointIsTheZeroOfEnergyAndEntropy) {
  // The expected value is 0, so the tolerances have to be absolute.
  EXPECT_NEAR(call(pws_f1_, 0.006112444, 0.01), 0, 1e-9);
  EXPECT_NEAR(call(pws_e1_, 0.006112444, 0.01), 0, 1e-12);
}

// Stands in for the property that is itself the first variable: P in regions 1 and 2, v in region
// 3. Its difference quotient is 1 by the first variable and 0 by T, so the same relations serve
// all three regions.
double given(const double* first, const double*) { return *first; }

// One region's functions, all taking the same first variable, with states given as that variable
// and T.
struct Equation {
  pws_function *P, *v, *h, *s, *cp;
  std::vector<std::pair<double, double>> states;
};

// dh = T ds + v dP in both directions, and cp is dh/dT along the isobar.
TEST_F(Regions, TheirPropertiesAreDerivativesOfOneFunction) {
  const Equation equations[] = {
      {given,
       pws_c1_,
       pws_d1_,
       pws_e1_,
       pws_h1_,
       {{10, 1}, {900, 5}, {50, 150}, {170, 349}, {990, 340}}},
      {given,
       pws_c2_,
       pws_d2_,
       pws_e2_,
       pws_h2_,
       {{0.01, 20}, {80, 300}, {164, 350}, {240, 400}, {990, 600}, {300, 790}}},
      {pws_a3_,
       given,
       pws_d3_,
       pws_e3_,
       pws_h3_,
       {{0.0014, 351}, {0.002, 370}, {0.0025, 374}, {0.007, 362}, {0.003, 380}, {0.003, 520}}}};
  for (const Equation& e : equations) {
    for (const auto& state : e.states) {
      const double first = state.first, T = state.second;
      SCOPED_TRACE(testing::PrintToString(state));
      // Central difference at constant T. The step is relative because the first variable runs
      // from 0.0014 to 990; the two points lie 2e-5 * first apart.
      const auto by_first = [&](pws_function* f) {
        return (call(f, first * 1.00001, T) - call(f, first * 0.99999, T)) / (2e-5 * first);
      };
      const auto by_T = [&](pws_function* f) {
        return (call(f, first, T + 1e-3) - call(f, first, T - 1e-3)) / 2e-3;
      };
      // The factor 100 in the relations below turns bar times m³/kg into kJ/kg, and T ds needs the
      // absolute temperature.
      const double kelvin = T + 273.15, v = call(e.v, first, T);
      EXPECT_THAT(by_first(e.h) - kelvin * by_first(e.s), Within(1e-5, 100 * v * by_first(e.P)));
      EXPECT_THAT(by_T(e.h) - 100 * v * by_T(e.P), Within(1e-6, kelvin * by_T(e.s)));
      // Along an isobar the first variable moves by -(dP/dT) / (dP/dfirst) per degree, which the
      // second term takes into account. In regions 1 and 2 dP/dT is 0 here, since P is held, and
      // cp is simply dh/dT.
      EXPECT_THAT(by_T(e.h) - by_first(e.h) * by_T(e.P) / by_first(e.P),
                  Within(1e-6, call(e.cp, first, T)));
    }
  }
}

// cp is the slope of the very enthalpy that the region gives, to the digits that a difference of
// sixth order shows. Near 150 bar and 345 °C and near 400 bar and 460 °C the high powers of the
// boundary term of region 2 bring out any product that the two take differently.
TEST_F(Regions, GiveTheHeatCapacityAsTheSlopeOfTheirEnthalpy) {
  // The weights 1, -9 and 45 over 60 steps cancel the error terms below the sixth order. The
  // points reach 0.3 °C to either side, so a state must lie at least that far inside the range of
  // its equation. Region 3 does not fit this scheme, because stepping T at a fixed volume would
  // change the pressure.
  const auto slope = [](pws_function* h, double P, double T) {
    constexpr double step = 0.1;  // °C
    const auto at = [&](int k) { return call(h, P, T + k * step); };
    return (at(3) - 9 * at(2) + 45 * at(1) - 45 * at(-1) + 9 * at(-2) - at(-3)) / (60 * step);
  };
  const struct {
    pws_function *h, *cp;
    std::vector<std::pair<double, double>> states;
  } regions[] = {{pws_d1_, pws_h1_, {{10, 1}, {900, 5}, {50, 150}, {170, 349}, {990, 340}}},
                 {pws_d2_,
                  pws_h2_,
                  {{0.01, 20},
                   {1, 100},
                   {80, 300},
                   {150, 345},
                   {164, 350},
                   {240, 400},
                   {400, 460},
                   {600, 520},
                   {793.5, 554.8},
                   {990, 600},
                   {300, 790}}}};
  for (const auto& region : regions) {
    for (const auto& [P, T] : region.states) {
      EXPECT_THAT(call(region.cp, P, T), Within(1e-8, slope(region.h, P, T))) << P << ' ' << T;
    }
  }
}

TEST_F(Regions, MeetOnTheirBoundaries) {
  // Region 3 is entered with the neighbour's volume and must return the neighbour's P, h and s.
  // The margins are how far the equations disagree; has_value in round_trip.hpp allows slightly
  // more (0.0021, 0.41 and 0.00061), so a change here concerns that function too.
  const auto expect_region3_near = [](double v, double T, double P, double h, double s) {
    EXPECT_THAT(call(pws_a3_, v, T), Within(0.002, P)) << T;
    EXPECT_NEAR(call(pws_d3_, v, T), h, 0.4) << T;
    EXPECT_NEAR(call(pws_e3_, v, T), s, 0.0006) << T;
  };
  silence_reports();
  for (double P = 170; P < 1000; P += 50) {
    expect_region3_near(call(pws_c1_, P, 350), 350, P, call(pws_d1_, P, 350),
                        call(pws_e1_, P, 350));
  }
  // Steps of 10 are exact in a double, so the loop does reach 590, the upper end of this boundary.
  for (double T = 350; T <= 590; T += 10) {
    const double P = boundary_pressure(T);
    expect_region3_near(call(pws_c2_, P, T), T, P, call(pws_d2_, P, T), call(pws_e2_, P, T));
  }
}

TEST_F(Regions, ReportEachValueOutOfRangeOncePerNewState) {
  EXPECT_EQ(lines_of([] { call(pws_c1_, 1002, 20); }),
            " *** VUDEZE-ERROR: Out of range, P=  1.00200000D+03, T=  2.00000000D+01 ***\n");
  EXPECT_EQ(lines_of([] { call(pws_a3_, 0.0013, 360); }),
            " *** VUDEZE-ERROR: Out of range, V=  1.30000000D-03, T=  3.60000000D+02 ***\n");
  struct Case {
    pws_function* function;
    double first, T;
    int reports;
  };
  // The order of the rows matters. pws_d1_ at (1002, 20) expects no report because pws_c1_ has
  // already reported that state above, whereas region 2 meets it for the first time and reports
  // once. pws_h3_ likewise follows pws_a3_ at (0.0013, 360), despite the calls to other regions in
  // between. Two values out of range make two reports. Limits have a relative margin of 1e-5: 350
  // * 1.00001 = 350.0035 passes, 350.004 does not.
  const Case cases[] = {{pws_d1_, 1002, 20, 0},
                        {pws_c2_, 1002, 20, 1},
                        {pws_c1_, 1200, 400, 2},
                        {pws_c1_, 200, 350 * 1.00001, 0},
                        {pws_c1_, 200, 350.004, 1},
                        {pws_c2_, 0.006, 801, 2},
                        {pws_h3_, 0.0013, 360, 0},
                        {pws_a3_, 0.0013, 600, 2},
                        {pws_a3_, 0.001314782578 * 0.99999, 590 * 1.00001, 0},
                        {pws_a3_, 0.0088, 349, 2}};
  for (const Case& c : cases) {
    EXPECT_EQ(reports_of([&] { call(c.function, c.first, c.T); }), c.reports)
        << c.first << ' ' << c.T;
  }
}

TEST_F(Regions, NoStateCountsAsPreparedAtFirst) {
  // Both values are out of range, so a region that took this pair for a state already prepared
  // would report nothing instead of twice.
  EXPECT_EQ(reports_of([] { call(comt1_, -999, -999); }), 2);
}

TEST_F(Regions, AResultDoesNotDependOnTheStateBefore) {
  for (const auto& [function, first, T] :
       {std::tuple{&pws_h1_, 300.0, 200.0}, {pws_h2_, 200, 450}, {pws_h3_, 0.002, 360}}) {
    const double fresh = call(function, first, T);
    // One variable changes at a time, here the first and below T, so a reuse of old intermediates
    // that compared only one of them would show. Equality is exact because the same state must
    // repeat the same arithmetic.
    call(function, first * 1.1, T);
    EXPECT_EQ(call(function, first, T), fresh);
    call(function, first, T + 5);
    EXPECT_EQ(call(function, first, T), fresh);
  }
  // cp3e_ takes no arguments and works from what this call leaves behind. It must match the tabled
  // pws_h3_ at the same state.
  call(pws_a3_, 0.005, 400);
  EXPECT_THAT(cp3e_(), RoundsTo("18.76819"));
}

void expect_block(std::span<const double> block, const std::vector<double>& entries) {
  // Guards the loop, which indexes both sequences by the size of the block. A failure leaves only
  // this helper, not the calling test.
  ASSERT_EQ(block.size(), entries.size());
  for (std::size_t i = 0; i < block.size(); ++i) {
    EXPECT_THAT(block[i], Within(1e-11, entries[i])) << "entry " << i + 1;
  }
}

// The exponents must come in the order in which the block stores the powers.
void append_powers(std::vector<double>& entries, double x, std::initializer_list<int> exponents) {
  for (const int exponent : exponents) entries.push_back(pow(x, exponent));
}

TEST_F(Blocks, HoldTheIntermediatesOfRegion1) {
  call(comt1_, 100, 300);
  // Numbers the second group of constants from 1: a(1) is pws_t1_[23].
  const auto a = [](int i) { return pws_t1_[22 + i]; };
  const double* const A = pws_t1_;
  const double t = 573.15 / 647.3, beta = 100 / 221.2;
  const double Y = 1 - a(1) * t * t - a(2) * pow(t, -6);
  const double Z = Y + std::sqrt(a(3) * Y * Y + 2 * (a(5) * beta - a(4) * t));
  const double F = a(7) + pow(t, 19), G = a(8) + pow(t, 11);
  std::vector<double> entries;
  append_powers(entries, t, {1, 2, 4, 6, 7, 10, 11, 16, 17, 18, 19, 20, 21});
  append_powers(entries, beta, {1, 2, 3, 4});
  // The second entry is dY/dt, and the closing zeros fill the block up to its 32 entries.
  entries.insert(
      entries.end(),
      {Y, 6 * a(2) * pow(t, -7) - 2 * a(1) * t, Z, pow(Z, -5.0 / 17), pow(a(6) - t, 9),
       pow(a(6) - t, 10), F, F * F, G, beta * (A[17] + beta * (A[18] + beta * A[19])) / (G * G),
       pow(a(10) + beta, 4), a(11) * beta + pow(a(10) + beta, -3), 0, 0, 0});
  expect_block(pws_s1_, entries);
  // The first three places are P, T and v of the state prepared last. Regions 1 and 2 leave v at
  // 0, region 3 leaves P at 0.
  expect_block(pws_cu_, {100, 300, 0, 0, 0, 0, 0, 0});
}

TEST_F(Blocks, HoldTheIntermediatesOfRegion2) {
  call(comt2_, 200, 400);
  const double* const B = pws_t2_;
  const double t = 673.15 / 647.3, beta = 200 / 221.2, X = std::exp(B[24] * (1 - t));
  const double D6 = pow(beta, -4) + B[25] * pow(X, 14), D7 = pow(beta, -5) + B[26] * pow(X, 19);
  const double D8 = pow(beta, -6) + B[27] * pow(X, 54) + B[28] * pow(X, 27);
  // Dividing by 221.2 puts the boundary pressure on the scale of beta, so beta / L is 1 on the
  // boundary itself.
  const double L = boundary_pressure(400) / 221.2;
  std::vector<double> entries;
  append_powers(entries, t, {-1, 1, 2, 3, 4});
  append_powers(entries, X, {1, 2, 3, 4, 6, 8, 10, 11, 12, 13, 14, 17, 18, 19, 24, 25, 27, 28, 32});
  append_powers(entries, beta, {1, 2, 3, 4, 5, 6, 7});
  // The quotient after each of D8, D7 and D6 is X times its derivative by X, divided by the sum
  // itself. For D7, only the term with X^19 depends on X, which gives 19 * B[26] * X^19 / D7.
  entries.insert(entries.end(),
                 {D8, 27 * pow(X, 27) * (2 * B[27] * pow(X, 27) + B[28]) / D8, D7,
                  19 * B[26] * pow(X, 19) / D7, D6, 14 * B[25] * pow(X, 14) / D6, L, beta / L,
                  pow(beta / L, 10), 10 * (pws_cl_[1] + pws_cl_[3] * t) / L, B[18] * X,
                  B[20] * pow(X, 6), B[22] * pow(X, 10)});
  expect_block(pws_s2_, entries);
  expect_block(pws_cu_, {200, 400, 0, 0, 0, 0, 0, 0});
}

TEST_F(Blocks, HoldTheIntermediatesOfRegion3) {
  call(comt3_, 0.002, 360);
  // span is the reduced distance from 350 °C to 374.15 °C. Thus (1 - t) / span falls from 1 to 0
  // between them and is 14.15 / 24.15, about 0.586, at 360 °C.
  const double t = 633.15 / 647.3, chi = 0.002 / 0.00317, span = 1 - 623.15 / 647.3;
  std::vector<double> entries = {t, t - 1, std::log(t)};
  append_powers(entries, t, {-1, -22, -23});
  append_powers(entries, chi, {1, -1, -2, -5, -6});
  entries.insert(entries.end(),
                 {std::log(chi), pow(chi, 5) / (t * t), pow(chi, 6) / (t * t), span});
  for (const double* D : {pws_t3_ + 55, pws_t3_ + 60}) {
    entries.push_back(D[0] + (D[1] + (D[2] + (D[3] + D[4] / chi) / chi) / chi) / chi);
    // The derivative of the polynomial above by chi, with its sign reversed: each power of 1 / chi
    // brings down its exponent and one more 1 / chi².
    entries.push_back((D[1] + (2 * D[2] + (3 * D[3] + 4 * D[4] / chi) / chi) / chi) / (chi * chi));
  }
  const double* const D5 = pws_t3_ + 65;
  entries.insert(entries.end(), {D5[0] + (D5[1] + D5[2] * chi) * chi, D5[1] + 2 * D5[2] * chi});
  append_powers(entries, (1 - t) / span, {1, 2, 3, 30, 31});
  // Pads the 26 entries so far with two zeros.
  entries.resize(28);
  expect_block(pws_s3_, entries);
  expect_block(pws_cu_, {0, 360, 0.002, 0, 0, 0, 0, 0});

  call(comt3_, 0.002, 374);
  // These are the 30th and 31st powers of (1 - t) / span. At 374 °C the base is 0.15 / 24.15,
  // about 0.0062, so both are below 1e-66 and expected as 0.
  expect_block(std::span(pws_s3_).subspan(24, 2), {0, 0});
}

TEST_F(Blocks, HoldTheConstants) {
  // Positions count as much as values, since other tests read this block by index, such as
  // pws_lc_[13] for 1000 bar.
  expect_block(pws_lc_, {1.041659047737673e-08,
                         -1.592682542006834e-06,
                         221.2,
                         0.00317,
                         647.3,
                         273.15,
                         70.1204,
                         0.1083275143,
                         4.260321148,
                         350,
                         374.15,
                         165.3512406,
                         0.006112444,
                         1000,
                         3208.3,
                         165.12406,
                         0.001314782578,
                         0.008799105448,
                         0.01,
                         800,
                         705.5,
                         350,
                         0.01,
                         350,
                         590,
                         -1,
                         1860,
                         1205,
                         906.1,
                         -0.1,
                         3,
                         0.804,
                         1.065,
                         0,
                         0,
                         0});
  // A sum weighted by position shows a wrong value and a wrong order.
  const auto fingerprint = [](std::span<const double> block) {
    double sum = 0;
    // Logarithms let tiny and huge constants weigh alike. Swapping two neighbours a and b shifts
    // the sum by log|a / b|. No entry may be 0, or the sum becomes infinite.
    for (std::size_t i = 0; i < block.size(); ++i) sum += (i + 1) * std::log(std::abs(block[i]));
    return sum;
  };
  EXPECT_THAT(fingerprint(std::span(pws_t1_).first(35)), RoundsTo("-3151.0017667487"));
  EXPECT_THAT(fingerprint(pws_t2_), RoundsTo("880.0232870231"));
  EXPECT_THAT(fingerprint(pws_t3_), RoundsTo("1621.6493474680"));
}

}  // namespace
}  // namespace steam_test

/*
 * Computes cell properties, transport properties and saturated states for callers that pass plain
 * references and arrays. Cell routines first gather the coefficients into a Polynomial, then
 * evaluate it or invert it for v and s, and finally spread the result over the output arguments.
 * Saturation routines use the current table's saturation line and constants instead. The helpers
 * hold the shared handling of failures, which differs: some outputs stay unwritten, others become
 * undefined, and the inversions still write what they reached.
 */
#include "gridova/modules/tplib.hpp"

#include <algorithm>
#include <tuple>

#include "gridova/cell/inversion.hpp"
#include "gridova/saturation/states.hpp"
#include "gridova/table.hpp"

namespace gridova::tplib {
namespace {

using support::TextField;
using support::undefined;

/// A caller's coefficients side by side. Without a basis the polynomial is 0.
class Gathered {
 public:
  Gathered(std::optional<Basis> basis, const orvalis_array& array)
      : basis_(basis.value_or(Basis::bilinear)) {
    const support::ArrayView<const double> given(array);
    // Without a basis nothing is copied and the coefficients stay 0, so the stand-by bilinear
    // basis has no effect on the result. A short array is not read past its end: if a basis needs
    // 9 coefficients and 6 are given, the last 3 stay 0.
    const auto count = std::min<size_t>(given.size(), basis ? coefficient_count(*basis) : 0);
    for (size_t k = 0; k < count; ++k) a_[k] = given[static_cast<std::ptrdiff_t>(k)];
  }

  // Lets a Gathered be passed directly wherever a Polynomial is expected.
  operator Polynomial() const { return {basis_, a_}; }

 private:
  Basis basis_;
  Coefficients a_{};
};

std::optional<Method> current_method() {
  return parse_method(current_settings().intpol_method.padded());
}

/// There is no state for an unknown method or pair; after any other failure there is one.
std::optional<CellState> evaluate(std::string_view name, Point values, Point& start,
                                  const orvalis_array& a, TextField errmsg) {
  const auto method = current_method();
  const auto pair = parse_pair(name);
  if (!method || !pair) {
    const std::string_view method_name = current_settings().intpol_method.trimmed();
    // The method is judged first, so if both it and the pair are unknown, only the method is
    // reported.
    report(method ? unsupported_pair(name) : Failure(unsupported_method, method_name), errmsg);
    return std::nullopt;
  }
  CellState state{};
  report(find_state(Gathered(energy_basis(*method), a), *pair, values, start, state), errmsg);
  return state;
}

auto basic_properties(const CellState& at) {
  return std::tuple(at.T(), at.P(), at.v, at.u, at.h(), at.s, at.c(), at.cv(), at.cp());
}

// Writes v and s even after a reported failure, so a caller has to look at the error text before
// using them. The state starts zeroed, so they are never indeterminate.
template <Pair pair>
void find_both(int32_t code, const orvalis_array& a, Point& start, Point given, double& v,
               double& s, TextField errmsg) {
  CellState state{};
  report(invert(Gathered(numbered_basis(code), a), pair, given, start, state), errmsg);
  v = state.v;
  s = state.s;
}

template <Pair pair>
void find_one(int32_t code, const orvalis_array& a, double& start, Point given, double& found,
              TextField errmsg) {
  // A pair that contains s leaves v to be found, which is x; otherwise the pair contains v, and s
  // in y is sought. For "ps" the result is thus v, for "vh" it is s.
  constexpr auto sought = gives(pair, Variable::s) ? &Point::x : &Point::y;
  // The one start value fills both coordinates, and only the sought one is handed back to the
  // caller.
  Point starts{start, start};
  Point vs;
  find_both<pair>(code, a, starts, given, vs.x, vs.y, errmsg);
  start = starts.*sought;
  found = vs.*sought;
}

void transport(const orvalis_array& a, Point vu, double& value, double* derivatives) {
  // Set first, so that an unknown method leaves all three undefined and no value from an earlier
  // call remains.
  value = derivatives[0] = derivatives[1] = undefined;
  const auto method = current_method();
  if (!method) return;
  const Derivatives at = derivatives_at(Gathered(transport_basis(*method), a), vu);
  std::tie(value, derivatives[0], derivatives[1]) = std::tie(at.f, at.f_x, at.f_y);
}

void mix(Along along, double value, double q, double& v, double& s, TextField errmsg) {
  const Table& table = current_table();
  // Starts from the caller's values, so whatever mixture_state does not write comes back
  // unchanged.
  Point vs{v, s};
  report(mixture_state(table.saturation, table.constants, along, value, q, vs), errmsg);
  v = vs.x;
  s = vs.y;
}

}  // namespace

void calctmdprops(const char* pair, const Point& values, Point& start, const orvalis_array& a,
                  double& T, double& P, double& v, double& u, double& h, double& s, double& c,
                  double& cv, double& cp, double* xd_e, double* xe_d, double* d2e_vs, char* errmsg,
                  size_t pair_length, size_t errmsg_length) {
  const auto at = evaluate({pair, pair_length}, values, start, a, {errmsg, errmsg_length});
  // Without a state no output is touched; the caller's variables keep their former contents. A
  // failed search does yield a state, and then everything below is written.
  if (!at) return;
  std::tie(T, P, v, u, h, s, c, cv, cp) = basic_properties(*at);
  // These come from member calls and are temporary, so std::tuple stores copies; std::tie, used
  // below for plain fields, accepts only variables.
  std::tie(xd_e[0], xd_e[1], xd_e[2]) = std::tuple(at->dP_drho(), at->ds_drho(), at->dT_dv());
  std::tie(xe_d[0], xe_d[1], xe_d[2]) = std::tuple(at->dP_du(), at->ds_du(), at->dT_du());
  std::tie(d2e_vs[0], d2e_vs[1], d2e_vs[2], d2e_vs[3]) =
      std::tie(at->u_ss, at->u_vv, at->u_vs, at->u_vvv);
}

void calctmdprops_new(const char* pair, const Point& values, Point& start, const orvalis_array& a,
                      double& T, double& P, double& v, double& u, double& h, double& s, double& cv,
                      double& cp, double& c, double& u_vv, double& u_ss, double& u_vs,
                      double& u_vvv, char* errmsg, size_t pair_length, size_t errmsg_length) {
  const auto at = evaluate({pair, pair_length}, values, start, a, {errmsg, errmsg_length});
  if (!at) return;
  // The order follows basic_properties, not the parameter list, where c comes after cv and cp.
  // Tying them in parameter order would compile and silently swap values.
  std::tie(T, P, v, u, h, s, c, cv, cp) = basic_properties(*at);
  std::tie(u_vv, u_ss, u_vs, u_vvv) = std::tie(at->u_vv, at->u_ss, at->u_vs, at->u_vvv);
}

// Evaluates at the given v and s without any inversion, which is why it needs neither a start
// value nor an error text.
void all_vs(const int32_t& code, const orvalis_array& a, const double& v, const double& s,
            double& u, double& u_v, double& u_s, double& u_vv, double& u_ss, double& u_vs,
            double& u_vvv) {
  const CellState at = state_at(Gathered(numbered_basis(code), a), v, s);
  std::tie(u, u_v, u_s, u_vv, u_ss, u_vs, u_vvv) =
      std::tie(at.u, at.u_v, at.u_s, at.u_vv, at.u_ss, at.u_vs, at.u_vvv);
}

// The two calls are independent, each with its own coefficients, but both depend on the method in
// the settings. Derivative 0 is by v and derivative 1 by u.
void calctransprops(const double& v, const double& u, const orvalis_array& amu,
                    const orvalis_array& ak, double& eta, double& lambda, double* pmu_ve,
                    double* ptc_ve) {
  transport(amu, {v, u}, eta, pmu_ve);
  transport(ak, {v, u}, lambda, ptc_ve);
}

// The inversions differ in nothing but their pair.

#define ONE_UNKNOWN(pair)                                                                         \
  void pair##2vs(const int32_t& code, const orvalis_array& a, double& start, const double& first, \
                 const double& second, double& found, char* errmsg, size_t errmsg_length) {       \
    find_one<Pair::pair>(code, a, start, {first, second}, found, {errmsg, errmsg_length});        \
  }

// The pair's name serves twice: ph gives both the function ph2vs and the value Pair::ph.
#define TWO_UNKNOWNS(pair)                                                                         \
  void pair##2vs(const int32_t& code, const orvalis_array& a, Point& start, const double& first,   \
                 const double& second, double& v, double& s, char* errmsg, size_t errmsg_length) { \
    find_both<Pair::pair>(code, a, start, {first, second}, v, s, {errmsg, errmsg_length});         \
  }

// These seven pairs contain v or s, so one value is left to find. The last three contain neither
// and need a start for both.
ONE_UNKNOWN(ps)
ONE_UNKNOWN(ts)
ONE_UNKNOWN(hs)
ONE_UNKNOWN(vh)
ONE_UNKNOWN(vu)
ONE_UNKNOWN(pv)
ONE_UNKNOWN(tv)
TWO_UNKNOWNS(ph)
TWO_UNKNOWNS(pu)
TWO_UNKNOWNS(pt)

void calcsatvalues(const char* pair, const Point& values, double& T, double& P, double& v,
                   double& u, double& h, double& s, double& c, double& cv, double& cp,
                   double& alpha, double& beta, double& chi, double& phi, double& ksi, double& psi,
                   double& theta, double& kappa, double& zeta, double& gamma, double& eta,
                   double& lambda, size_t pair_length) {
  const std::string_view name = support::trimmed(pair, pair_length);
  // The comparison is exact: 0 selects the liquid and 1 the vapour, while 0.5 or NaN returns here
  // with every output untouched.
  if ((name != "pq" && name != "tq") || (values.y != 0 && values.y != 1)) return;
  const Table& table = current_table();
  const Along along = name == "pq" ? Along::pressure : Along::temperature;
  const Phase phase = values.y == 0 ? Phase::liquid : Phase::vapour;
  SaturatedState at{};
  // A true result means failure. All outputs are then overwritten with undefined values, unlike
  // the early return above.
  if (saturated_state(table.saturation, table.constants, along, values.x, phase, at)) {
    at = undefined_state();
  }
  std::tie(T, P, v, u, h, s, c, cv, cp) =
      std::tie(at.T, at.P, at.v, at.u, at.h, at.s, at.c, at.cv, at.cp);
  std::tie(alpha, beta, chi, phi, ksi, psi) =
      std::tie(at.alpha, at.beta, at.chi, at.phi, at.ksi, at.psi);
  std::tie(theta, kappa, zeta, gamma, eta, lambda) =
      std::tie(at.theta, at.kappa, at.zeta, at.gamma, at.eta, at.lambda);
}

void pq2vs(const double& P, const double& q, double& v, double& s, char* errmsg,
           size_t errmsg_length) {
  mix(Along::pressure, P, q, v, s, {errmsg, errmsg_length});
}

void tq2vs(const double& T, const double& q, double& v, double& s, char* errmsg,
           size_t errmsg_length) {
  mix(Along::temperature, T, q, v, s, {errmsg, errmsg_length});
}

void calcvaporqual(const int32_t& zone, const double& T, const double& s, double& q) {
  const Table& table = current_table();
  const bool exists = zone >= 1 && zone <= std::ssize(table.is_twophase);
  // Zones count from 1, so zone 3 reads entry 2. The range test must stay in front, as it keeps a
  // bad zone from being used as an index.
  if (!exists ||
      vapour_quality(table.saturation, table.constants, table.is_twophase[zone - 1], T, s, q)) {
    q = undefined;
  }
}

}  // namespace gridova::tplib

/*
 * Five exported routines that evaluate a property request; they differ in the road they fix and in
 * whether they take a mask. Each gathers its arguments with `GRIDOVA_CALL` and passes them to
 * `serve`, which evaluates, writes the error text and delivers the results. The macro picks up the
 * parameters by name, so a renamed parameter must change there too.
 */
#include "gridova/modules/gridova_props.hpp"

#include "gridova/modules/delivery.hpp"
#include "gridova/table/evaluation.hpp"

// clang-format off
#define GRIDOVA_CALL                                                                              \
  {{inputspec, inputspec_length}, {errormsg, errormsg_length},                                    \
   {{slot::T, T}, {slot::P, P}, {slot::v, v}, {slot::u, u}, {slot::h, h}, {slot::s, s},           \
    {slot::q, q}, {slot::cv, cv}, {slot::cp, cp}, {slot::c, c}, {slot::alpha, alpha},             \
    {slot::beta, beta}, {slot::chi, chi}, {slot::phi, phi}, {slot::ksi, ksi}, {slot::psi, psi},   \
    {slot::zeta, zeta}, {slot::theta, theta}, {slot::kappa, kappa}, {slot::gamma, gamma},         \
    {slot::eta, eta}, {slot::lambda, lambda}, {slot::sigma, sigma}}}
// clang-format on

namespace gridova::gridova_props {
namespace {

/// The arguments that all five routines have; `GRIDOVA_CALL` gathers them.
struct Call {
  std::string_view inputspec;
  support::TextField errormsg;
  // The list lives no longer than the call expression that builds it, and its entries refer to the
  // caller's variables, so a `Call` must not be kept.
  std::initializer_list<Destination> results;
};

/// Without a road, the table chooses.
void serve(const std::optional<Road>& road, const Request& request, support::Logical* mask,
           const Call& call) {
  Answer answer;
  write_outcome(
      road ? evaluate(current_table(), *road, request, answer) : evaluate(request, answer),
      call.errormsg);
  // Runs after a failure as well: only slots that the answer has are written, and the other
  // results keep the caller's values.
  deliver(answer, mask, call.results);
}

/// A routine without a mask wants everything.
void serve(const std::optional<Road>& road, Point values, const Call& call) {
  // The null pointer tells `deliver` that there is no mask to unmark.
  serve(road, {call.inputspec, values, all_slots}, nullptr, call);
}

/// A routine with a mask needs one.
void serve(const std::optional<Road>& road, support::Logical* mask, Point values,
           const Call& call) {
  // Comes before `read_mask`, which reads through the pointer. The results are left as they were.
  if (!mask) return write_outcome(Failure(missing_argument), call.errormsg);
  serve(road, {call.inputspec, values, read_mask(mask)}, mask, call);
}

// The host counts zones from 1, so 3 becomes 2. The subtraction is unsigned: 0 becomes the largest
// `std::size_t`, not -1.
std::size_t index_of(std::int32_t zone) { return static_cast<std::size_t>(zone) - 1; }

}  // namespace

void calc_props(const char* inputspec, support::Logical* mask, const double& first,
                const double& second, GRIDOVA_RESULTS) {
  serve(std::nullopt, mask, {first, second}, GRIDOVA_CALL);
}

void calc_props_consistent(const char* inputspec, const Point& values, const std::int32_t& zone,
                           GRIDOVA_RESULTS) {
  serve(Road{TableType::consistent, index_of(zone)}, values, GRIDOVA_CALL);
}

void calc_props_consistent_dirty(const char* inputspec, const Point& values,
                                 const std::int32_t& zone, GRIDOVA_RESULTS) {
  // Differs from `calc_props_consistent` only in `Saturated::from_cells`.
  serve(Road{TableType::consistent, index_of(zone), Saturated::from_cells}, values, GRIDOVA_CALL);
}

void calc_props_non_consist_bicubic(const char* inputspec, support::Logical* mask,
                                    const Point& values, const std::int32_t& zone,
                                    GRIDOVA_RESULTS) {
  serve(Road{TableType::bicubic, index_of(zone)}, mask, values, GRIDOVA_CALL);
}

void calc_props_non_consist_shepard(const char* inputspec, support::Logical* mask,
                                    const Point& values, const std::int32_t& zone,
                                    GRIDOVA_RESULTS) {
  serve(Road{TableType::shepard, index_of(zone)}, mask, values, GRIDOVA_CALL);
}

}  // namespace gridova::gridova_props

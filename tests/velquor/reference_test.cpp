// A change that is only meant to make libvelquor faster leaves its answers alone: those written
// down in data/reference_answers.txt stay within a share of 1e-10, with the same codes. A change
// that is meant to move answers writes the file anew, with the version before it and
// `velquor_record_answers write data/reference_answers.txt 16 4 4`.
#include <algorithm>
#include <span>
#include <vector>

#include "velquor/checks.hpp"
#include "velquor/eos/cubic.hpp"
#include "velquor/equilibrium/saturation_pressure.hpp"
#include "velquor/equilibrium/saturation_temperature.hpp"
#include "velquor/equilibrium/spinodal.hpp"
#include "velquor/reference_answers.hpp"

namespace test::velquor {
namespace {

namespace library = ::velquor;

TEST(Reference, AnswersStayWhereTheyWere) {
  const std::vector<Answer> answers = read_answers(REFERENCE_ANSWERS);
  ASSERT_FALSE(answers.empty()) << REFERENCE_ANSWERS;
  const Comparison comparison = compare_with(answers);
  EXPECT_EQ(comparison.codes_differ, 0);
  EXPECT_LE(comparison.largest, 1e-10) << comparison.worst;
}

/// The bytes of a block or a field.
template <class Block>
std::span<unsigned char> bytes(Block& block) {
  return std::span(reinterpret_cast<unsigned char*>(&block), sizeof block);
}

/// The shared blocks that a saturation search writes.
std::vector<std::span<unsigned char>> search_blocks() {
  namespace block = library::block;
  return {bytes(block::a),       bytes(block::aabb),     bytes(block::detjvars),
          bytes(block::p_coeff), bytes(block::lnfivars), bytes(block::psatvars)};
}

/// What the blocks hold, field by field: the bytes between fields are not part of it.
std::vector<unsigned char> contents_of_blocks() {
  namespace block = library::block;
  const std::span<unsigned char> fields[] = {bytes(block::a),
                                             bytes(block::aabb),
                                             bytes(block::detjvars),
                                             bytes(block::p_coeff),
                                             bytes(block::lnfivars.TSAT),
                                             bytes(block::lnfivars.PUPPER),
                                             bytes(block::lnfivars.PLOWER),
                                             bytes(block::lnfivars.ICOMP),
                                             bytes(block::psatvars.PTARGET),
                                             bytes(block::psatvars.ICOMP)};
  std::vector<unsigned char> contents;
  for (const auto field : fields) contents.insert(contents.end(), field.begin(), field.end());
  return contents;
}

void scribble_on_blocks() {
  unsigned char scribble = 0x41;
  for (const auto block : search_blocks()) std::fill(block.begin(), block.end(), scribble++);
}

// The saturation pressures at TC and TMIN are found once for a fluid. Asked for again, they leave
// the blocks as finding them does: at the ends of the range, where a request ends on one of them.
TEST(Reference, ValuesFoundOnceForAFluidLeaveTheBlocksAsFindingThemDoes) {
  use("propane");
  const Limits limits;
  const State ends[] = {{.P = limits.Pmin, .q = 0.5},
                        {.P = limits.Pc, .q = 0.5},
                        {.P = limits.Pc / 10, .q = 0.5},
                        {.T = limits.Tmin, .q = 0.5},
                        {.T = limits.Tc, .q = 0.5}};
  for (const State& given : ends) {
    const Pair& pair = given.T > 0 ? tq : pq;
    // Another fluid block for one request: the values of this one are found afresh afterwards.
    library::fluid.TMAX[1] += 1;
    solve(pair, given);
    library::fluid.TMAX[1] -= 1;

    scribble_on_blocks();
    const State found = solve(pair, given);
    const std::vector<unsigned char> after_finding = contents_of_blocks();
    scribble_on_blocks();
    const State recalled = solve(pair, given);
    EXPECT_EQ(recalled, found) << given.T << " " << given.P;
    EXPECT_EQ(contents_of_blocks(), after_finding) << given.T << " " << given.P;
  }
}

}  // namespace
}  // namespace test::velquor

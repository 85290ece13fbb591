// Prints the share of states that each input pair of libvelquor solves, where the mixtures'
// iterations give up, and the boiling points.
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>

#include "fluids/fluid_library.hpp"
#include "velquor/round_trips.hpp"

namespace {

using namespace test::velquor;

/// With --dump FILE, every answer goes there in full, so that two builds can be compared.
std::FILE* dump = nullptr;

// The hexadecimal %a writes finite numbers exactly, so a plain comparison of two dumps shows any
// change in them. Each line names the fluid and the pair, then the T and P asked for, the error
// code and the slots in a fixed order.
void write_answer(std::string_view fluid, std::string_view pair, const State& asked,
                  const State& state) {
  if (!dump) return;
  std::fprintf(dump, "%.*s %.*s %a %a: %d", static_cast<int>(fluid.size()), fluid.data(),
               static_cast<int>(pair.size()), pair.data(), asked.T, asked.P, state.error);
  const auto slots = {state.T,    state.P,      state.v,      state.u,       state.h,
                      state.s,    state.q,      state.cv,     state.cp,      state.dPdT,
                      state.dPdv, state.d2PdT2, state.d2Pdv2, state.d2PdTdv, state.dcvdT};
  for (const double slot : slots) std::fprintf(dump, " %a", slot);
  for (const auto& phase : {state.x, state.y}) {
    for (const double x : phase) std::fprintf(dump, " %a", x);
  }
  std::fprintf(dump, "\n");
}

// The states go out under the name "drawn", so a dump also shows whether two runs started from the
// same ones.
void dump_states(std::string_view fluid, const std::vector<State>& states) {
  for (const State& known : states) write_answer(fluid, "drawn", known, known);
}

void print_tally(const Pair& pair, const Tally& tally) {
  std::printf("  %s %6d %8.1f %% %9d %7d  ", std::string(pair.name).c_str(), tally.asked,
              100 * tally.share(), tally.elsewhere, tally.unsound);
  for (const auto& [code, count] : tally.refusals) std::printf(" %d (%d)", code, count);
  std::printf("\n");
}

// Draws states for each fluid, asks every pair for them again, and prints one line per fluid and
// then one per pair. The tallies stand outside the loop over the fluids, so the second table sums
// over all of names.
void survey(const char* title, const std::vector<std::string_view>& names, int count, bool pure) {
  std::array<Tally, all_pairs.size()> tallies;
  std::printf("%s: %d states of each\n", title, count);
  for (const std::string_view name : names) {
    // draw_states and the round trips take no fluid name and work on the one set here.
    fluids::set(name);
    const std::vector<State> states = draw_states(count);
    dump_states(name, states);
    const auto solved = std::count_if(states.begin(), states.end(), std::mem_fn(&State::solved));
    // by_ph starts anew for each fluid, apart from the sums over the fluids in tallies.
    Tally by_ph;
    add_round_trips(ph, states, pure, by_ph);
    std::printf("  %-24s %5.1f %% solved by tp or tq, %5.1f %% of those by ph\n",
                std::string(name).c_str(), 100.0 * solved / count, 100 * by_ph.share());
    for (std::size_t k = 0; k < all_pairs.size(); ++k) {
      add_round_trips(all_pairs[k], states, pure, tallies[k],
                      [&](const State& known, const State& answer) {
                        write_answer(name, all_pairs[k].name, known, answer);
                      });
    }
  }
  std::printf("\n      asked   returned elsewhere unsound   refused: code (count)\n");
  for (std::size_t k = 0; k < all_pairs.size(); ++k) print_tally(all_pairs[k], tallies[k]);
  std::printf("\n");
}

/// The least share of the critical value from which a bubble or dew point is refused.
double first_refusal(const Pair& pair, double q, double lowest, double critical) {
  constexpr int steps = 100;
  for (int step = 1; step < steps; ++step) {
    const double given = critical * step / steps;
    // Values under lowest are skipped and not taken for refusals. With critical at 300 and lowest
    // at 240, steps 1 to 79 are passed over; a failure at step 95, which is 285, returns 0.95.
    if (given >= lowest && !solve(pair, given, q).solved()) return given / critical;
  }
  // Nothing was refused up to 99 per cent of the critical value.
  return 1;
}

void print_first_refusals() {
  std::printf("First refusal: bubble and dew point by T/Tc, then by P/Pc\n");
  for (const std::string_view name : fluids::mixture_names()) {
    fluids::set(name);
    // Limits has to be made after fluids::set, as it is not told the fluid.
    const Limits limits;
    std::printf("  %-24s", std::string(name).c_str());
    for (const double q : {0, 1})
      std::printf(" %.2f", first_refusal(tq, q, limits.Tmin, limits.Tc));
    for (const double q : {0, 1})
      std::printf(" %.2f", first_refusal(pq, q, limits.Pmin, limits.Pc));
    std::printf("\n");
  }
  std::printf("\n");
}

void print_boiling_points() {
  constexpr double atmosphere = 101325;  // Pa
  std::printf("Normal boiling points: computed less measured\n");
  for (const std::string_view name : fluids::pure_names()) {
    const auto measured = fluids::normal_boiling_point(name);
    // Fluids without a measured boiling point are left out.
    if (!measured) continue;
    fluids::set(name);
    // A positive figure means that the computed point lies above the measured one.
    std::printf("  %-24s %+.2f K\n", std::string(name).c_str(),
                solve(pq, atmosphere, 0).T - *measured);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::strcmp(argv[1], "--dump") == 0) {
    // The file is opened before the surveys, because they write to it as they go; a failure to
    // open returns 1, wrong arguments return 2.
    dump = std::fopen(argv[2], "w");
    if (!dump) return 1;
  } else if (argc != 1) {
    std::fprintf(stderr, "usage: survey_velquor [--dump FILE]\n");
    return 2;
  }
  survey("Pure fluids", fluids::pure_names(), 2000, true);
  survey("Mixtures", fluids::mixture_names(), 400, false);
  print_first_refusals();
  print_boiling_points();
  if (dump) std::fclose(dump);
}

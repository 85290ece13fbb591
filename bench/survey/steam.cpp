// The share of water and steam states that each input pair finds again from two of their values.
#include <cstdio>

#include "brevan/steam/round_trip.hpp"

using namespace steam_test;

namespace {

// Takes states of each zone through each input pair and prints two Markdown tables, one of
// outcomes and one of counted reports. Both rest on round_trips, which returns a tally for one
// pair and one zone; the second table also reads the counter nerr that the requests share.
constexpr int states_per_zone = 20000;

void print_header() {
  std::printf("| pair |");
  for (const Zone& zone : zones) std::printf(" %s |", zone.name.data());
  std::printf(" all | twin | refused | message | silent |\n|---|");
  // Five columns follow the zones: all, twin, refused, message and silent.
  for (std::size_t column = 0; column < std::size(zones) + 5; ++column) std::printf("--:|");
  std::printf("\n");
}

void print_row(const Pair& pair) {
  std::printf("| %s |", pair.name.data());
  Tally all;
  for (const Zone& zone : zones) {
    const Tally tally = round_trips(pair, zone, states_per_zone);
    // A zone where the pair has nothing to ask leaves its cell empty.
    if (tally.total() > 0) std::printf(" %.1f", 100 * tally.share(solved));
    std::printf(" |");
    all += tally;
  }
  std::printf(" **%.1f** | %.1f | %.1f | %d | %d |\n", 100 * all.share(solved),
              100 * all.share(twin), 100 * all.share(refused),
              all.counts[warned] + all.counts[reported], all.counts[silently_wrong]);
}

void print_reports(const Pair& pair) {
  std::printf("| %s |", pair.name.data());
  for (const Zone& zone : zones) {
    // The counter runs on between calls, so it starts from zero for each zone; 500 reports in 2000
    // round trips print as 0.25.
    pwserr_.nerr = 0;
    const int total = round_trips(pair, zone, states_per_zone / 10).total();
    if (total > 0) std::printf(" %.2f", static_cast<double>(pwserr_.nerr) / total);
    std::printf(" |");
  }
  std::printf("\n");
}

}  // namespace

int main() {
  silence_reports();
  std::printf("Round trips of %d states in each region, in per cent; the last two are numbers.\n\n",
              states_per_zone);
  print_header();
  for (const Pair& pair : pairs) print_row(pair);
  std::printf("\nCounted reports per request, in the same regions.\n\n");
  for (const Pair& pair : pairs) print_reports(pair);
}

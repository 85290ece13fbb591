// The figures of docs/brevan-gas.md: the share of states that each input pair solves, and dry air
// against reference values.
#include <cstdio>

#include "brevan/gas/round_trip.hpp"

namespace {

using namespace test::gas;

// Prints a Markdown table of how often each input pair leads back to a gas state, then compares
// four properties of dry air with reference values. survey_pairs goes through the pairs row by
// row; survey_pair fills one cell and adds its counts to the column's total, from which the last
// row is printed.
constexpr int states = 2000;

struct Column {
  const char* name;
  const Mixture& mixture;
  Tally total{};
};

// The first figure counts the states that came back the same and those that came back as another;
// the round bracket holds the former alone. Open states are set against the sum of all five
// counts: 50 among 2000 print as 2.5.
void print_cell(const Tally& tally) {
  std::printf(" %.1f", tally.percent(tally.same + tally.other));
  if (tally.other > 0) std::printf(" (%.1f)", tally.percent(tally.same));
  if (tally.open > 0) {
    const int all = tally.same + tally.other + tally.refused + tally.wrong + tally.open;
    std::printf(" [%.1f open]", 100.0 * tally.open / all);
  }
  std::printf(" |");
}

void survey_pair(std::string_view inputspec, Column& column) {
  // A pair that does not fix the state of this mixture gets a dash and adds nothing to the total.
  if (!fixes_the_state(inputspec, column.mixture)) return void(std::printf(" - |"));
  Tally tally;
  for (int i = 0; i < states; ++i) round_trip(column.mixture, inputspec, sampled_state(i), tally);
  print_cell(tally);
  Tally& total = column.total;
  total = {total.same + tally.same, total.other + tally.other, total.refused + tally.refused,
           total.wrong + tally.wrong, total.open + tally.open};
}

void survey_pairs() {
  Column columns[] = {{"dry air", dry_air},       {"flue gas", flue_gas},
                      {"sooty gas", sooty_gas},   {"humid air", humid_air},
                      {"steam-rich", steam_rich}, {"water", water}};
  std::printf(
      "Per cent of %d states solved, of those that the pair fixes (in brackets: came back to the "
      "same P and T; in square brackets: per cent of all whose pressure the pair leaves open)\n\n",
      states);
  std::printf("| pair |");
  for (const Column& column : columns) std::printf(" %s |", column.name);
  for (const std::string_view inputspec : inputspecs) {
    // A string_view need not end in a null, so the precision stops the print after two letters.
    std::printf("\n| `%.2s` |", inputspec.data());
    for (Column& column : columns) survey_pair(inputspec, column);
  }
  std::printf("\n| all |");
  int wrong = 0;
  for (const Column& column : columns) {
    print_cell(column.total);
    wrong += column.total.wrong;
  }
  std::printf("\n\nStates without their given values and without an error code: %d\n\n", wrong);
}

void survey_air() {
  std::printf("Dry air at 300 K and 1 atm\n");
  const std::pair<const char*, double> references[] = {
      {"d", 1.177}, {"cv", 0.718}, {"eta", 18.5e-6}, {"lambda", 0.0263}};
  for (const auto& [name, reference] : references) {
    // The request takes bar and degrees Celsius: 1.01325 is 1 atm and 26.85 is 300 K.
    const double value = dry_air.at(1.01325, 26.85, name);
    std::printf("  %-7s %-12.5g reference %-9.4g %+.2f %%\n", name, value, reference,
                100 * (value / reference - 1));
  }
}

}  // namespace

int main() {
  survey_pairs();
  survey_air();
}

// without_host TABLE <states >accuracy: measures a stored table in a process that has no host.
#include <cstdio>

#include "gridova/table/accuracy.hpp"

int main(int argc, char** argv) {
  if (argc != 2 || test::use_table(argv[1]) != ORVALIS_NO_ERRORS) return 1;
  // That there is no host shows here, and the failure must leave the loaded table whole.
  if (!test::generate({}).starts_with("Gridova: host operation not found: orvalis_mp_")) return 2;

  std::vector<mesh_maker::Properties> states;
  for (mesh_maker::Properties state; std::fread(&state, sizeof state, 1, stdin) == 1;) {
    states.push_back(state);
  }
  const test::Accuracy accuracy = test::measure(states);
  return std::fwrite(&accuracy, sizeof accuracy, 1, stdout) == 1 ? 0 : 3;
}

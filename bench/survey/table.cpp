// The accuracy of every type and method of table, for carbon dioxide on the two reference meshes.
#include <cstdio>
#include <functional>
#include <stdexcept>

#include "common/silence.hpp"
#include "gridova/table/accuracy.hpp"
#include "gridova/table/carbon_dioxide.hpp"

namespace {

// Builds carbon dioxide tables of different types and methods and prints the errors of their
// answers as rows of Markdown. A generated table goes through the same steps: select the fluid,
// write a mesh to the default mesh file, generate, then measure. test::measure is not told which
// table to ask and uses the current one, so a row has to be printed before the next table is
// generated.
constexpr int state_count = 20000;

using States = std::vector<mesh_maker::Properties>;

void require_success(const std::string& error) {
  if (error != support::no_errors) throw std::runtime_error(error);
}

void print_row(std::string_view label, const test::Accuracy& accuracy) {
  std::printf("| %.*s |", static_cast<int>(label.size()), label.data());
  for (const auto field : test::error_fields) {
    std::printf(" %.1e / %.1e |", accuracy.percentile_99.*field, accuracy.largest.*field);
  }
  std::printf(" %.3f %% |\n", 100 * accuracy.refused);
}

void survey(const char* title, const std::function<mesh_maker::Mesh(mesh_maker::Block)>& make_mesh,
            const States& states) {
  std::printf("\n%s: 99th percentile / largest error\n\n", title);
  std::printf("| table | P | T | h | c | cv | refused |\n|---|---|---|---|---|---|---|\n");
  // The mesh has to be written before test::generate, and its block follows from the method. The
  // Silence ends with this lambda, so print_row is called outside it.
  const auto generate = [&](const test::TableSettings& settings) {
    test::select_carbon_dioxide();
    mesh_maker::write(make_mesh(mesh_maker::block_for(settings.method)), GRIDOVA_DEFAULT_MESH);
    const test::Silence silence;
    require_success(test::generate(settings));
  };

  generate({.file = "co2.gdv"});
  print_row("bicubic1", test::measure(states));
  // Loading what has just been generated repeats the same measurement on the table as read from
  // its file.
  require_success(test::use_table("co2.gdv"));
  print_row("bicubic1, loaded", test::measure(states));
  for (const std::string_view method : {"bicubic2", "biquadratic", "bilinear"}) {
    generate({.method = method});
    print_row(method, test::measure(states));
  }
  for (const std::string_view type : {"non-consistent", "non-consistent-shepard"}) {
    generate({.type = type});
    print_row(type, test::measure(states));
  }

  // The last table of the loop above was of another type, so the default one is generated again.
  generate({});
  std::printf("\nbicubic1 by pair\n\n");
  // The pointer and the count of 1 limit the measurement to a single pair.
  for (const auto& pair : test::pairs) print_row(pair, test::measure(states, {&pair, 1}));
}

}  // namespace

int main() {
  survey(
      "One zone", [](auto block) { return mesh_maker::one_zone(test::gas_region, block); },
      test::states_within(test::gas_region, state_count));
  // survey leaves the default table current, and the row below is measured on it.
  const States to_the_rim = test::states_on(mesh_maker::one_zone(test::gas_region), state_count);
  print_row("all, to the rim", test::measure(to_the_rim));

  const auto three_zones = [](auto block) {
    return mesh_maker::three_zones(test::dome_region, block);
  };
  // All methods are asked for the same states, although their meshes may use other blocks.
  const States all_zones = test::states_on(three_zones(mesh_maker::Block::two_by_two), state_count);
  survey("Three zones", three_zones, all_zones);

  // As many real hosts, this one gives no theta, kappa and cv in two phases.
  std::printf("\nThree zones, from a host without theta, kappa and cv in two phases\n\n");
  std::printf("| table | P | T | h | c | cv | refused |\n|---|---|---|---|---|---|---|\n");
  for (const std::string_view method : {"bicubic1", "bicubic2", "biquadratic", "bilinear"}) {
    test::select_carbon_dioxide();
    mesh_maker::write(three_zones(mesh_maker::block_for(method)), GRIDOVA_DEFAULT_MESH);
    {
      // The inner braces end the silence before print_row.
      const test::Silence silence;
      require_success(
          test::generate({.method = method}, "carbon_dioxide", "Velquor-smooth-sparse"));
    }
    print_row(method, test::measure(all_zones));
  }
}

// Consistent "bicubic1" tables around the dome: the saturated states of the table's own line asked
// again by every pair, and the accuracy of three-zone meshes with more or fewer saturation
// intervals.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/silence.hpp"
#include "gridova/table/accuracy.hpp"
#include "gridova/table/carbon_dioxide.hpp"
#include "support/file.hpp"

namespace {

// Measures how well tables reproduce states on and around the saturation line, against the values
// of the model they were generated from. generate writes a mesh, builds the table and hands the
// mesh back; from_line reads the line from the table, and Largest gathers the errors. The
// reference functions of mesh_maker take no fluid and answer for the one selected, so select comes
// before they are used. One file name serves all the tables.
constexpr int state_count = 20000;
constexpr std::string_view model_name = "Velquor-smooth";
constexpr std::string_view file = "dome.gdv";

struct Region {
  std::string_view fluid;
  mesh_maker::DomeRegion dome;
};

// by_intervals replaces the 40 with each count of its list before a mesh is made.
constexpr mesh_maker::DomeRegion propane_dome{
    .t_min = 240, .t_max = 420, .p_max = 60e5, .v_max = 0.3, .saturation_intervals = 40};

void select(std::string_view fluid) { mesh_maker::select_fluid(model_name, fluid); }

mesh_maker::Mesh generate(const Region& region) {
  select(region.fluid);
  const mesh_maker::Mesh mesh = mesh_maker::three_zones(region.dome);
  mesh_maker::write(mesh, GRIDOVA_DEFAULT_MESH);
  const test::Silence silence;
  const std::string error = test::generate({.file = file}, region.fluid, model_name);
  if (error != support::no_errors) throw std::runtime_error(error);
  return mesh;
}

/// The saturated liquid or vapour that the table's own "tq" gives.
test::AllProps from_line(double T, double q) {
  test::AllProps line;
  line.T = T;
  for (const char letter : {'p', 'v', 'u', 'h', 's'}) {
    // Together with T these five supply the inputs of a pair such as "ph", so test::allprops is
    // asked for a point on the table's own line rather than the model's.
    test::by_letter(line, letter) = test::prop("tq", std::string(1, letter), T, q).value;
  }
  return line;
}

// Errors are collected from answered requests alone; a refusal raises both counters and leaves the
// maxima as they are.
struct Largest {
  double P = 0, T = 0, h = 0, v = 0;  // relative, but T in kelvins
  int asked = 0, refused = 0;

  void add(const test::AllProps& answer, const mesh_maker::Properties& x, double RT) {
    ++asked;
    if (!answer.error.ok()) {
      ++refused;
      return;
    }
    P = std::max(P, std::abs(answer.P - x.P) / x.P);
    T = std::max(T, std::abs(answer.T - x.T));
    // h can pass through zero, so RT is the least divisor: with RT at 50 kJ/kg and h at 10, an
    // error of 0.05 counts as 1e-3 and not as 5e-3.
    h = std::max(h, std::abs(answer.h - x.h) / std::max(std::abs(x.h), RT));
    v = std::max(v, std::abs(answer.v - x.v) / x.v);
  }
};

double gas_constant(std::string_view fluid) {
  select(fluid);
  return 8.314 / mesh_maker::fluid_constants().molar_mass;
}

/// The table's saturated states from 232 to 300 K, by each pair. "pt" does not tell the liquid
/// from the vapour, and is judged against the one that it gives.
void saturated_by_pair() {
  const Region region{"carbon_dioxide", test::dome_region};
  generate(region);
  const double R = gas_constant(region.fluid);
  std::printf("\nSaturated states of carbon dioxide, 232 to 300 K: largest error\n\n");
  std::printf("| pair | answered | P | T [K] | h | v |\n|---|---|---|---|---|---|\n");
  for (const std::string_view pair : test::pairs) {
    Largest largest;
    // Steps of 0.5 are exact in binary, so 300 is reached: 137 temperatures with two values of q
    // make 274 requests for each pair.
    for (double T = 232; T <= 300; T += 0.5) {
      for (const double q : {0.0, 1.0}) {
        const test::AllProps answer = test::allprops(pair, from_line(T, q));
        // If liquid was given and the answer has q = 1, the reference becomes the vapour; without
        // this the gap between the phases would count as an error.
        const double side = pair == "pt" && (answer.q == 0 || answer.q == 1) ? answer.q : q;
        select(region.fluid);
        largest.add(answer, mesh_maker::state("Tq", T, side), R * T);
      }
    }
    std::printf("| \"%.*s\" | %d of %d | %.1e | %.1e | %.1e | %.1e |\n",
                static_cast<int>(pair.size()), pair.data(), largest.asked - largest.refused,
                largest.asked, largest.P, largest.T, largest.h, largest.v);
  }
  std::printf("\n| q by \"tq\" | answered | P | h |\n|---|---|---|---|\n");
  for (const double q : {1e-6, 1e-3, 0.999, 1 - 1e-6}) {
    Largest largest;
    for (double T = 232; T <= 300; T += 0.5) {
      test::AllProps answer = from_line(T, q);
      // from_line leaves error at its default, so the outcome of the request for h decides whether
      // the state counts as refused.
      answer.error = test::prop("tq", "h", T, q).error;
      select(region.fluid);
      largest.add(answer, mesh_maker::state("Tq", T, q), R * T);
    }
    std::printf("| %g | %d of %d | %.1e | %.1e |\n", q, largest.asked - largest.refused,
                largest.asked, largest.P, largest.h);
  }
}

/// Random states as `scripts/survey table` takes them, and the saturated states of the line every
/// 0.5 K from 2 K above the mesh up to 0.99 Tcr, by every pair but "pt".
void by_intervals(Region region, std::initializer_list<int> intervals) {
  select(region.fluid);
  const double t_critical = mesh_maker::fluid_constants().t_critical;
  const double R = gas_constant(region.fluid);
  for (const int count : intervals) {
    // region is a copy, so the change stays within this call.
    region.dome.saturation_intervals = count;
    const mesh_maker::Mesh mesh = generate(region);
    std::size_t elements = 0;
    for (const auto& zone : mesh) elements += zone.triangles.size();
    const std::size_t bytes = support::read_file(std::string(file)).value().size();

    Largest saturated, below;
    for (double T = region.dome.t_min + 2; T <= 0.99 * t_critical; T += 0.5) {
      for (const double q : {0.0, 1.0}) {
        const test::AllProps line = from_line(T, q);
        select(region.fluid);
        const mesh_maker::Properties x = mesh_maker::state("Tq", T, q);
        for (const std::string_view pair : test::pairs) {
          if (pair == "pt") continue;
          const test::AllProps answer = test::allprops(pair, line);
          saturated.add(answer, x, R * T);
          // Errors close to the critical point are kept apart: with t_critical at 304 K, below
          // takes temperatures under 297.92 K, while saturated goes on up to 300.96 K.
          if (T < 0.98 * t_critical) below.add(answer, x, R * T);
        }
      }
    }
    // The states are drawn on the mesh of this count, so the random samples may differ from row to
    // row.
    const auto states = test::states_on(mesh, state_count, region.fluid);
    select(region.fluid);
    const test::Accuracy random = test::measure(states);
    std::printf(
        "| %.*s | %d | %zu | %.0f MB | %.1e / %.1e | %.1e / %.1e | %.1e / %.1e | %.3f %% |"
        " %.2g K, %.2g K | %.1e | %d of %d |\n",
        static_cast<int>(region.fluid.size()), region.fluid.data(), count, elements, bytes / 1e6,
        random.percentile_99.P, random.largest.P, random.percentile_99.T, random.largest.T,
        random.percentile_99.h, random.largest.h, 100 * random.refused, below.T, saturated.T,
        saturated.P, saturated.refused, saturated.asked);
  }
}

}  // namespace

int main() {
  saturated_by_pair();
  std::printf(
      "\nThree zones by the number of saturation intervals: random states, 99th percentile / "
      "largest error; saturated states, the largest error of T below 0.98 Tcr and to 0.99 Tcr, "
      "of P, and those refused\n\n");
  std::printf(
      "| fluid | intervals | elements | file | P | T | h | refused | saturated: T | P | "
      "refused |\n|---|---|---|---|---|---|---|---|---|---|---|\n");
  by_intervals({"carbon_dioxide", test::dome_region}, {30, 60, 120});
  by_intervals({"propane", propane_dome}, {25, 30, 40, 80});
}

// Runs the benchmarks of a program and prints each one's time, in units, beside its ceiling.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// Measures a chain of exponentials as the unit, where each step waits for the one before, and
// divides the other times by it. The library hands its runs to CeilingReporter, which merges
// repetitions by name in rows_. Ratios have to wait for Finalize, because the unit or a rival may
// run later than the row that needs it. An OVER mark leaves the exit status alone, which depends
// on failed runs.
void unit(benchmark::State& state) {
  double x = 0.5;
  for (auto _ : state) x = std::exp(-x);
  benchmark::DoNotOptimize(x);
}
BENCHMARK(unit);

/// Keeps the fastest repetition of each benchmark: a busy machine only ever adds time.
class CeilingReporter : public benchmark::BenchmarkReporter {
 public:
  bool ReportContext(const Context&) override { return true; }

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      // Aggregates such as a mean or median are left out; as rows they would stand beside the real
      // repetitions.
      if (run.run_type == Run::RT_Iteration) add(run);
    }
  }

  void Finalize() override {
    const double unit_seconds = seconds_of("unit");
    std::printf("%-44s %14s %14s   (1 unit = %.1f ns)\n", "", "units", "ceiling",
                1e9 * unit_seconds);
    for (const Row& row : rows_) {
      if (row.name == "unit") continue;
      const double units = row.seconds / unit_seconds;
      // A rival that has not run gives NaN, which fails the test below and leaves the column
      // blank. With a unit of 5 ns, a time of 200 ns is 40 units and goes over a ceiling of 35.
      const double ceiling = row.rival.empty() ? row.ceiling : seconds_of(row.rival) / unit_seconds;
      std::printf("%-44s %14.1f", row.name.c_str(), units);
      if (ceiling > 0) std::printf(" %14.1f%s", ceiling, units > ceiling ? "   OVER" : "");
      std::printf("\n");
    }
  }

  bool all_ran() const { return all_ran_; }

 private:
  struct Row {
    std::string name;
    double seconds;
    double ceiling;
    std::string rival;
  };

  std::vector<Row>::iterator find(const std::string& name) {
    return std::find_if(rows_.begin(), rows_.end(), [&](const Row& r) { return r.name == name; });
  }

  double seconds_of(const std::string& name) {
    const auto row = find(name);
    return row == rows_.end() ? NAN : row->seconds;
  }

  void add(const Run& run) {
    const std::string& arguments = run.run_name.args;
    const std::string name =
        run.run_name.function_name + (arguments.empty() ? "" : "/" + arguments);
    // The mere presence of the counter counts, whatever its value, and one such run makes main
    // return 1.
    if (run.iterations == 0 || run.counters.contains("failed")) {
      std::printf("%s failed\n", name.c_str());
      all_ran_ = false;
      return;
    }
    const double seconds = run.cpu_accumulated_time / static_cast<double>(run.iterations);
    if (const auto row = find(name); row != rows_.end()) {
      row->seconds = std::min(row->seconds, seconds);
      return;
    }
    const double ceiling = run.counters.contains("ceiling") ? run.counters.at("ceiling").value : 0;
    rows_.push_back({name, seconds, ceiling, run.report_label});
  }

  std::vector<Row> rows_;
  bool all_ran_ = true;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  CeilingReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  return reporter.all_ran() ? 0 : 1;
}

// The benchmark program: runs every benchmark as usual, then prints each
// figure the project has a target for beside that target, so one run shows
// where the project stands.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "benchmarks/targets.h"

namespace {

// Keeps every run's figures while the console reporter prints them.
class TargetReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& r : runs) {
      if (r.run_type == Run::RT_Aggregate && r.aggregate_name != "median") continue;
      std::map<std::string, double> figures;
      const double toUs = 1e6 / benchmark::GetTimeUnitMultiplier(r.time_unit);
      figures["cpu_us"] = r.GetAdjustedCPUTime() * toUs;
      figures["real_us"] = r.GetAdjustedRealTime() * toUs;
      for (const auto& [name, counter] : r.counters) figures[name] = counter.value;
      seen_[r.run_name.str()] = figures;
    }
    ConsoleReporter::ReportRuns(runs);
  }

  void PrintTargets() const {
    std::printf("\n%-46s %14s %14s  %s\n", "Figure", "measured", "target", "");
    for (const vantrel::bench::Target& t : vantrel::bench::Targets()) {
      const auto run = seen_.find(t.benchmark);
      const char* verdict = "not run";
      double value = 0;
      if (run != seen_.end()) {
        const auto f = run->second.find(t.figure);
        if (f != run->second.end()) {
          value = f->second * t.scale;
          verdict = value <= t.limit ? "met" : "MISSED";
        }
      }
      char measured[32] = "-";
      if (run != seen_.end()) std::snprintf(measured, sizeof measured, "%.4g %s", value, t.unit);
      char target[32];
      std::snprintf(target, sizeof target, "%.3g %s", t.limit, t.unit);
      std::printf("%-46s %14s %14s  %s\n", t.what, measured, target, verdict);
    }
  }

 private:
  std::map<std::string, std::map<std::string, double>> seen_;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  TargetReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintTargets();
  benchmark::Shutdown();
  return 0;
}

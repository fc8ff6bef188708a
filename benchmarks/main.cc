// The benchmark program: runs every benchmark as usual, then prints each
// figure the project has a target for beside that target, so one run shows
// where the project stands, with the build type and the machine's load that
// the figures were taken under.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "benchmarks/targets.h"

namespace {

// A figure with four significant digits, without an exponent where it can
// be helped: 10000, 467.9, 0.01.
std::string Number(double v) {
  char buf[32];
  if (v == 0 || std::fabs(v) >= 1e6 || std::fabs(v) < 1e-4) {
    std::snprintf(buf, sizeof buf, "%.4g", v);
    return buf;
  }
  const int decimals = std::max(0, 3 - static_cast<int>(std::floor(std::log10(std::fabs(v)))));
  std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
  std::string s = buf;
  if (s.find('.') != std::string::npos) {
    while (s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
  }
  return s;
}

std::string WithUnit(double v, const char* unit) {
  return *unit ? Number(v) + " " + unit : Number(v);
}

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
    std::printf("\nvnt_benchmarks built as %s", VANTREL_BUILD_TYPE);
    double load[3];
    if (getloadavg(load, 3) == 3) std::printf("; load average at the end %.2f, %.2f, %.2f", load[0], load[1], load[2]);
    std::printf("\n");
    if (std::string(VANTREL_BUILD_TYPE) != "Release")
      std::printf("(the table's figures are those of a Release build: see README.md)\n");
    std::printf("\n%-48s %14s %14s  %s\n", "Figure", "measured", "target", "");
    for (const vantrel::bench::Target& t : vantrel::bench::Targets()) {
      const auto run = seen_.find(t.benchmark);
      const char* verdict = "not run";
      std::string measured = "-";
      if (run != seen_.end()) {
        const auto f = run->second.find(t.figure);
        if (f != run->second.end()) {
          const double value = f->second * t.scale;
          verdict = value <= t.limit ? "met" : "MISSED";
          measured = WithUnit(value, t.unit);
        } else {
          verdict = "no figure";
        }
      }
      std::printf("%-48s %14s %14s  %s\n", t.what, measured.c_str(), WithUnit(t.limit, t.unit).c_str(),
                  verdict);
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

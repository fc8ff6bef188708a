// Timing a step against its bare system calls.  See paired_timing.h.
#include "benchmarks/paired_timing.h"

#include <algorithm>
#include <chrono>
#include <vector>

namespace vantrel::bench {
namespace {

using Clock = std::chrono::steady_clock;

// Takes a copy because sorting reorders it. An even count averages the middle two: 1, 2, 4, 9
// gives 3.
double Median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v.size() % 2 == 1 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

// Seconds of one call, negative when it failed.
double Timed(const std::function<bool()>& step) {
  const Clock::time_point start = Clock::now();
  const bool ok = step();
  const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  // The steady clock never runs backwards, so -1 cannot be mistaken for a real duration.
  return ok ? seconds : -1;
}

}  // namespace

void TimeAgainstBare(benchmark::State& state, const std::function<bool()>& durable,
                     const std::function<bool()>& bare, const char* failure) {
  std::vector<double> ours, theirs, ratios;
  bool durableFirst = true;
  for (auto _ : state) {
    double a = 0, b = 0;
    if (durableFirst) {
      a = Timed(durable);
      b = Timed(bare);
    } else {
      b = Timed(bare);
      a = Timed(durable);
    }
    durableFirst = !durableFirst;
    if (a < 0 || b < 0) {
      state.SkipWithError(failure);
      return;
    }
    // Only the program's step counts as the iteration's time, and only for benchmarks registered
    // with UseManualTime.
    state.SetIterationTime(a);
    ours.push_back(a);
    theirs.push_back(b);
    ratios.push_back(a / b);
  }
  state.counters["durable_us"] = Median(ours) * 1e6;
  state.counters["bare_us"] = Median(theirs) * 1e6;
  // Each ratio comes from one pair, so this can differ from durable_us over bare_us: pairs 10/5,
  // 30/10 and 20/4 give 3, while their medians give 20/5 = 4.
  state.counters["ratio"] = Median(ratios);
}

}  // namespace vantrel::bench

// The performance targets of the project, one row a figure: which benchmark
// measures it, which of its figures (cpu_us, real_us, or a counter it sets),
// and the most it may be.
#pragma once

#include <span>

namespace vantrel::bench {

struct Target {
  const char* what;       // the figure in words
  const char* benchmark;  // the run name, as the benchmark program prints it
  const char* figure;     // "cpu_us", "real_us" or a counter name
  double limit;           // at most, in `unit`
  const char* unit;
  double scale = 1;       // the figure times this is in `unit`
};

std::span<const Target> Targets();

}  // namespace vantrel::bench

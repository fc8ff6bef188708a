// A step of the program timed against the bare system calls that do the
// same to the disk, in the same run and on the same bytes: each iteration
// runs both, in turns that alternate which goes first, so that the disk's
// and the machine's moods fall on both alike.  The benchmark's time is the
// program's step; counters:
//
//   durable_us  the program's step, median
//   bare_us     the bare calls, median
//   ratio       the median of the iterations' step over bare calls: what
//               the program adds to what the disk takes anyway
#pragma once

#include <benchmark/benchmark.h>

#include <functional>

namespace vantrel::bench {

// Each function does its work once and says whether it succeeded; the first
// failure ends the benchmark with `failure` as its error.
void TimeAgainstBare(benchmark::State& state, const std::function<bool()>& durable,
                     const std::function<bool()>& bare, const char* failure);

}  // namespace vantrel::bench

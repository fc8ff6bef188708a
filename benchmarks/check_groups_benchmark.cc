// What the rule groups of the check runs cost, over the real FORM.DAT:
//
//   FormsCompleteBlank       the completeness rules of a Form 1040 on a blank
//                            return: every supporting form is looked for
//                            field by field and found absent (the longest
//                            presence scans).
//   FormsCompleteFilled      the same on a return with every field filled.
//   LinesAgainstFormsFilled  the Form 1040 lines against their forms, every
//                            field filled.
//   CheckAandEZ/1, /2        the whole Form 1040A and 1040EZ runs, every
//                            field filled.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "checks/check_run.h"
#include "checks/rules.h"
#include "core/field_params.h"
#include "benchmarks/fixtures.h"
#include "core/return_fields.h"

namespace {

using namespace vantrel;

using bench::Table;

// Every field holds a one-digit value padded with blanks.
ReturnImage FilledReturn() { return bench::OneDigitReturn(); }

template <typename Rules>
void Measure(benchmark::State& state, ReturnImage& image, Rules rules) {
  for (auto _ : state) {
    CheckRun run(image);
    rules(run);
    benchmark::DoNotOptimize(run.ErrorCount());
  }
}

void FormsCompleteBlank(benchmark::State& state) {
  ReturnImage image(Table());
  Measure(state, image, CheckFormsComplete);
}

void FormsCompleteFilled(benchmark::State& state) {
  ReturnImage image = FilledReturn();
  Measure(state, image, CheckFormsComplete);
}

void LinesAgainstFormsFilled(benchmark::State& state) {
  ReturnImage image = FilledReturn();
  Measure(state, image, CheckLinesAgainstForms);
}

void CheckAandEZFilled(benchmark::State& state) {
  ReturnImage image = FilledReturn();
  const int formType = static_cast<int>(state.range(0));
  Measure(state, image, [formType](CheckRun& run) { CheckAandEZ(run, formType); });
}

}  // namespace

BENCHMARK(FormsCompleteBlank)->Unit(benchmark::kMicrosecond);
BENCHMARK(FormsCompleteFilled)->Unit(benchmark::kMicrosecond);
BENCHMARK(LinesAgainstFormsFilled)->Unit(benchmark::kMicrosecond);
BENCHMARK(CheckAandEZFilled)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

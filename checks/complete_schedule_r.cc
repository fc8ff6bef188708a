// Schedule R: a credit claimed for retirement on disability needs taxable
// disability income.
#include "checks/complete_rules.h"

namespace vantrel::checks {

namespace {

// The filing-status boxes of Part I that say someone retired on disability.
constexpr int kDisabilityBoxes[] = {5474, 5476, 5477, 5478, 5481};
constexpr int kTaxableDisability = 5486;

}  // namespace

void CheckScheduleRComplete(CheckRun& run) {
  bool disabled = false;
  for (int box : kDisabilityBoxes)
    if (run.Text(box) == "X") disabled = true;
  if (disabled && run.Amount(kTaxableDisability) < 1)
    run.AddError("Schedule R: Taxable Disabilty must be greater than 0.", kTaxableDisability);
}

}  // namespace vantrel::checks

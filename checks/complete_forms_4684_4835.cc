// Form 4684 (casualties and thefts) must agree with Form 4797 and Schedule
// A, and Form 4835 (farm rental income) with Schedule E and, for a loss that
// counts, with Form 8582 or 6198.
#include "checks/complete_rules.h"
#include "checks/form_presence.h"

namespace vantrel::checks {

namespace {

constexpr int kForm4684Line21 = 1729;       // to Form 4797, line 3
constexpr int kForm4797From4684 = 1787;     // Form 4797's copy of it
constexpr int kForm4684Line14 = 1711;       // to Schedule A
constexpr int kForm4684Line20b = 1728;      // to Schedule A
constexpr int kScheduleAOtherExpenses = 4573;  // Schedule A line 21

constexpr int kForm4835Net = 2034;          // line 35, to Schedule E line 28
constexpr int kForm4835PassiveBox = 2029;   // limited as a passive activity loss
constexpr int kScheduleEFarmRental = 5170;  // Schedule E line 28

}  // namespace

void CheckForm4684Complete(CheckRun& run) {
  if (run.Amount(kForm4684Line21) != run.Amount(kForm4797From4684))
    run.AddError("Form 4684: Line 21 Pg2 doesn't equal Pg2.", kForm4684Line21);
  if (run.Amount(kForm4684Line14) + run.Amount(kForm4684Line20b) > run.Amount(kScheduleAOtherExpenses))
    run.AddError("Form 4684: Line 14 + 20b > Sch A Line 21.", kForm4684Line14);
}

void CheckForm4835Complete(CheckRun& run) {
  const double net = run.Amount(kForm4835Net);
  if (!(net > 0)) return;
  if (run.Blank(kForm4835PassiveBox) && net != run.Amount(kScheduleEFarmRental))
    run.AddError("Form 4835: Line 35 doesn't equal Sch E Line 28 in Part I.", kForm4835Net);
  if (!FormPresent(run, kForm8582) && !FormPresent(run, kForm6198))
    run.AddError("Form 4835: Line 36c is significant and no form 8582/6198 is present.", kForm4835Net);
}

}  // namespace vantrel::checks

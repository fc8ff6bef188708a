// An income line against its schedule part.  See schedule_totals.h.
#include "checks/schedule_totals.h"

#include <string>

namespace vantrel::checks {

// Tests a return line against its schedule total, then the schedule's own addition. The first two
// tests exclude each other (line over 400, line under 1), so one call adds at most two messages.
void CheckScheduleTotal(CheckRun& run, const ScheduleTotal& s) {
  const double line = run.Amount(s.line);
  if (line > kScheduleNeededAbove && line != run.Amount(s.total))
    run.AddError(std::string(s.lineDiffers), s.line);
  if (run.Amount(s.total) > 0 && line < 1) run.AddError(std::string(s.lineMissing), s.line);

  RunningTotal sum;
  for (int i = 0; i < s.items; ++i) sum.Add(run.Amount(s.firstItem + 2 * i));
  if (static_cast<double>(sum.Value()) != run.Amount(s.subTotal))
    run.AddError(std::string(s.additionError), s.subTotal);
}

}  // namespace vantrel::checks

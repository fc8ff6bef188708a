// An income line of the return against the schedule part that lists its
// items: interest and dividends on Schedule B of Form 1040, and on Schedule 1,
// Parts II and III, of Form 1040A.  Three tests, in this order: a line over
// $400 needs the schedule's total; a schedule total needs the line; and the
// schedule's items must add up to its (sub-)total.
#pragma once

#include <string_view>

#include "checks/check_run.h"

namespace vantrel::checks {

struct ScheduleTotal {
  int line;        // the return's line (interest or dividends)
  int total;       // the schedule's total that goes to the line
  int firstItem;   // the items' amounts: every second field from here
  int items;
  int subTotal;    // what the items must add up to
  std::string_view lineDiffers;   // line > 400 and not the schedule's total
  std::string_view lineMissing;   // a schedule total with no line
  std::string_view additionError; // the items do not add up
};

// Over $400 of interest or dividends needs the schedule.
inline constexpr double kScheduleNeededAbove = 400;

void CheckScheduleTotal(CheckRun& run, const ScheduleTotal& s);

}  // namespace vantrel::checks

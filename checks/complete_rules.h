// The completeness rules of the schedules and forms of a Form 1040 return,
// one function per schedule or form, in the order CheckFormsComplete runs
// them.  Each reads the run's fields and adds its messages; none writes.
#pragma once

#include "checks/check_run.h"

namespace vantrel::checks {

// complete_schedule_a.cc: other-expense types, 20% interest, non-cash gifts.
void CheckScheduleAComplete(CheckRun& run);
// complete_schedules_b_to_d.cc: capital gain distributions of Schedule B,
// the Schedule C employer numbers, gross sales and at-risk losses, the
// instalment-sale form, and Schedule D's net gain.
void CheckScheduleBComplete(CheckRun& run);
void CheckScheduleCComplete(CheckRun& run);
void CheckInstallmentSaleForms(CheckRun& run);
void CheckScheduleDComplete(CheckRun& run);
// complete_schedule_e.cc: when Schedule E calls for Form 8582 or 6198.
void CheckScheduleEComplete(CheckRun& run);
// complete_schedule_f.cc: both copies of Schedule F.
void CheckScheduleFComplete(CheckRun& run);
// complete_schedule_r.cc: the disability of Schedule R.
void CheckScheduleRComplete(CheckRun& run);
// complete_form_2119.cc: the sale of a home.
void CheckForm2119Complete(CheckRun& run);
// complete_form_4137.cc: both copies of the tip-income form.
void CheckForm4137Complete(CheckRun& run);
// complete_forms_4684_4835.cc: casualty and theft, farm rental.
void CheckForm4684Complete(CheckRun& run);
void CheckForm4835Complete(CheckRun& run);
// complete_form_5329.cc: both copies of the retirement-plan tax form.
void CheckForm5329Complete(CheckRun& run);

}  // namespace vantrel::checks

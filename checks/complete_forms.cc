// The completeness rules of a Form 1040 return, schedule by schedule and
// form by form.  A form that is not in the return is not examined, except
// where a schedule asks for it.
#include "checks/child_care.h"
#include "checks/complete_rules.h"
#include "checks/rules.h"

namespace vantrel {

void CheckFormsComplete(CheckRun& run) {
  checks::CheckScheduleAComplete(run);
  checks::CheckScheduleBComplete(run);
  checks::CheckScheduleCComplete(run);
  checks::CheckInstallmentSaleForms(run);
  checks::CheckScheduleDComplete(run);
  checks::CheckScheduleEComplete(run);
  checks::CheckScheduleFComplete(run);
  checks::CheckScheduleRComplete(run);
  checks::CheckForm2119Complete(run);
  checks::CheckChildCareExpenses(run, checks::kForm2441);
  checks::CheckForm4137Complete(run);
  checks::CheckForm4684Complete(run);
  checks::CheckForm4835Complete(run);
  checks::CheckForm5329Complete(run);
}

}  // namespace vantrel

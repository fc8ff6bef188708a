// The check runs: Check1040 for a full Form 1040 return, and RunCheck, the
// one entry the main menu and the vntcheck tool both use, which picks the run
// by form type (0 Form 1040, 1 Form 1040A, 2 Form 1040EZ).
//
// Check1040 calls (rules.h): CheckNames, CheckPrimarySsn, CheckSpouseSsn,
// CheckStreet, CheckAddress, CheckElectionFund, CheckExemptions,
// CheckLinesAgainstForms, CheckSpouseAndDependants, the payment rules,
// CheckFormsComplete, CheckDirectDeposit(run, 0).
#pragma once

#include "checks/check_run.h"

namespace vantrel {

void Check1040(CheckRun& run);

// Form type 0 runs Check1040, any other CheckAandEZ with the type.
void RunCheck(CheckRun& run, int formType);

}  // namespace vantrel

// The child and dependant care expenses.  See child_care.h.
#include "checks/child_care.h"

#include <string>

namespace vantrel::checks {

void CheckChildCareExpenses(CheckRun& run, const ChildCareFields& f) {
  if (!(run.Amount(f.expenses) > 0)) return;
  if (run.Amount(f.qualifyingPersons) == 0)
    run.AddError("Number of Qualifying Persons can't be 0 or blank when Qualified Expenses > 0.",
                 f.qualifyingPersons);
  // Filing status 2: married filing jointly.
  if (run.Amount(f.filingStatus) == 2 && run.Amount(f.spouseEarnedIncome) < 1)
    run.AddError("With Filing Status of 2 Spouse's income must > 0.", f.spouseEarnedIncome);
  if (run.Amount(f.earnedIncome) < 1) run.AddError(std::string(f.noEarnedIncome), f.earnedIncome);
}

}  // namespace vantrel::checks

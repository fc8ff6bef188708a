// The credit for child and dependant care: once qualified expenses are
// claimed there must be qualifying persons, and earned income to have paid
// them with (the spouse's too on a joint return).  Form 2441 of Form 1040
// and Schedule 1, Part I, of Form 1040A ask the same; only the wording of
// the last message differs between the two.
#pragma once

#include <string_view>

#include "checks/check_run.h"

namespace vantrel::checks {

struct ChildCareFields {
  int qualifyingPersons;
  int expenses;  // qualified expenses
  int filingStatus;
  int earnedIncome;
  int spouseEarnedIncome;
  std::string_view noEarnedIncome;  // the form's own wording
};

//                                           persons expenses status earned spouse
inline constexpr ChildCareFields kForm2441{    575,    576,     27,   579,   580,
    "Come on now, how did you pay for the Qualifying Expenses with no Earned Income."};
inline constexpr ChildCareFields kSchedule1PartI{293, 294,     178,   297,   298,
    "Come on how did you pay for the Qualifying Expenses with no Earned Income."};

void CheckChildCareExpenses(CheckRun& run, const ChildCareFields& f);

}  // namespace vantrel::checks

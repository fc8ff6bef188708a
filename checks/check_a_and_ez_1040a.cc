// The Form 1040A run: the Form 1040 identity, address, exemption, dependant
// and payment rules on the 1040A's fields, its required totals, Schedule 1
// (interest, dividends and the child care credit), the earned income credit
// and the direct deposit.
#include <string>
#include <string_view>

#include "checks/check_a_and_ez.h"
#include "checks/child_care.h"
#include "checks/rules.h"
#include "checks/schedule_totals.h"
#include "forms/statements.h"
#include "core/withholding.h"

namespace vantrel::checks {

namespace {

using I = ShortFormItem;

// Fixes the column of the map for this run, so F(I::kWithheld) is 250. kTaxableIncome has 0 in
// this column and cannot be read this way.
int F(ShortFormItem item) { return ShortFormField(item, FormColumn::k1040A); }

// The form type handed to CheckDirectDeposit, where Check1040 passes 0.
constexpr int kForm1040A = 1;

// Holds the item instead of a field number, so the number comes from the map when the rule runs.
struct RequiredTotal {
  ShortFormItem item;
  std::string_view message;
};
// In the order they are reported.
constexpr RequiredTotal k1040ARequiredTotals[] = {
    {I::kOverpaid,    "Missing Refund/Overpaid Amount (1040A Line 27)."},
    {I::kTotalIncome, "Missing Total Income (1040A Line 11)."},
    {I::kTotalTax,    "Missing Total Tax (1040A Line 24)."},
};

//                                         line total first items sub  messages
constexpr ScheduleTotal kSchedule1Interest{221, 325, 312, 7, 325,
    "Missing/Incorrect Taxable Interest Total on Shcedule 1, Part II.",
    "Missing Taxable Interest Total on 1040.",
    "Taxable Interest Total on Schedule 1 Addition Error."};
// The leading 223 is also the map's 1040A field for kDividends, as 221 above is for
// kTaxableInterest; renumbering either means changing both places.
constexpr ScheduleTotal kSchedule1Dividends{223, 346, 327, 10, 346,
    "Missing/Incorect Dividend Income Total on Shcedule 1, Part III.",
    "Missing Dividend Income Total on 1040.",
    "Dividend Total on Schedule 1 Addition Error."};

constexpr int kSchedule1ChildCareCredit = 302;  // Schedule 1, Part I

// Compares the two amounts as read, without the rounding the withholding rule applies, and puts
// the message on the 1040A line, not on the schedule.
void CheckChildCareCredit(CheckRun& run) {
  if (run.Amount(F(I::kChildCareCredit)) != run.Amount(kSchedule1ChildCareCredit))
    run.AddError("Credit for Child/Dependent Care Total on 1040 doesn't match Schedule 1 amount.",
                 F(I::kChildCareCredit));
}

void CheckWithholding(CheckRun& run) {
  // A filled box means part of the tax withheld comes from Forms 1099, so the line need not equal
  // the sum taken from the W-2 forms.
  if (run.Present(F(I::kWithholdingBox))) return;
  if (SumWithholding(run.Fields()) != Round32(run.Amount(F(I::kWithheld))))
    run.AddError("Witholding on all W-2's totaled doesn't equal Witholding on the 1040 (Line 56).",
                 F(I::kWithheld));
}

// The earned income credit needs wages: a W-2 with its employer, or a W-2P
// with its payment.
void CheckEarnedIncomeCredit(CheckRun& run) {
  // A zero or negative credit claims nothing and needs no support.
  if (!(run.Amount(F(I::kEarnedIncomeCredit)) > 0)) return;
  // The first copy found with its field filled settles the rule, in either loop. Only presence
  // counts, not the size of the payment. Copies are numbered from 1, hence the inclusive bound.
  for (int n = 1; n <= kW2P.copies; ++n)
    if (run.Present(CopyField(kW2P, n, kW2P.grossPayment))) return;
  for (int n = 1; n <= kW2.copies; ++n)
    if (run.Present(CopyField(kW2, n, kW2.employerName))) return;
  run.AddError("Earned Income Credit (1040 Line 25b) is present with no supporting W-2 info.",
               F(I::kEarnedIncomeCredit));
}

}  // namespace

// Runs the shared rules on the fields the map gives for this form, with the Schedule 1 rules
// between them. Messages are added in the order of the calls, so moving a call moves its messages.
void Check1040A(CheckRun& run) {
  CheckNames(run, F(I::kFirstNames), F(I::kLastName), kMissingNameMessage);
  CheckPrimarySsn(run, F(I::kPrimarySsn));
  CheckStreet(run, F(I::kStreet));
  // Writes the city back left-justified, so this call changes the return as well as checking it.
  CheckAddress(run, F(I::kCity), F(I::kState), F(I::kZip), F(I::kApoFpoBox));
  // The spouse's SSN goes in as the fifth field of this group; unlike Check1040, this run makes no
  // separate CheckSpouseSsn call.
  CheckElectionFund(run, {F(I::kPrimaryFundYes), F(I::kPrimaryFundNo), F(I::kSpouseFundYes),
                          F(I::kSpouseFundNo), F(I::kSpouseSsn)});
  CheckExemptions(run, {F(I::kFilingStatus), F(I::kSelfBox), F(I::kSpouseBox), F(I::kBoxesChecked),
                        F(I::kClaimedElsewhere)});
  // Each blank total gets its own message; the loop does not stop at the first.
  for (const RequiredTotal& t : k1040ARequiredTotals)
    if (run.Blank(F(t.item))) run.AddError(std::string(t.message), F(t.item));
  CheckScheduleTotal(run, kSchedule1Interest);
  CheckScheduleTotal(run, kSchedule1Dividends);
  CheckChildCareCredit(run);
  CheckSpouseAndDependants(run, k1040APersons);
  CheckWithholding(run);
  CheckEarnedIncomeCredit(run);
  // Filled by position with plain field numbers, so two swapped entries would still compile and
  // make both rules below read the wrong counts.
  const CountFields counts{F(I::kChildrenLiving), F(I::kOtherDependants), F(I::kChildrenNotLiving),
                           F(I::kPre85Agreement), F(I::kTotalExemptions)};
  CheckPre85Agreement(run, counts);
  CheckTwoDigitCounts(run, counts);
  CheckW2Employers(run);
  CheckChildCareExpenses(run, kSchedule1PartI);
  CheckDirectDeposit(run, kForm1040A);
}

}  // namespace vantrel::checks

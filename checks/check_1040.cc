// The Form 1040 check run: its order of work, calling each rule group in
// turn.  See check_1040.h.
#include "checks/check_1040.h"

#include "checks/rules.h"
#include "core/withholding.h"

namespace vantrel {

namespace {

// Totals a Form 1040 cannot be filed without, in the order they are reported.
struct RequiredTotal {
  int field;
  std::string_view message;
};
constexpr RequiredTotal k1040RequiredTotals[] = {
    {145, "Missing Overpaid Amount (Line 64)."},
    {k1040Keys.totalIncome, "Missing Total Income (Line 23)."},
    {k1040Keys.totalTax, "Missing Total Tax (1040 Line 55)."},
};

void CheckRequiredTotals(CheckRun& run) {
  for (const RequiredTotal& t : k1040RequiredTotals)
    if (run.Blank(t.field)) run.AddError(std::string(t.message), t.field);
}

// Line 56 against the tax withheld on every W-2, W-2G and W-2P, unless the
// box beside it says part of the withholding comes from Forms 1099.
void CheckWithholding(CheckRun& run) {
  if (run.Present(135)) return;
  if (SumWithholding(run.Fields()) != checks::Round32(run.Amount(136)))
    run.AddError("Withholding on all W-2's totaled doesn't equal Withholding on the 1040 (Line 56)", 136);
}

// Line 29: the alimony paid and the recipient's SSN go together.
void CheckAlimony(CheckRun& run) {
  if (run.Blank(98) && run.Present(96)) run.AddError("Total Alimony Paid is blank, 1040 line 29.", 98);
  if (run.Present(98) && run.Blank(96)) run.AddError("Alimony Recipient SSN is blank, 1040 line 29.", 96);
}

// Line 64 is split between the refund (65) and next year's estimate (66).
void CheckRefund(CheckRun& run) {
  if (run.Amount(145) != run.Amount(k1040Keys.refund) + run.Amount(147))
    run.AddError("Refund + Applied to ES must equal Overpaid.", 145);
}

}  // namespace

void Check1040(CheckRun& run) {
  const KeyFields& k = k1040Keys;
  CheckNames(run, k.firstNames, k.lastName, kMissingNameMessage);
  CheckPrimarySsn(run, k.primarySsn);
  CheckSpouseSsn(run, k.spouseSsn);
  CheckStreet(run, k.street);
  CheckAddress(run, k.city, k.state, k.zip, 19);
  CheckElectionFund(run, k1040ElectionFund);
  CheckExemptions(run, k1040Exemptions);
  CheckRequiredTotals(run);
  CheckLinesAgainstForms(run);
  CheckSpouseAndDependants(run, k1040Persons);
  CheckWithholding(run);
  CheckAlimony(run);
  CheckPre85Agreement(run, k1040Counts);
  CheckTwoDigitCounts(run, k1040Counts);
  CheckW2Employers(run);
  CheckRefund(run);
  CheckFormsComplete(run);
  CheckDirectDeposit(run, 0);
}

void RunCheck(CheckRun& run, int formType) {
  if (formType == 0)
    Check1040(run);
  else
    CheckAandEZ(run, formType);
}

}  // namespace vantrel

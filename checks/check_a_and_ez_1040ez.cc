// The Form 1040EZ run: names, SSN, street and address, the election fund,
// the tax withheld, the W-2 employers, the form's two limits (interest and
// taxable income) and the direct deposit.  A 1040EZ has no filing status,
// exemptions, dependants or required totals to test.
#include <string>

#include "checks/check_a_and_ez.h"
#include "checks/rules.h"
#include "core/withholding.h"

namespace vantrel::checks {

namespace {

using I = ShortFormItem;

int F(ShortFormItem item) { return ShortFormField(item, FormColumn::k1040EZ); }

constexpr int kForm1040EZ = 2;

// Form 1040EZ may be used only up to these amounts.
constexpr double kMostInterest = 400;
constexpr double kMostTaxableIncome = 49999;

}  // namespace

void Check1040EZ(CheckRun& run) {
  CheckNames(run, F(I::kFirstNames), F(I::kLastName), "Missing First or Last Name.");
  CheckPrimarySsn(run, F(I::kPrimarySsn));
  CheckStreet(run, F(I::kStreet));
  CheckAddress(run, F(I::kCity), F(I::kState), F(I::kZip), F(I::kApoFpoBox));
  if (run.Text(F(I::kPrimaryFundYes)) == run.Text(F(I::kPrimaryFundNo)))
    run.AddError("Either Both or Neither PECF Boxes are \"X\".", F(I::kPrimaryFundYes));
  // No box for Forms 1099 on the 1040EZ: the W-2s are always compared.
  if (SumWithholding(run.Fields()) != Round32(run.Amount(F(I::kWithheld))))
    run.AddError("Witholding on all W-2's totaled doesn't equal Witholding on the 1040EZ (Line 6).",
                 F(I::kWithheld));
  CheckW2Employers(run);
  if (run.Amount(F(I::kTaxableInterest)) > kMostInterest)
    run.AddError("Taxable Interest is greater than $400.", F(I::kTaxableInterest));
  if (run.Amount(F(I::kTaxableIncome)) > kMostTaxableIncome)
    run.AddError("Taxable Income is greater than $49999.", F(I::kTaxableIncome));
  CheckDirectDeposit(run, kForm1040EZ);
}

}  // namespace vantrel::checks

// The check run of the two short forms.  Most of their rules are the Form
// 1040 rules on the short form's own fields; the field map below says which
// field of each form holds an item, one row an item, so a short-form rule
// reads like its Form 1040 counterpart.
#pragma once

#include <array>

#include "checks/check_run.h"

namespace vantrel::checks {

enum class ShortFormItem {
  kFirstNames,
  kLastName,
  kPrimarySsn,
  kSpouseSsn,
  kStreet,
  kCity,
  kState,
  kZip,
  kApoFpoBox,
  kPrimaryFundYes,
  kPrimaryFundNo,
  kSpouseFundYes,
  kSpouseFundNo,
  kFilingStatus,
  kSelfBox,            // line 6a
  kSpouseBox,          // line 6b
  kBoxesChecked,       // number of boxes checked on 6a and 6b
  kClaimedElsewhere,   // can be claimed as a dependant on another's return
  kChildrenLiving,     // line 6c children who lived with the taxpayer
  kOtherDependants,
  kChildrenNotLiving,  // line 6c children who did not
  kPre85Agreement,
  kTotalExemptions,
  kTaxableInterest,
  kDividends,
  kTotalIncome,
  kTaxableIncome,
  kChildCareCredit,
  kTotalTax,
  kWithholdingBox,     // some withholding is from Forms 1099
  kWithheld,           // federal income tax withheld
  kEarnedIncomeCredit,
  kOverpaid,           // refund or amount overpaid
  kCount
};

// Which form's column of the map (the form types of the check runs).
enum class FormColumn { k1040 = 0, k1040A = 1, k1040EZ = 2 };

// The field of an item on a form; 0 when the form has no such field.
int ShortFormField(ShortFormItem item, FormColumn form);

void Check1040A(CheckRun& run);
void Check1040EZ(CheckRun& run);

}  // namespace vantrel::checks

// CheckAandEZ, the run of Form 1040A (type 1) and Form 1040EZ (type 2), and
// the field map of the short forms against Form 1040.  See check_a_and_ez.h.
#include "checks/check_a_and_ez.h"

#include "checks/rules.h"
#include "forms/key_fields.h"

namespace vantrel {

namespace checks {

namespace {

using I = ShortFormItem;

// Lookups go by position and never read the item; it is stored so that the order of the rows can
// be checked at compile time.
struct ShortFormRow {
  ShortFormItem item;
  // Indexed by the value of FormColumn, so the three numbers must stay in that order.
  std::array<int, 3> field;  // Form 1040, Form 1040A, Form 1040EZ (0: none)
};

// A key field (forms/key_fields.h) of the three forms.
constexpr std::array<int, 3> Key(int KeyFields::*member) {
  // One pointer to member picks the same key field out of all three constants, so these numbers
  // are kept in one place and the table cannot drift from it.
  return {k1040Keys.*member, k1040AKeys.*member, k1040EZKeys.*member};
}

//   Item                    Form 1040  Form 1040A  Form 1040EZ
constexpr ShortFormRow kShortFormFields[] = {
    {I::kFirstNames,         Key(&KeyFields::firstNames)},
    {I::kLastName,           Key(&KeyFields::lastName)},
    {I::kPrimarySsn,         Key(&KeyFields::primarySsn)},
    {I::kSpouseSsn,          Key(&KeyFields::spouseSsn)},
    {I::kStreet,             Key(&KeyFields::street)},
    {I::kCity,               Key(&KeyFields::city)},
    {I::kState,              Key(&KeyFields::state)},
    {I::kZip,                Key(&KeyFields::zip)},
    {I::kApoFpoBox,          { 19,        173,        355}},
    {I::kPrimaryFundYes,     { 20,        174,        356}},
    {I::kPrimaryFundNo,      { 21,        175,        357}},
    {I::kSpouseFundYes,      { 22,        176,          0}},
    {I::kSpouseFundNo,       { 23,        177,          0}},
    {I::kFilingStatus,       Key(&KeyFields::filingStatus)},
    {I::kSelfBox,            { 28,        182,          0}},
    {I::kSpouseBox,          { 29,        183,          0}},
    {I::kBoxesChecked,       { 30,        184,          0}},
    {I::kClaimedElsewhere,   {110,        236,          0}},
    {I::kChildrenLiving,     { 61,        215,          0}},
    {I::kOtherDependants,    { 62,        216,          0}},
    {I::kChildrenNotLiving,  { 63,        217,          0}},
    {I::kPre85Agreement,     { 64,        218,          0}},
    {I::kTotalExemptions,    { 65,        219,          0}},
    {I::kTaxableInterest,    { 67,        221,        359}},
    {I::kDividends,          { 69,        223,          0}},
    {I::kTotalIncome,        Key(&KeyFields::totalIncome)},
    {I::kTaxableIncome,      {  0,          0,        364}},
    {I::kChildCareCredit,    {122,        245,          0}},
    {I::kTotalTax,           Key(&KeyFields::totalTax)},
    {I::kWithholdingBox,     {135,        249,          0}},
    {I::kWithheld,           {136,        250,        365}},
    {I::kEarnedIncomeCredit, {  0,        252,          0}},
    {I::kOverpaid,           {145,        255,          0}},
};

// Counts along the rows, so the first must hold item 0, the next item 1 and so on; a swapped,
// doubled or skipped row breaks the count.
constexpr bool RowsInItemOrder() {
  int i = 0;
  for (const ShortFormRow& r : kShortFormFields)
    if (static_cast<int>(r.item) != i++) return false;
  // Rows missing at the end pass the loop, so the number of rows is compared with kCount as well.
  return i == static_cast<int>(ShortFormItem::kCount);
}
// Without this, a misplaced row would compile and ShortFormField would return the field of another
// item.
static_assert(RowsInItemOrder(), "one row per item, in the order of ShortFormItem");

}  // namespace

// Indexes the row directly: kWithheld on k1040EZ gives 365, while kDividends there gives 0, which
// a caller must not use as a field. kCount is not an item and would read past the table.
int ShortFormField(ShortFormItem item, FormColumn form) {
  return kShortFormFields[static_cast<int>(item)].field[static_cast<std::size_t>(form)];
}

}  // namespace checks

// A type other than 1 or 2 runs no rule and adds no message here; RunCheck has already sent type 0
// to Check1040.
void CheckAandEZ(CheckRun& run, int formType) {
  if (formType == 1)
    checks::Check1040A(run);
  else if (formType == 2)
    checks::Check1040EZ(run);
}

}  // namespace vantrel

// Schedule E: when the rental and partnership parts call for the passive
// activity loss form (8582) or the at-risk form (6198).
#include <string>
#include <string_view>

#include "checks/complete_rules.h"
#include "checks/form_presence.h"

namespace vantrel::checks {

namespace {

// Line 22, the income or loss of rental properties A to C.
constexpr int kRentalIncome[] = {5161, 5162, 5163};
// Line 23, their deductible losses.
constexpr int kDeductibleLoss[] = {5164, 5165, 5166};
// The active-participation answer of properties A to C: yes and no boxes.
struct ParticipationBoxes {
  int yes;
  int no;
};
constexpr ParticipationBoxes kParticipation[] = {{5079, 5080}, {5081, 5082}, {5083, 5084}};

// Losses beyond this ($25,000 allowance) need Form 8582.
constexpr double kRentalLossAllowance = -24999;
constexpr double kDeductibleLossAllowance = 24999;

// The five partnership and S corporation rows: the "some not at risk" box of
// row k is field 5177 + 6k, its non-passive loss field 5205 + 8k.
constexpr int kAtRiskRows = 5;
constexpr int kSomeNotAtRisk = 5177, kSomeNotAtRiskStride = 6;
constexpr int kNonPassiveLoss = 5205, kNonPassiveLossStride = 8;

// Lines 31b and 36b, the totals of the passive loss columns.
constexpr int kPassiveLossTotals[] = {5246, 5272};

// A rental amount as a signed number: a loss is written with a minus after
// its digits, and it is the number before the sign that is subtracted.
double SignedRentalAmount(const std::string& text) {
  const auto minus = text.find('-');
  if (minus == std::string::npos) return Amount(text);
  return -Amount(std::string_view(text).substr(0, minus));
}

bool RentalsNeed8582(const CheckRun& run) {
  RunningTotal total;
  for (int field : kRentalIncome) total.Add(SignedRentalAmount(run.Text(field)));
  bool needed = false;
  if (total.Value() < kRentalLossAllowance) {
    // A property whose participation is not answered, or answered no.
    for (const ParticipationBoxes& p : kParticipation)
      if ((run.Blank(p.yes) && run.Blank(p.no)) || run.Text(p.no) == "X") needed = true;
  }
  double deductible = 0;
  for (int field : kDeductibleLoss) deductible += run.Amount(field);
  if (deductible > kDeductibleLossAllowance) needed = true;
  return needed;
}

// The "some not at risk" box of the first row that needs Form 6198; 0 when
// none does.
int AtRiskRowNeeding6198(const CheckRun& run) {
  for (int k = 0; k < kAtRiskRows; ++k)
    if (run.Text(kSomeNotAtRisk + kSomeNotAtRiskStride * k) == "X" &&
        run.Present(kNonPassiveLoss + kNonPassiveLossStride * k))
      return kSomeNotAtRisk + kSomeNotAtRiskStride * k;
  return 0;
}

}  // namespace

void CheckScheduleEComplete(CheckRun& run) {
  const bool has8582 = FormPresent(run, kForm8582);
  if (RentalsNeed8582(run) && !has8582)
    run.AddError("Form 8582 is required due to Schedule E Rental Income/Losses.", kRentalIncome[0]);
  if (const int row = AtRiskRowNeeding6198(run); row != 0 && !FormPresent(run, kForm6198))
    run.AddError("Form 6198 is required due to Schedule E Non-Passive Sch K1 loss.", row);
  // Each of the two totals asks for the form on its own.
  for (int field : kPassiveLossTotals)
    if (run.Present(field) && !has8582)
      run.AddError("Form 8582 is required due to Schedule E Total Passive Loss.", field);
}

}  // namespace vantrel::checks

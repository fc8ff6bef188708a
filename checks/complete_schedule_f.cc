// Schedule F, both copies: one accounting method, and a farm loss needs Form
// 8582 when the owner did not materially participate (or did not say), and
// Form 6198 when some investment is not at risk.
#include <string>
#include <string_view>

#include "checks/complete_rules.h"
#include "checks/form_presence.h"

namespace vantrel::checks {

namespace {

struct ScheduleFCopy {
  std::string_view number;  // "#1", "#2" in the messages
  int proprietor;           // the copy is examined only when this is filled
  int cashMethod, accrualMethod;
  int netFarmProfit;        // line 36
  int participatedYes, participatedNo;
  int someNotAtRisk;
};

//                                   copy proprietor methods     net   participated  at risk
constexpr ScheduleFCopy kScheduleFCopies[] = {
    {"#1", 5285, 5290, 5291, 5357, 5294, 5295, 5359},
    {"#2", 5379, 5384, 5385, 5451, 5388, 5389, 5453},
};

void CheckScheduleFCopy(CheckRun& run, const ScheduleFCopy& f) {
  if (run.Blank(f.proprietor)) return;
  const std::string copy = "Schedule F " + std::string(f.number);
  if (run.Text(f.cashMethod) == run.Text(f.accrualMethod))
    run.AddError(copy + ": Either Both or Neither Acctng Methods are \"X\"ed.", f.cashMethod);
  const bool loss = EndsInMinus(run.Text(f.netFarmProfit));
  const bool has8582 = FormPresent(run, kForm8582);
  if (loss) {
    const std::string message = copy + ": Net Farm Profit is negative and no form 8582 is present.";
    if (run.Text(f.participatedNo) == "X" && !has8582) run.AddError(message, f.netFarmProfit);
    if (run.Blank(f.participatedYes) && run.Blank(f.participatedNo) && !has8582)
      run.AddError(message, f.netFarmProfit);
  }
  if (loss && run.Text(f.someNotAtRisk) == "X" && !FormPresent(run, kForm6198))
    run.AddError(copy + ": Net Farm Profit is negative and Some is not at risk is checked with no 6198 present.",
                 f.netFarmProfit);
}

}  // namespace

void CheckScheduleFComplete(CheckRun& run) {
  for (const ScheduleFCopy& f : kScheduleFCopies) CheckScheduleFCopy(run, f);
}

}  // namespace vantrel::checks

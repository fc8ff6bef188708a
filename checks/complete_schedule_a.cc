// Schedule A: the other-expense lines may not hold expenses that have lines
// of their own (child care, medical, casualty and theft), the 20% interest
// needs the total interest, and non-cash gifts over $500 need Form 8283.
#include <string>
#include <string_view>

#include "checks/complete_rules.h"
#include "checks/form_presence.h"

namespace vantrel::checks {

namespace {

constexpr int kOtherExpenseDescriptions[] = {4569, 4571, 4577};

struct BarredExpense {
  std::string_view word;  // looked for anywhere in the description, as typed
  std::string_view message;
};
constexpr BarredExpense kBarredExpenses[] = {
    {"CHILD CARE", "CHILD CARE is an invalid Other Expense Type on Schedule A."},
    {"MEDICAL",    "MEDICAL is an invalid Other Expense Type on Schedule A."},
    {"CASUALTY",   "CASUALTY is an invalid Other Expense Type on Schedule A."},
    {"THEFT",      "THEFT is an invalid Other Expense Type on Schedule A."},
};

constexpr int kTotalInterest = 4555;
constexpr int kTwentyPercentInterest = 4556;
constexpr int kNonCashGifts = 4561;
constexpr double kGiftsNeeding8283Above = 500;

}  // namespace

void CheckScheduleAComplete(CheckRun& run) {
  for (int field : kOtherExpenseDescriptions) {
    const std::string text = run.Text(field);
    for (const BarredExpense& b : kBarredExpenses)
      if (Contains(text, b.word)) run.AddError(std::string(b.message), field);
  }
  if (run.Present(kTwentyPercentInterest) && run.Blank(kTotalInterest))
    run.AddError("Schedule A: 20% Interest is filled in but Total Interest isn't.", kTwentyPercentInterest);
  if (run.Amount(kNonCashGifts) > kGiftsNeeding8283Above && !FormPresent(run, kForm8283))
    run.AddError("Schedule A: Non-Cash/Check Contribution is > $500 and NO supporting 8283 is present.",
                 kNonCashGifts);
}

}  // namespace vantrel::checks

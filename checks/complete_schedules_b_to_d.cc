// Schedules B, C and D and the instalment-sale form: capital gain
// distributions must reach Schedule D or line 14, a business's employer
// number is not the owner's SSN, gross sales add up, a loss with some
// investment not at risk needs Form 6198, and Schedule D carries its net gain.
#include <string>

#include "checks/complete_rules.h"
#include "checks/form_presence.h"
#include "forms/key_fields.h"

namespace vantrel::checks {

namespace {

constexpr int kLine14Distributions = 74;

constexpr int kScheduleBCapitalGains = 4632;
constexpr int kScheduleDDistributions = 5025;

// Schedule C copy c (1 to 3) keeps its fields 78 apart.
constexpr int kScheduleCCopies = 3;
constexpr int kScheduleCStride = 78;
constexpr int kScheduleCEin = 4647;
constexpr int kScheduleCLine1 = 4661;
constexpr int kScheduleCLine2 = 4662;
constexpr int kScheduleCGrossSales = 4663;
constexpr int kScheduleCNetProfit = 4709;
constexpr int kScheduleCAtRisk = 4710;  // "S": some investment is not at risk

constexpr int kScheduleDNetLongTerm = 5030;   // line 17
constexpr int kScheduleDNetGain = 5031;  // line 18
constexpr int kScheduleDNetShortTerm = 4952;  // line 8

}  // namespace

void CheckScheduleBComplete(CheckRun& run) {
  if (run.Present(kScheduleBCapitalGains) && run.Blank(kScheduleDDistributions) &&
      run.Blank(kLine14Distributions))
    run.AddError("Schedule B: Capital Gains > 0 and Schedule D/1040 Capital Gain Distribution is missing.",
                 kScheduleBCapitalGains);
}

void CheckScheduleCComplete(CheckRun& run) {
  const std::string primary = run.Trimmed(k1040Keys.primarySsn);
  const std::string spouse = run.Trimmed(k1040Keys.spouseSsn);
  for (int c = 1; c <= kScheduleCCopies; ++c) {
    const int einField = kScheduleCEin + kScheduleCStride * (c - 1);
    const std::string ein = run.Trimmed(einField);
    if (ein.empty()) continue;
    const std::string copy = "Schedule C" + std::to_string(c);
    if (ein == primary) run.AddError(copy + ": Employer EIN cannot equal Primary SSN.", einField);
    if (ein == spouse) run.AddError(copy + ": Employer EIN cannot equal Spouse's SSN.", einField);
  }
  if (run.Amount(kScheduleCLine1) + run.Amount(kScheduleCLine2) != run.Amount(kScheduleCGrossSales))
    run.AddError("Schedule C: Line 1 minus Line 2 doesn't equal Gross Sales + Returns/Allowances.",
                 kScheduleCLine1);
  if (run.Trimmed(kScheduleCAtRisk) == "S" && EndsInMinus(run.Text(kScheduleCNetProfit)) &&
      !FormPresent(run, kForm6198))
    run.AddError("Schedule C: You forgot to fill out a Form 6198.", kScheduleCAtRisk);
}

void CheckInstallmentSaleForms(CheckRun& run) {
  // The message has always named Form 6198, though the form in question is
  // the instalment-sale Form 6252; preparers know it by this text.
  if (FormPresent(run, kForm6252) &&
      (!FormPresent(run, kForm4797) || !FormPresent(run, kScheduleD)))
    run.AddError("Form 6198 is present without a Schedule D or a Form 4797.", kForm6252.first);
}

void CheckScheduleDComplete(CheckRun& run) {
  if ((run.Present(kScheduleDNetLongTerm) || run.Present(kScheduleDNetShortTerm)) &&
      run.Blank(kScheduleDNetGain))
    run.AddError("Schedule D: Line 18 Missing Net Gain/Loss.", kScheduleDNetGain);
}

}  // namespace vantrel::checks

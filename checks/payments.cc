// The W-2 family and line 6c rules shared by the runs: the withholding
// total, the pre-1985 agreement, the two-digit counts and the employers of
// the W-2 copies.
#include <string>

#include "checks/rules.h"
#include "checks/w2_family.h"

namespace vantrel {

std::int32_t W2WithholdingTotal(const CheckRun& run) {
  checks::RunningTotal total;
  for (const checks::W2Family& f : checks::kW2Families)
    for (int n = 1; n <= f.copies; ++n) total.Add(run.Amount(checks::CopyField(f, n, f.withheld)));
  return total.Value();
}

void CheckPre85Agreement(CheckRun& run, const CountFields& f) {
  if (run.Present(f.notLivingWithYou) && run.Blank(f.pre85Agreement))
    run.AddError("# of Children Not Living w/You is present and Pre-85 Agreement isn't.", f.notLivingWithYou);
}

void CheckTwoDigitCounts(CheckRun& run, const CountFields& f) {
  const struct {
    int field;
    std::string_view message;
  } counts[] = {
      {f.livingWithYou, "# of Children Living w/You is a two(2) digit entry (ie. 03) or blank."},
      {f.otherDependants, "# of other dependents is a two(2) digit entry (ie. 03) or blank."},
      {f.notLivingWithYou, "# of Children Not Living w/You is a two(2) digit entry (ie. 03) or blank."},
      {f.totalExemptions, "Total Expemptions is a two(2) digit entry (ie. 03) or blank."},
  };
  for (const auto& c : counts)
    if (run.Present(c.field) && run.Length(c.field) != 2) run.AddError(std::string(c.message), c.field);
}

namespace {

bool CopyInUse(const CheckRun& run, const checks::W2Family& f, int n) {
  for (int field = checks::CopyField(f, n, f.first); field <= checks::CopyField(f, n, f.last); ++field)
    if (run.Present(field)) return true;
  return false;
}

}  // namespace

void CheckW2Employers(CheckRun& run) {
  const checks::W2Family& w2 = checks::kW2;
  for (int n = 1; n <= w2.copies; ++n) {
    if (!CopyInUse(run, w2, n)) continue;
    const std::string copy = std::to_string(n);
    const int name = checks::CopyField(w2, n, w2.employerName);
    const int city = checks::CopyField(w2, n, w2.employerCity);
    if (run.Blank(name)) run.AddError("Employer's Name is Missing on W-2 #" + copy + ".", name);
    if (run.Blank(city)) run.AddError("Employer's City/State/Zip is Missing on W-2 #" + copy + ".", city);
  }
}

}  // namespace vantrel

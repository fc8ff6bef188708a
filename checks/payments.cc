// The W-2 family and line 6c rules shared by the runs: the pre-1985
// agreement, the two-digit counts and the employers of the W-2 copies.
#include <string>

#include "checks/rules.h"
#include "core/withholding.h"
#include "forms/statements.h"

namespace vantrel {


// Adds messages to the run for counts and W-2 copies that break the entry rules. The two count
// checks read single fields through the numbers the caller passes, while the W-2 check walks the
// copies and asks CopyInUse first, so an untouched copy raises nothing. Each message goes in with
// the field it is about.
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
  // A count entered as "3" has length 1 and is reported, "03" passes, and a blank one is skipped
  // by the Present test.
  for (const auto& c : counts)
    if (run.Present(c.field) && run.Length(c.field) != 2) run.AddError(std::string(c.message), c.field);
}

namespace {

// One present field anywhere from the first to the last, both included, puts the copy in use.
bool CopyInUse(const CheckRun& run, const StatementKind& s, int n) {
  for (int field = StatementFirstField(s, n); field <= StatementLastField(s, n); ++field)
    if (run.Present(field)) return true;
  return false;
}

}  // namespace

void CheckW2Employers(CheckRun& run) {
  for (int n = 1; n <= kW2.copies; ++n) {
    if (!CopyInUse(run, kW2, n)) continue;
    const std::string copy = std::to_string(n);
    const int name = CopyField(kW2, n, kW2.employerName);
    const int city = CopyField(kW2, n, kW2.employerCity);
    // The two tests are independent: a copy in use with both fields blank gets two messages, the
    // name's first.
    if (run.Blank(name)) run.AddError("Employer's Name is Missing on W-2 #" + copy + ".", name);
    if (run.Blank(city)) run.AddError("Employer's City/State/Zip is Missing on W-2 #" + copy + ".", city);
  }
}

}  // namespace vantrel

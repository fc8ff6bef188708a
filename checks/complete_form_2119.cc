// Form 2119, the sale of a home: the gain taxable this year goes to Schedule
// D, and a one-time exclusion needs its answers (age, main home, election,
// the spouse's age and share, and the spouse's consent on a separate return).
#include "checks/complete_rules.h"
#include "forms/key_fields.h"

namespace vantrel::checks {

namespace {

constexpr int kExclusion = 544;               // line 9g, at most $125,000
constexpr int kGainTaxableThisYear = 550;
constexpr int kScheduleDShortTermHome = 4946;  // Schedule D line 3(g)
constexpr int kScheduleDLongTermHome = 5022;   // Schedule D line 10(g)
constexpr int kSelfOver55 = 532;
constexpr int kSpouseOver55 = 533;
constexpr int kMainHome = 534;
constexpr int kElectExclusion = 535;
constexpr int kOwner = 536;
constexpr int kSpouseConsent = 553;

}  // namespace

void CheckForm2119Complete(CheckRun& run) {
  const double gain = run.Amount(kGainTaxableThisYear);
  if (gain != run.Amount(kScheduleDShortTermHome) && gain != run.Amount(kScheduleDLongTermHome))
    run.AddError("Form 2119: Gain Taxable This Year must equal Sch D Line 3(g) or Sch D Line 10(g).",
                 kGainTaxableThisYear);

  if (!(run.Amount(kExclusion) > 0)) return;
  if (run.Blank(kSelfOver55) && run.Blank(kMainHome) && run.Blank(kElectExclusion))
    run.AddError("Frm 2119: One or more must be X'ed Self over 55, Principal Res., Lifetime Exclus.",
                 kSelfOver55);
  // Filing status 2 (joint) and 3 (married filing separately) have a spouse.
  const std::string status = run.Text(k1040Keys.filingStatus);
  if (status == "2" || status == "3") {
    if (run.Blank(kSpouseOver55)) run.AddError("Frm 2119: Spouse over 55 must be Y or N.", kSpouseOver55);
    if (run.Blank(kOwner)) run.AddError("Frm 2119: Owner of residence must be Y, S, or B.", kOwner);
  }
  if (status == "3" && run.Text(kSpouseConsent) != "SC")
    run.AddError("Frm 2119: Spouse Consent Block doesn't contain an \"SC\".", kSpouseConsent);
}

}  // namespace vantrel::checks

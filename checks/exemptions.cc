// The election-fund boxes, the filing status and the exemption boxes of
// lines 6a and 6b, shared by the Form 1040 and Form 1040A runs.
#include <string>

#include "checks/rules.h"

namespace vantrel {

void CheckElectionFund(CheckRun& run, const ElectionFundFields& f) {
  // Each pair is a yes and a no box: exactly one must be marked.  Two blank
  // boxes are equal too.
  if (run.Text(f.primaryYes) == run.Text(f.primaryNo))
    run.AddError("Either Both or Neither Primary PECF Boxes are \"X\".", f.primaryYes);
  if (run.Text(f.spouseYes) == run.Text(f.spouseNo) && run.Length(f.spouseSsn) > 8)
    run.AddError("Either Both or Neither Secondary PECF Boxes are \"X\".", f.spouseYes);
}

void CheckExemptions(CheckRun& run, const ExemptionFields& f) {
  if (run.Blank(f.filingStatus)) run.AddError("Missing Filing Status.", f.filingStatus);
  // Each marked box counts its length (1 for an "X").
  if (run.Amount(f.boxCount) != run.Length(f.self) + run.Length(f.spouse))
    run.AddError("Total of 6a + 6b Addition Error.", f.boxCount);
  // Someone who can be claimed on another's return has no exemption of his
  // own: both boxes marked is an error.  (Both are one-character boxes, so
  // the test is on their being marked, not on a length above one.)
  if (run.Present(f.self) && run.Present(f.claimedElsewhere))
    run.AddError("Exempt Self and Dependent on another's return both checked.", f.self);
  if (run.Amount(f.boxCount) < 1 && run.Amount(f.self) > 1)
    run.AddError("Incorrect Value for Total Exemptions.", f.boxCount);
  if (run.Length(f.self) > 1 && run.Trimmed(f.claimedElsewhere) == "X" && run.Length(f.boxCount) < 2)
    run.AddError("Incorret/Incomplete Value for Total Exemptions.", f.boxCount);
}

}  // namespace vantrel

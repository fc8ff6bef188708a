// The identity rules shared by the three check runs: the names, the primary
// and spouse's SSNs and the street address.
#include <string>

#include "checks/rules.h"

namespace vantrel {

void CheckNames(CheckRun& run, int firstName, int lastName, std::string_view message) {
  // One of the two names suffices; the name suffix is not looked at.
  if (run.Length(firstName) == 0 && run.Length(lastName) == 0) run.AddError(std::string(message), firstName);
}

void CheckPrimarySsn(CheckRun& run, int ssn) {
  if (run.Length(ssn) < 9) run.AddError("Missing or Incomplete Primary SSN.", ssn);
}

void CheckSpouseSsn(CheckRun& run, int ssn) {
  // A non-resident alien spouse has no SSN: the field then starts with NRA.
  const std::string text = run.Text(ssn);
  if (run.Present(ssn) && run.Length(ssn) < 9 && text.compare(0, 3, "NRA") != 0)
    run.AddError("Incomplete Spouses's SSN.", ssn);
}

std::string LeftJustify(CheckRun& run, int field) {
  const std::string stored = run.Text(field);
  std::string justified(checks::TrimLeading(stored));
  justified.resize(stored.size(), ' ');
  run.Write(field, justified);
  return justified;
}

void CheckConsecutiveBlanks(CheckRun& run, std::string_view text, int field) {
  const std::string_view used = checks::TrimTrailing(text);
  for (std::size_t i = 1; i < used.size(); ++i)
    if (used[i - 1] == ' ' && used[i] == ' ') run.AddError(std::string(kConsecutiveBlanksMessage), field);
}

void CheckStreet(CheckRun& run, int street) {
  const std::string text = LeftJustify(run, street);
  if (checks::IsBlank(text))
    run.AddError("Missing Street Address.", street);
  else
    CheckConsecutiveBlanks(run, text, street);
}

}  // namespace vantrel

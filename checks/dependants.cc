// The rules on the people of a Form 1040 or 1040A return: the year of the
// spouse's death for a qualifying widow(er), the two first names of a joint
// return, and the six dependant lines of line 6c (name, under-two indicator,
// SSN, relationship, months in the home).
#include <algorithm>
#include <array>
#include <string>

#include "checks/dependant_tables.h"
#include "checks/rules.h"

namespace vantrel {

namespace {

constexpr int kDependants = 6;

// The five fields of one dependant line, in the order of the block.
struct Dependant {
  int first = 0;          // the field of the name; the others follow it
  std::string name;       // first name, "<", last name
  std::string underTwo;   // "X": under two years old, no SSN
  std::string ssn;
  std::string relationship;
  std::string months;

  bool Used() const {
    return !(checks::IsBlank(name) && checks::IsBlank(underTwo) && checks::IsBlank(ssn) &&
             checks::IsBlank(relationship) && checks::IsBlank(months));
  }
};

std::array<Dependant, kDependants> ReadDependants(const CheckRun& run, int block) {
  std::array<Dependant, kDependants> list;
  for (int d = 0; d < kDependants; ++d) {
    const int f = block + 5 * d;
    list[d] = {f, run.Text(f), run.Text(f + 1), run.Text(f + 2), run.Text(f + 3), run.Text(f + 4)};
  }
  return list;
}

template <std::size_t N>
bool IsOneOf(std::string_view word, const std::string_view (&list)[N]) {
  return std::find(std::begin(list), std::end(list), word) != std::end(list);
}

// The fields of a dependant line, from its first.
enum Item { kName = 0, kUnderTwo = 1, kSsn = 2, kRelationship = 3, kMonths = 4 };

// The message about dependant d (from 1), on the field `item` of its line.
void Add(CheckRun& run, std::string_view message, int d, const Dependant& dep, Item item) {
  run.AddError(std::string(message) + std::to_string(d) + ".", dep.first + item);
}

void CheckPresence(CheckRun& run, const Dependant& dep, int d) {
  if (checks::IsBlank(dep.name)) Add(run, "Missing Dependent Name for Dependent #", d, dep, kName);
  if (checks::IsBlank(dep.underTwo) && checks::IsBlank(dep.ssn))
    Add(run, "Missing Dependent Under 2 Indicator or SSN for Dependent #", d, dep, kUnderTwo);
  if (checks::IsBlank(dep.relationship)) Add(run, "Missing Dependent Relationship for Dependent #", d, dep, kRelationship);
  if (checks::IsBlank(dep.months)) Add(run, "Missing Dependent Number of Months for Dependent #", d, dep, kMonths);
}

void CheckNameForm(CheckRun& run, const Dependant& dep, int d) {
  const std::string& name = dep.name;
  const auto separator = name.find('<');
  if (separator == std::string::npos) {
    Add(run, "Missing \"<\" separating First & Last Name for Dependent #", d, dep, kName);
    return;
  }
  if (separator > 0 && name[separator - 1] == ' ')
    Add(run, "A Space Must not Preceed the \"<\" separating First & Last Name for Dependent #", d, dep, kName);
  const auto separators = std::count(name.begin(), name.end(), '<');
  if (separators > 2)
    Add(run, std::to_string(separators - 2) + " too many \"<\" in Dependent Name for Dependent #", d, dep,
        kName);
}

void CheckSsn(CheckRun& run, const PersonFields& f, const Dependant& dep, int d) {
  const std::string_view s = checks::Trim(dep.ssn);
  if (IsOneOf(s, checks::kSsnExemptionWords)) return;
  if (s.empty()) {
    if (dep.underTwo != "X") Add(run, "Dependent SSN Must not be blank for Dependent #", d, dep, kSsn);
    return;
  }
  if (s == "000000000") return Add(run, "Dependent SSN Must not be 000000000 for Dependent #", d, dep, kSsn);
  if (s == "999999999") return Add(run, "Dependent SSN Must not be 999999999 for Dependent #", d, dep, kSsn);
  if (s == run.Text(f.primarySsn))
    return Add(run, "Dependent SSN Must not be the same as Primary SSN for Dependent #", d, dep, kSsn);
  if (s == run.Text(f.spouseSsn))
    return Add(run, "Dependent SSN Must not be the same as Spouse's SSN for Dependent #", d, dep, kSsn);
  if (s.size() < 9) return Add(run, "Missing Digits in Dependent SSN for Dependent #", d, dep, kSsn);
  const std::int32_t number = checks::Round32(checks::Amount(s));
  for (const checks::SsnRange& r : checks::kDependantSsnRanges) {
    if (number < r.low || number > r.high) continue;
    if (!r.message.empty()) Add(run, r.message, d, dep, kSsn);
    return;
  }
}

}  // namespace

void CheckSpouseAndDependants(CheckRun& run, const PersonFields& f) {
  const double status = run.Amount(f.filingStatus);
  const double year = run.Amount(f.yearSpouseDied);
  if (status == 5 && year != 87 && year != 88)
    run.AddError("Filing Status = 5 and Year Spouse Died Doesn't = 87 or 88.", f.yearSpouseDied);
  if (status == 2 && !checks::Contains(run.Text(f.firstNames), "&"))
    run.AddError("Missing Spouse's Name or \"&\" which separates the two first names.", f.firstNames);

  const std::array<Dependant, kDependants> deps = ReadDependants(run, f.dependantBlock);
  // The rules look at the first `count` lines: dependants are entered from
  // the first line on, so a gap is reported as an empty line.
  const int count = static_cast<int>(std::count_if(deps.begin(), deps.end(),
                                                   [](const Dependant& dep) { return dep.Used(); }));
  for (int d = 1; d <= count; ++d) CheckPresence(run, deps[d - 1], d);
  for (int d = 1; d <= count; ++d) CheckNameForm(run, deps[d - 1], d);
  for (int d = 1; d <= count; ++d) CheckSsn(run, f, deps[d - 1], d);

  for (int d = 1; d <= kDependants; ++d) {
    const std::string_view relationship = checks::Trim(deps[d - 1].relationship);
    if (!relationship.empty() && !IsOneOf(relationship, checks::kRelationshipWords))
      Add(run, "Invalid Dependent Relationship for Dependent #", d, deps[d - 1], kRelationship);
  }
}

}  // namespace vantrel

// Form 5329, the additional taxes on retirement plans, both copies: each
// copy that is filled in names the person subject to the tax and shows at
// least one of the five taxes.
#include <array>
#include <string>
#include <string_view>

#include "checks/complete_rules.h"
#include "checks/form_presence.h"

namespace vantrel::checks {

namespace {

struct Form5329Copy {
  std::string_view number;  // "#1", "#2" in the messages
  FormRange range;
  int name;
  int ssn;
  std::array<int, 5> taxLines;  // lines 7, 11d, 15, 19c and 23c
  // The list of the five taxes shown when none is given; the two copies
  // have always shown the fourth line differently.
  std::array<std::string_view, 5> missingTaxes;
};

constexpr Form5329Copy kForm5329Copies[] = {
    {"#1", kForm5329Copy1, 2044, 2045, {2059, 2078, 2084, 2092, 2100},
     {"              Excess Contributions Tax on IRA",
      "              Total Section 72 Tax on Early Distributions",
      "              Tax on Excess Accumulations",
      "              Excess Lump Sum Distributions Tax. ",
      "              Excess Regular Distributions Tax."}},
    {"#2", kForm5329Copy2, 2103, 2104, {2118, 2137, 2143, 2151, 2159},
     {"              Excess Contributions Tax on IRA",
      "              Total Section 72 Tax on Early Distributions",
      "              Tax on Excess Accumulations",
      "              Excess Lump Sum Distributions Tax ",
      "              Excess Regular Distributions Tax."}},
};

void CheckForm5329Copy(CheckRun& run, const Form5329Copy& c) {
  if (!FormPresent(run, c.range)) return;
  const std::string form = "Form 5329 " + std::string(c.number) + ": ";
  if (run.Blank(c.name)) run.AddError(form + "Missing Name of Person Subject to Penalty.", c.name);
  if (run.Blank(c.ssn)) run.AddError(form + "Missing SSN of Person Subject to Penalty.", c.ssn);
  bool anyTax = false;
  for (int line : c.taxLines)
    if (run.Present(line)) anyTax = true;
  if (anyTax) return;
  // One message per line of the report, so the list reads as a block.
  // Each line of the list is about the tax line it names.
  run.AddError(form + "Missing one of the following:", c.taxLines[0]);
  for (std::size_t i = 0; i < c.missingTaxes.size(); ++i)
    run.AddError(std::string(c.missingTaxes[i]), c.taxLines[i]);
}

}  // namespace

void CheckForm5329Complete(CheckRun& run) {
  for (const Form5329Copy& c : kForm5329Copies) CheckForm5329Copy(run, c);
}

}  // namespace vantrel::checks

// Form 4137, the social security tax on unreported tips, both copies: each
// copy that is filled in must name the person with the tip income, who is the
// taxpayer (or, on a joint return, the spouse), give the address on page 2,
// and repeat the name, SSN and tax on page 2 as on page 1.
#include <string>
#include <string_view>

#include "checks/complete_rules.h"
#include "checks/form_presence.h"
#include "forms/key_fields.h"

namespace vantrel::checks {

namespace {


// Where each field of a copy lies, from the copy's first field.
//                            offset
constexpr int kName           = 0;
constexpr int kSsn            = 1;
constexpr int kTips           = 12;  // unreported tips subject to social security tax
constexpr int kTax            = 13;  // social security tax on tips
constexpr int kPage2Name      = 14;
constexpr int kPage2Ssn       = 15;
constexpr int kStreet         = 16;
constexpr int kCity           = 18;
constexpr int kState          = 19;
constexpr int kZip            = 20;
constexpr int kPage2Tax       = 21;

struct Form4137Copy {
  std::string_view number;  // "#1", "#2" in the messages
  FormRange range;  // its first field is the copy's first field
};
constexpr Form4137Copy kForm4137Copies[] = {
    {"#1", kForm4137Copy1},
    {"#2", kForm4137Copy2},
};

// What a required item must hold.
enum class Need { kFilled, kNineCharacters };

struct RequiredItem {
  int offset;
  Need need;
  std::string_view page;  // "Pg 1" or "Pg 2"
  std::string_view missing;
};
// In the order they are reported.
constexpr RequiredItem kRequiredItems[] = {
    {kName,   Need::kFilled,         "Pg 1", "Missing Tip Income Name."},
    {kSsn,    Need::kNineCharacters, "Pg 1", "Missing/Incomplete Tip Income SSN."},
    {kTips,   Need::kFilled,         "Pg 1", "Missing Unreported Tips Subject to SST."},
    {kTax,    Need::kFilled,         "Pg 1", "Missing Social Security Tax on Tips."},
    {kStreet, Need::kFilled,         "Pg 2", "Missing Street Address."},
    {kCity,   Need::kFilled,         "Pg 2", "Missing City."},
    {kState,  Need::kFilled,         "Pg 2", "Missing State."},
    {kZip,    Need::kFilled,         "Pg 2", "Missing Zipcode."},
};

// The same item given on both pages.
struct RepeatedItem {
  int page1;
  int page2;
  std::string_view message;
};
constexpr RepeatedItem kRepeatedItems[] = {
    {kName, kPage2Name, "Tip Income Name Pg1 doesn't equal Tip Income Name Pg2."},
    {kSsn,  kPage2Ssn,  "Tip Income SSN Pg1 doesn't equal Tip Income SSN Pg2."},
    {kTax,  kPage2Tax,  "Unreported Tips Subject to SST Pg1 doesn't match Pg2."},
};

void CheckForm4137Copy(CheckRun& run, const Form4137Copy& c) {
  if (!FormPresent(run, c.range)) return;
  const int first = c.range.first;
  const std::string form = "Form 4137 " + std::string(c.number) + " ";
  auto report = [&](std::string_view page, std::string_view text, int field) {
    run.AddError(form + std::string(page) + ": " + std::string(text), field);
  };

  for (const RequiredItem& r : kRequiredItems) {
    const int n = first + r.offset;
    const bool missing = r.need == Need::kFilled ? run.Blank(n) : run.Length(n) < 9;
    if (missing) report(r.page, r.missing, n);
  }

  // On a joint return (filing status 2) the tips may be the spouse's.
  const std::string ssn = run.Trimmed(first + kSsn);
  if (run.Trimmed(k1040Keys.filingStatus) == "2") {
    if (ssn != run.Trimmed(k1040Keys.primarySsn) && ssn != run.Trimmed(k1040Keys.spouseSsn))
      report("Pg 1", "Tip Income SSN doesn't equal Primary/Spouse SSN on 1040.", first + kSsn);
  } else if (ssn != run.Trimmed(k1040Keys.primarySsn)) {
    report("Pg 1", "Tip Income SSN doesn't equal Primary SSN on 1040.", first + kSsn);
  }

  for (const RepeatedItem& r : kRepeatedItems)
    if (run.Trimmed(first + r.page1) != run.Trimmed(first + r.page2))
      report("Pg 1/2", r.message, first + r.page1);
}

}  // namespace

void CheckForm4137Complete(CheckRun& run) {
  for (const Form4137Copy& c : kForm4137Copies) CheckForm4137Copy(run, c);
}

}  // namespace vantrel::checks

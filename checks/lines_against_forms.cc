// Form 1040 lines that carry a total from a schedule or a supporting form
// must equal that schedule's or form's line.  Interest and dividends are
// checked against Schedule B item by item; every other line is one row of
// the table below, compared as amounts (a blank field counts 0, so two blank
// fields always agree).
#include <array>
#include <string>
#include <string_view>

#include "checks/line_rules.h"
#include "checks/rules.h"
#include "checks/schedule_totals.h"

namespace vantrel {

namespace {

using checks::LineRule;
using checks::Match;
using checks::ScheduleTotal;
using checks::When;
using checks::kCapitalGainDistributions;
using checks::kItemizingBox;

//                                    line  total first items sub  messages
constexpr ScheduleTotal kScheduleBInterest{67, 4607, 4585, 7, 4598,
    "Missing/Incorrect Taxable Interest Total on Shcedule B.",
    "Missing Taxable Interest Total on 1040.",
    "Taxable Interest Sub Total on Schedule B Addition Error."};
// Apart from the 10, which counts the dividend items starting at field 4609, the numbers here are
// field numbers.
constexpr ScheduleTotal kScheduleBDividends{69, 4635, 4609, 10, 4628,
    "Missing/Incorect Dividend Income Total on Schedule B.",
    "Missing Dividend Income Total on 1040.",
    "Dividend Sub-Total on Schedule B Addition Error."};

// In the order the lines are compared.
constexpr LineRule kLineRules[] = {
    {When::kAlways,          72,  Match::kSignedSum,  {4709, 4787, 4865}, "All Schedule C Net Profit Fileds don't Equal Business Income on 1040 line 12."},
    {When::kNoDistributions, 73,  Match::kEither,     {5031, 5032},       "Capital Gain/Loss 1040 line 13 doesn't equal Schedule D line 18 or 19."},
    {When::kNoDistributions, 75,  Match::kSum,        {1863},             "Other Gain/Loss 1040 line 15 doesn't equal Form 4797 line 18(2)."},
    {When::kNoDistributions, 80,  Match::kEither,     {5171, 5283},       "Rent/Royalty/etc. 1040 line 18 doesn't equal either Schedule E line 29 or 42."},
    {When::kNoDistributions, 81,  Match::kSum,        {5357},             "Farm Income 1040 line 19 doesn't equal Schedule F line 36."},
    {When::kItemizing,       113, Match::kSum,        {4580},             "Total Itemized Deduction 1040 line 34 doesn't equal Schedule A Total Deductions."},
    {When::kNoDistributions, 122, Match::kSum,        {586},              "1040 line 41 doesn't equal Form 2441 line 14."},
    {When::kNoDistributions, 123, Match::kSum,        {5497},             "1040 line 42 doesn't equal Schedule R line 21."},
    {When::kAlways,          126, Match::kSum,        {5514, 5534},       "Self Employment Tax 1040 line 48 doesn't equal Schedule SE(s) line(s) 9."},
    {When::kAlways,          127, Match::kSum,        {2309},             "Alternative Min Tax 1040 line 49 doesn't equal Form 6251 line 19."},
    {When::kAlways,          129, Match::kSum,        {750},              "Recapture Taxes 1040 line 50 doesn't equal Form 4255 line 16."},
    {When::kAlways,          130, Match::kSum,        {667, 689},         "Social Security Tax on tips 1040 line 51 doesn't equal Form 4137 line(s) 10."},
    {When::kAlways,          131, Match::kRoundedSum, {2059, 2118, 2078, 2137, 2084, 2143, 2092, 2151, 2100, 2159}, "1040 line 52 doesn't equal Form 5329(s) line(s) 7, 11d, 15, 19c, 23c."},
    {When::kAlways,          143, Match::kSum,        {653},              "Spec. Fuels Credit 1040 line 61 doesn't equal Form 4136 line 10c."},
    {When::kAlways,          4564, Match::kSum,       {1723},             "Schedule A Casualty/Theft line 18 doesn't equal Form 4684 line 18c."},
    {When::kAlways,          4565, Match::kSum,       {621},              "Schedule A line 19 doesn't equal Form 3903 line 23."},
};

bool Applies(const CheckRun& run, When when) {
  switch (when) {
    case When::kAlways:
      return true;
    case When::kNoDistributions:
      return run.Amount(kCapitalGainDistributions) == 0;
    case When::kItemizing:
      return run.Amount(kCapitalGainDistributions) == 0 && run.Text(kItemizingBox) == "X";
  }
  return false;
}

// Compares the doubles exactly, with no tolerance, so a difference of any size is a disagreement.
bool LineAgrees(const CheckRun& run, const LineRule& r) {
  const double line = run.Amount(r.line);
  switch (r.match) {
    case Match::kSum: {
      double sum = 0;
      // A row that lists fewer than ten fields is filled up with zeros by its initializer; 0 marks
      // an unused place and must not be read as a field.
      for (int f : r.fields)
        if (f != 0) sum += run.Amount(f);
      return line == sum;
    }
    case Match::kSignedSum: {
      // One business may show a loss and another a profit: line 12 is
      // their net result, so the signs count here.
      double sum = 0;
      for (int f : r.fields)
        if (f != 0) sum += checks::SignedAmount(run.Text(f));
      return checks::SignedAmount(run.Text(r.line)) == sum;
    }
    case Match::kEither:
      for (int f : r.fields)
        if (f != 0 && line == run.Amount(f)) return true;
      return false;
    // Rounding at each step can differ from rounding once at the end: 10.4 and 10.4 give 10, then
    // 20, where a single rounding of 20.8 would give 21. The line itself is not rounded before the
    // comparison.
    case Match::kRoundedSum: {
      checks::RunningTotal sum;
      for (int f : r.fields)
        if (f != 0) sum.Add(run.Amount(f));
      return line == static_cast<double>(sum.Value());
    }
  }
  return false;
}

}  // namespace

// The span views the same static table that the loop below runs through, so it stays valid for the
// whole program and a new row shows up in both.
std::span<const LineRule> checks::LineRules() { return kLineRules; }

void CheckLinesAgainstForms(CheckRun& run) {
  checks::CheckScheduleTotal(run, kScheduleBInterest);
  checks::CheckScheduleTotal(run, kScheduleBDividends);
  // Applies is asked first, so the amounts of a skipped row are not read. A mismatch does not end
  // the loop, and its message is attached to the line's own field, not to the form's.
  for (const LineRule& r : kLineRules)
    if (Applies(run, r.when) && !LineAgrees(run, r)) run.AddError(std::string(r.message), r.line);
}

}  // namespace vantrel

// The completeness rules of the schedules and forms of a Form 1040 return,
// each group's cases on returns built in memory.  A blank return adds
// nothing here, so each case shows only the messages of its own fields.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "checks/rules.h"
#include "tests/checks/return_fixture.h"

namespace vantrel {
namespace {

using testing::CheckFixture;
using testing::FieldValues;
using testing::Messages;
using testing::RuleCase;

// Each case gets a fresh CheckFixture, so a field set in one case cannot leak into the next. The
// whole message list is compared, so a missing, extra, repeated or reordered message fails the
// case.
void RunCases(const std::vector<RuleCase>& cases) {
  for (const RuleCase& c : cases) {
    CheckFixture f(c.fields);
    // EXPECT rather than ASSERT lets the remaining cases run after a failure, and c.what in the
    // output tells which row of the table failed.
    EXPECT_EQ(f.Messages(CheckFormsComplete), c.messages) << c.what;
  }
}

// A field of each supporting form, enough to make the form present.
const std::pair<int, std::string> k8582 = {2666, "JOHN PUBLIC"};
// A case places one of these pairs among its own fields to show that the message goes away once
// the supporting form is there.
const std::pair<int, std::string> k6198 = {2162, "JOHN PUBLIC"};
const std::pair<int, std::string> k8283 = {2448, "JOHN PUBLIC"};
// The other five are made present by a name; this one holds an amount instead.
const std::pair<int, std::string> k4797 = {1730, "100"};
const std::pair<int, std::string> kScheduleD = {4875, "JOHN PUBLIC"};
const std::pair<int, std::string> k6252 = {2310, "JOHN PUBLIC"};

// The baseline for the lists below: if a blank return began to add a message, that message would
// also turn up in the cases that expect only their own.
TEST(FormsComplete, BlankReturnAddsNothing) {
  CheckFixture f;
  EXPECT_EQ(f.Messages(CheckFormsComplete), Messages{});
}

// The word search is case-sensitive, and the message quotes the word found, not the whole
// description. Two words in one field are reported in the rule's own order: "THEFT CHILD CARE"
// gives CHILD CARE first. Across fields the field number decides: 4569 is reported before 4577
// although the case lists 4577 first. For non-cash gifts 500 still passes without Form 8283, and
// 501 is the first whole amount that needs it.
TEST(FormsComplete, ScheduleA) {
  RunCases({
      {"MEDICAL SUPPLIES", {{4569, "MEDICAL SUPPLIES"}}, {"MEDICAL is an invalid Other Expense Type on Schedule A."}},
      {"medical in lower case", {{4569, "medical supplies"}}, {}},
      {"two words in one description, in the words' order", {{4571, "THEFT CHILD CARE"}},
       {"CHILD CARE is an invalid Other Expense Type on Schedule A.",
        "THEFT is an invalid Other Expense Type on Schedule A."}},
      {"the descriptions in field order", {{4577, "CASUALTY LOSS"}, {4569, "THEFT"}},
       {"THEFT is an invalid Other Expense Type on Schedule A.",
        "CASUALTY is an invalid Other Expense Type on Schedule A."}},
      {"an other expense of its own kind", {{4569, "UNION DUES"}}, {}},
      {"20% interest without the total", {{4556, "200"}},
       {"Schedule A: 20% Interest is filled in but Total Interest isn't."}},
      {"20% interest with the total", {{4556, "200"}, {4555, "1000"}}, {}},
      {"non-cash gifts of 500", {{4561, "500"}}, {}},
      {"non-cash gifts of 501 without Form 8283", {{4561, "501"}},
       {"Schedule A: Non-Cash/Check Contribution is > $500 and NO supporting 8283 is present."}},
      {"non-cash gifts of 501 with Form 8283", {{4561, "501"}, k8283}, {}},
  });
}

// Amounts carry their minus sign at the end, so "2500-" is a loss and "2500" a profit. The Form
// 6198 message needs three things together: a loss in 4709, "S" in 4710 and no Form 6198; the
// cases around it take away one at a time. The gross sales cases hold because 1000 + 50 is 1050,
// not 1000. Blank EINs and blank SSNs are equal as text, yet must not be reported as a match. An
// amount in either 5030 or 4952 calls for 5031.
TEST(FormsComplete, SchedulesBCAndD) {
  const std::string c6198 = "Schedule C: You forgot to fill out a Form 6198.";
  const std::string installment = "Form 6198 is present without a Schedule D or a Form 4797.";
  RunCases({
      {"capital gain distributions reported nowhere", {{4632, "300"}},
       {"Schedule B: Capital Gains > 0 and Schedule D/1040 Capital Gain Distribution is missing."}},
      {"capital gain distributions on line 14", {{4632, "300"}, {74, "300"}}, {}},
      {"capital gain distributions on Schedule D", {{4632, "300"}, {5025, "300"}}, {}},
      {"Schedule C copy 2 EIN equal to the primary SSN", {{11, "123456789"}, {4725, "123456789"}},
       {"Schedule C2: Employer EIN cannot equal Primary SSN."}},
      {"Schedule C copy 3 EIN equal to the spouse's SSN", {{13, "987654321"}, {4803, "987654321"}},
       {"Schedule C3: Employer EIN cannot equal Spouse's SSN."}},
      {"a blank EIN never matches the blank SSNs", {}, {}},
      {"an EIN unlike either SSN", {{11, "123456789"}, {4647, "111111111"}}, {}},
      {"line 1 and line 2 not adding to gross sales", {{4661, "1000"}, {4662, "50"}, {4663, "1000"}},
       {"Schedule C: Line 1 minus Line 2 doesn't equal Gross Sales + Returns/Allowances."}},
      {"line 1 and line 2 adding to gross sales", {{4661, "1000"}, {4662, "50"}, {4663, "1050"}}, {}},
      {"a loss with some not at risk and no Form 6198", {{4709, "2500-"}, {4710, "S"}}, {c6198}},
      {"a profit with some not at risk", {{4709, "2500"}, {4710, "S"}}, {}},
      {"a loss all at risk", {{4709, "2500-"}, {4710, "A"}}, {}},
      {"a loss with Form 6198", {{4709, "2500-"}, {4710, "S"}, k6198}, {}},
      {"Form 6252 alone", {k6252}, {installment}},
      {"Form 6252 with Schedule D but no Form 4797", {k6252, kScheduleD}, {installment}},
      {"Form 6252 with both", {k6252, kScheduleD, k4797}, {}},
      {"Schedule D line 17 without line 18", {{5030, "700"}}, {"Schedule D: Line 18 Missing Net Gain/Loss."}},
      {"Schedule D line 8 without line 18", {{4952, "700"}}, {"Schedule D: Line 18 Missing Net Gain/Loss."}},
      {"Schedule D line 17 with line 18", {{5030, "700"}, {5031, "700"}}, {}},
  });
}

// The rental limit is tested on a sum: 15000 + 10000 = 25000 is past 24999, while 14999 + 10000 =
// 24999 is not. Gains count in the same sum, so a gain of 5000 brings 25000 down to 20000 and no
// form is needed. The deductible losses in 5164 and 5165 meet the same limit on their own, as
// positive amounts.
TEST(FormsComplete, ScheduleE) {
  const std::string rental = "Form 8582 is required due to Schedule E Rental Income/Losses.";
  const std::string passive = "Form 8582 is required due to Schedule E Total Passive Loss.";
  // The not-at-risk box is tied to its own row: 5183 goes with the loss in 5213, and a loss in
  // 5205 does not set it off. The passive totals 5246 and 5272 are tested separately and repeats
  // are not merged, so both together expect the same text twice.
  RunCases({
      {"two losses past 24999, first pair answered no", {{5161, "15000-"}, {5162, "10000-"}, {5080, "X"}},
       {rental}},
      {"two losses past 24999, with Form 8582", {{5161, "15000-"}, {5162, "10000-"}, {5080, "X"}, k8582}, {}},
      {"losses of exactly 24999: the pairs are not looked at", {{5161, "14999-"}, {5162, "10000-"}}, {}},
      {"a gain offsets the losses", {{5161, "15000-"}, {5162, "10000-"}, {5163, "5000"}}, {}},
      {"losses past 24999 with every property answered yes",
       {{5161, "15000-"}, {5162, "10000-"}, {5079, "X"}, {5081, "X"}, {5083, "X"}}, {}},
      {"deductible losses past 24999", {{5164, "20000"}, {5165, "5000"}}, {rental}},
      {"deductible losses of 24999", {{5164, "20000"}, {5165, "4999"}}, {}},
      {"a non-passive loss not at risk on the second row", {{5183, "X"}, {5213, "4000"}},
       {"Form 6198 is required due to Schedule E Non-Passive Sch K1 loss."}},
      {"the same with Form 6198", {{5183, "X"}, {5213, "4000"}, k6198}, {}},
      {"not-at-risk box with no loss on its row", {{5183, "X"}, {5205, "4000"}}, {}},
      {"line 36b without Form 8582, line 31b blank", {{5272, "3000"}}, {passive}},
      {"line 36b with Form 8582", {{5272, "3000"}, k8582}, {}},
      {"both passive totals add the message twice", {{5246, "1000"}, {5272, "3000"}}, {passive, passive}},
  });
}

// The proprietor's name in 5285 is the gate: without it even a loss marked not at risk adds
// nothing. Exactly one of 5290 and 5291 must be marked; none and both give the same message. A
// loss needs Form 8582 unless 5294 is marked, so leaving the participation question unanswered
// counts like answering no in 5295.
TEST(FormsComplete, ScheduleF) {
  const std::string methods1 = "Schedule F #1: Either Both or Neither Acctng Methods are \"X\"ed.";
  const std::string no8582_1 = "Schedule F #1: Net Farm Profit is negative and no form 8582 is present.";
  const std::string atRisk1 =
      "Schedule F #1: Net Farm Profit is negative and Some is not at risk is checked with no 6198 present.";
  // The not-at-risk case also marks 5294, which keeps the Form 8582 message out and leaves the
  // Form 6198 one alone. The copy 2 fields used here lie 94 above their copy 1 counterparts: 5285
  // becomes 5379, 5357 becomes 5451 and 5359 becomes 5453. That case also fixes the order of the
  // three messages: methods, then Form 8582, then Form 6198.
  RunCases({
      {"a copy without its proprietor is not examined", {{5357, "900-"}, {5359, "X"}}, {}},
      {"neither accounting method", {{5285, "JOHN PUBLIC"}}, {methods1}},
      {"both accounting methods", {{5285, "JOHN PUBLIC"}, {5290, "X"}, {5291, "X"}}, {methods1}},
      {"one method and a profit", {{5285, "JOHN PUBLIC"}, {5290, "X"}, {5357, "900"}, {5359, "X"}}, {}},
      {"a loss without material participation",
       {{5285, "JOHN PUBLIC"}, {5290, "X"}, {5357, "900-"}, {5295, "X"}}, {no8582_1}},
      {"a loss with participation not answered",
       {{5285, "JOHN PUBLIC"}, {5290, "X"}, {5357, "900-"}}, {no8582_1}},
      {"a loss with material participation",
       {{5285, "JOHN PUBLIC"}, {5290, "X"}, {5357, "900-"}, {5294, "X"}}, {}},
      {"a loss not participated in, with Form 8582",
       {{5285, "JOHN PUBLIC"}, {5290, "X"}, {5357, "900-"}, {5295, "X"}, k8582}, {}},
      {"a loss with some not at risk",
       {{5285, "JOHN PUBLIC"}, {5290, "X"}, {5357, "900-"}, {5294, "X"}, {5359, "X"}}, {atRisk1}},
      {"copy 2, every fault",
       {{5379, "MARY PUBLIC"}, {5451, "50-"}, {5453, "X"}},
       {"Schedule F #2: Either Both or Neither Acctng Methods are \"X\"ed.",
        "Schedule F #2: Net Farm Profit is negative and no form 8582 is present.",
        "Schedule F #2: Net Farm Profit is negative and Some is not at risk is checked with no 6198 present."}},
  });
}

// Either box, 5474 or 5481, calls for an amount above zero in 5486, and 1 is enough. The gain in
// 550 has to equal just one of 5022 and 4946, so 1000 against 999 with the other blank is
// reported.
TEST(FormsComplete, ScheduleRAndForm2119) {
  const std::string gain = "Form 2119: Gain Taxable This Year must equal Sch D Line 3(g) or Sch D Line 10(g).";
  const std::string oneOrMore = "Frm 2119: One or more must be X'ed Self over 55, Principal Res., Lifetime Exclus.";
  const std::string spouse55 = "Frm 2119: Spouse over 55 must be Y or N.";
  const std::string owner = "Frm 2119: Owner of residence must be Y, S, or B.";
  const std::string consent = "Frm 2119: Spouse Consent Block doesn't contain an \"SC\".";
  // An exclusion of zero in 544 skips the detail questions but not the comparison of the gain,
  // which is why that case still expects one message. With an exclusion, field 27 decides how much
  // is asked: 1 asks only about the taxpayer, 2 adds the spouse's age and the owner, and 3 adds
  // the consent block. The last case fills four fields under status 3, the strictest, and clears
  // all four messages at once.
  RunCases({
      {"retired on disability with no taxable disability", {{5474, "X"}},
       {"Schedule R: Taxable Disabilty must be greater than 0."}},
      {"retired on disability with taxable disability", {{5481, "X"}, {5486, "1"}}, {}},
      {"gain equal to Schedule D line 10(g)", {{550, "1000"}, {5022, "1000"}}, {}},
      {"gain equal to Schedule D line 3(g)", {{550, "1000"}, {4946, "1000"}}, {}},
      {"gain on neither line", {{550, "1000"}, {4946, "999"}}, {gain}},
      {"no exclusion: the details are not examined, the gain still is", {{544, "0"}, {27, "3"}, {550, "5"}},
       {gain}},
      {"exclusion, single, nothing answered", {{544, "125000"}, {27, "1"}}, {oneOrMore}},
      {"exclusion, joint, nothing answered", {{544, "125000"}, {27, "2"}}, {oneOrMore, spouse55, owner}},
      {"exclusion, separate, nothing answered", {{544, "125000"}, {27, "3"}},
       {oneOrMore, spouse55, owner, consent}},
      {"exclusion, separate, complete",
       {{544, "125000"}, {27, "3"}, {532, "Y"}, {533, "N"}, {536, "B"}, {553, "SC"}}, {}},
  });
}

// Nothing is examined until 576 holds an expense. The spouse's income in 580 is asked for under
// filing status 2, where 1 is enough, and not under status 1, whose complete case leaves 580
// blank. The messages come as separate findings, so one bare expense on a joint return gives
// three.
TEST(FormsComplete, Form2441) {
  RunCases({
      {"no expenses", {{575, ""}, {27, "2"}}, {}},
      {"expenses, joint, nothing else",
       {{576, "2000"}, {27, "2"}},
       {"Number of Qualifying Persons can't be 0 or blank when Qualified Expenses > 0.",
        "With Filing Status of 2 Spouse's income must > 0.",
        "Come on now, how did you pay for the Qualifying Expenses with no Earned Income."}},
      {"expenses, single, complete", {{576, "2000"}, {575, "01"}, {27, "1"}, {579, "20000"}}, {}},
      {"expenses, joint, complete", {{576, "2000"}, {575, "01"}, {27, "2"}, {579, "20000"}, {580, "1"}}, {}},
  });
}

// A complete copy 1 of Form 4137 for the taxpayer.
const FieldValues kForm4137Copy1 = {
    {11, "123456789"}, {13, "987654321"}, {27, "1"},
    {654, "JOHN PUBLIC"}, {655, "123456789"}, {666, "1000"}, {667, "75"},
    {668, "JOHN PUBLIC"}, {669, "123456789"}, {670, "12 MAIN STREET"}, {672, "ALBANY"},
    {673, "NY"}, {674, "12208"}, {675, "75"},
};

TEST(FormsComplete, Form4137FilingStatus) {
  // RunCases builds a return from a case's fields alone. Here fields holds only the changes laid
  // over kForm4137Copy1, so an empty list means the complete copy itself.
  struct Case {
    const char* what;
    FieldValues fields;
    Messages messages;
  };
  const std::string primary = "Form 4137 #1 Pg 1: Tip Income SSN doesn't equal Primary SSN on 1040.";
  const std::string either = "Form 4137 #1 Pg 1: Tip Income SSN doesn't equal Primary/Spouse SSN on 1040.";
  const std::string pages = "Form 4137 #1 Pg 1/2: Tip Income SSN Pg1 doesn't equal Tip Income SSN Pg2.";
  // Status 2 accepts either spouse's SSN; 1, 3 and a blank status are shown with the taxpayer's
  // own SSN or refuse the spouse's. Most SSN cases change 655 and 669 together, because changing
  // one page alone would add the message about differing pages, as the last case does on purpose.
  const Case cases[] = {
      {"complete, single", {}, {}},
      {"joint, the spouse's tips", {{27, "2"}, {655, "987654321"}, {669, "987654321"}}, {}},
      {"joint, the taxpayer's tips", {{27, "2"}}, {}},
      {"joint, someone else's SSN", {{27, "2"}, {655, "555555555"}, {669, "555555555"}}, {either}},
      {"single, the spouse's SSN", {{655, "987654321"}, {669, "987654321"}}, {primary}},
      {"separate return, the spouse's SSN", {{27, "3"}, {655, "987654321"}, {669, "987654321"}}, {primary}},
      {"no filing status, the taxpayer's tips", {{27, ""}}, {}},
      {"page 2 SSN differs", {{669, "123456780"}}, {pages}},
  };
  for (const Case& c : cases) {
    CheckFixture f(kForm4137Copy1);
    // Set must come after the base is loaded so that the case's values replace it; an empty text
    // blanks a field the base had filled.
    f.Set(c.fields);
    EXPECT_EQ(f.Messages(CheckFormsComplete), c.messages) << c.what;
  }
}

// The name alone makes copy 2 count as present, while copy 1, wholly blank, stays silent.
TEST(FormsComplete, Form4137Copy2WithOnlyAName) {
  CheckFixture f({{11, "123456789"}, {27, "1"}, {676, "MARY PUBLIC"}});
  // The blank page 1 SSN is reported twice, as missing and as unlike the primary SSN. It adds no
  // page 1/2 SSN message because page 2 is blank as well, whereas the name, filled on page 1 only,
  // does differ.
  EXPECT_EQ(f.Messages(CheckFormsComplete),
            (Messages{
                "Form 4137 #2 Pg 1: Missing/Incomplete Tip Income SSN.",
                "Form 4137 #2 Pg 1: Missing Unreported Tips Subject to SST.",
                "Form 4137 #2 Pg 1: Missing Social Security Tax on Tips.",
                "Form 4137 #2 Pg 2: Missing Street Address.",
                "Form 4137 #2 Pg 2: Missing City.",
                "Form 4137 #2 Pg 2: Missing State.",
                "Form 4137 #2 Pg 2: Missing Zipcode.",
                "Form 4137 #2 Pg 1: Tip Income SSN doesn't equal Primary SSN on 1040.",
                "Form 4137 #2 Pg 1/2: Tip Income Name Pg1 doesn't equal Tip Income Name Pg2.",
            }));
}

TEST(FormsComplete, Form4137PagesDisagree) {
  CheckFixture f(kForm4137Copy1);
  // The short SSN "1234" alone causes three messages: it is incomplete, it is not the primary SSN
  // and it is not the SSN on page 2. Clearing 654 causes two, as the name is missing and no longer
  // equals page 2's. Moving 675 from 75 to 76 shows that a difference of 1 is enough for the last
  // one.
  f.Set({{654, ""}, {655, "1234"}, {668, "JON PUBLIC"}, {675, "76"}});
  EXPECT_EQ(f.Messages(CheckFormsComplete),
            (Messages{
                "Form 4137 #1 Pg 1: Missing Tip Income Name.",
                "Form 4137 #1 Pg 1: Missing/Incomplete Tip Income SSN.",
                "Form 4137 #1 Pg 1: Tip Income SSN doesn't equal Primary SSN on 1040.",
                "Form 4137 #1 Pg 1/2: Tip Income Name Pg1 doesn't equal Tip Income Name Pg2.",
                "Form 4137 #1 Pg 1/2: Tip Income SSN Pg1 doesn't equal Tip Income SSN Pg2.",
                "Form 4137 #1 Pg 1/2: Unreported Tips Subject to SST Pg1 doesn't match Pg2.",
            }));
}

TEST(FormsComplete, Forms4684And4835) {
  const std::string toScheduleE = "Form 4835: Line 35 doesn't equal Sch E Line 28 in Part I.";
  const std::string noForms = "Form 4835: Line 36c is significant and no form 8582/6198 is present.";
  // The two Form 4684 losses are added before the comparison: 300 + 300 = 600 is beyond 599 but
  // not beyond 600, so equality passes. For Form 4835 the amount in 2034 is the gate, and zero
  // there ignores whatever 5170 holds. With 2029 marked, the passive case passes although 5170 is
  // blank. Either Form 6198 or Form 8582 is enough support.
  RunCases({
      {"Form 4684 line 21 not on Form 4797", {{1729, "500"}}, {"Form 4684: Line 21 Pg2 doesn't equal Pg2."}},
      {"Form 4684 line 21 on Form 4797", {{1729, "500"}, {1787, "500"}, k4797}, {}},
      {"Form 4684 losses beyond Schedule A line 21", {{1711, "300"}, {1728, "300"}, {4573, "599"}},
       {"Form 4684: Line 14 + 20b > Sch A Line 21."}},
      {"Form 4684 losses equal to Schedule A line 21", {{1711, "300"}, {1728, "300"}, {4573, "600"}}, {}},
      {"Form 4835 income not on Schedule E, no 8582 or 6198", {{2034, "800"}}, {toScheduleE, noForms}},
      {"Form 4835 on Schedule E, with Form 6198", {{2034, "800"}, {5170, "800"}, k6198}, {}},
      {"Form 4835 passive, with Form 8582", {{2034, "800"}, {2029, "X"}, k8582}, {}},
      {"Form 4835 with nothing on line 35", {{2034, "0"}, {5170, "800"}}, {}},
  });
}

// The heading and its five indented lines are six separate messages, so they count as six errors
// for a single fault.
TEST(FormsComplete, Form5329) {
  const Messages missing1 = {
      "Form 5329 #1: Missing one of the following:",
      "              Excess Contributions Tax on IRA",
      "              Total Section 72 Tax on Early Distributions",
      "              Tax on Excess Accumulations",
      "              Excess Lump Sum Distributions Tax. ",
      "              Excess Regular Distributions Tax.",
  };
  // The Lump Sum line is punctuated differently from copy 1's, and both end in a blank. The
  // comparison is exact, so the two lists cannot share their text.
  Messages copy2 = {"Form 5329 #2: Missing SSN of Person Subject to Penalty.",
                    "Form 5329 #2: Missing one of the following:",
                    "              Excess Contributions Tax on IRA",
                    "              Total Section 72 Tax on Early Distributions",
                    "              Tax on Excess Accumulations",
                    "              Excess Lump Sum Distributions Tax ",
                    "              Excess Regular Distributions Tax."};
  // Any one tax satisfies a copy, as 2092 does here, and a tax without a person makes copy 1
  // present and asks for the name and SSN. In the last case copy 2 is complete and silent, yet its
  // tax in 2118 leaves copy 1's six messages standing.
  RunCases({
      {"copy 1 with only its name and SSN: six messages", {{2044, "JOHN PUBLIC"}, {2045, "123456789"}}, missing1},
      {"copy 1 with one tax", {{2044, "JOHN PUBLIC"}, {2045, "123456789"}, {2092, "15"}}, {}},
      {"copy 1 with a tax and no person", {{2100, "15"}},
       {"Form 5329 #1: Missing Name of Person Subject to Penalty.",
        "Form 5329 #1: Missing SSN of Person Subject to Penalty."}},
      {"copy 2 with only its name", {{2103, "MARY PUBLIC"}}, copy2},
      {"copy 2's tax does not count for copy 1", {{2044, "JOHN PUBLIC"}, {2045, "123456789"}, {2118, "6"},
                                                 {2103, "MARY PUBLIC"}, {2104, "987654321"}}, missing1},
  });
}

TEST(FormsComplete, GroupsRunInOrder) {
  // Each of the ten reporting groups is given one fault. Forms 2441 and 5329 are filled in
  // completely and stay silent, and 5170 matches 2034 so that Form 4835 reports only its missing
  // support.
  CheckFixture f({{4569, "THEFT"}, {4632, "1"}, {4661, "1"}, {5030, "1"}, {5272, "1"}, {5285, "A"},
                  {5474, "X"}, {550, "1"}, {576, "1"}, {575, "01"}, {579, "1"}, {1729, "1"},
                  {2034, "1"}, {5170, "1"}, {2100, "1"}, {2044, "A"}, {2045, "123456789"}});
  // The order belongs to the groups, not to the field numbers: 550 is the lowest field at fault,
  // yet its message comes eighth.
  EXPECT_EQ(f.Messages(CheckFormsComplete),
            (Messages{
                "THEFT is an invalid Other Expense Type on Schedule A.",
                "Schedule B: Capital Gains > 0 and Schedule D/1040 Capital Gain Distribution is missing.",
                "Schedule C: Line 1 minus Line 2 doesn't equal Gross Sales + Returns/Allowances.",
                "Schedule D: Line 18 Missing Net Gain/Loss.",
                "Form 8582 is required due to Schedule E Total Passive Loss.",
                "Schedule F #1: Either Both or Neither Acctng Methods are \"X\"ed.",
                "Schedule R: Taxable Disabilty must be greater than 0.",
                "Form 2119: Gain Taxable This Year must equal Sch D Line 3(g) or Sch D Line 10(g).",
                "Form 4684: Line 21 Pg2 doesn't equal Pg2.",
                "Form 4835: Line 36c is significant and no form 8582/6198 is present.",
            }));
}

}  // namespace
}  // namespace vantrel

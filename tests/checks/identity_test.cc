// The Form 1040 identity, election-fund, exemption and payment rules, each
// group over a return built in memory.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "checks/rules.h"
#include "core/withholding.h"
#include "tests/checks/return_fixture.h"

namespace vantrel {
namespace {

using testing::CheckFixture;
using testing::FieldValues;
using testing::Messages;
using testing::RuleCase;

// Runs the four identity rules with Form 1040's field numbers. Messages come out in the order of
// the calls, so changing that order would change the expected lists.
void Identity(CheckRun& run) {
  CheckNames(run, 8, 9, kMissingNameMessage);
  CheckPrimarySsn(run, 11);
  CheckSpouseSsn(run, 13);
  CheckStreet(run, 14);
}

// A return whose identity is complete, so each case shows only its own fault.
const FieldValues kIdentity = {{8, "JOHN"}, {9, "DOE"}, {11, "123456789"}, {14, "1 MAIN ST"}};

// A field set to empty text takes away what kIdentity put there. The street rule reports each pair
// of neighbouring blanks, so three blanks in a row hold two pairs and give the same message twice.
TEST(IdentityRules, NamesSsnsAndStreet) {
  const RuleCase cases[] = {
      {"complete", {}, {}},
      {"no names", {{8, ""}, {9, ""}}, {"Missing First or Last Name. "}},
      {"the last name alone suffices", {{8, ""}}, {}},
      {"the suffix is not a name", {{8, ""}, {9, ""}, {10, "JR"}}, {"Missing First or Last Name. "}},
      {"eight-digit SSN", {{11, "12345678"}}, {"Missing or Incomplete Primary SSN."}},
      {"spouse NRA", {{13, "NRA"}}, {}},
      {"spouse NR", {{13, "NR"}}, {"Incomplete Spouses's SSN."}},
      {"spouse short SSN", {{13, "1234"}}, {"Incomplete Spouses's SSN."}},
      {"spouse complete", {{13, "987654321"}}, {}},
      {"no street", {{14, ""}}, {"Missing Street Address."}},
      {"three blanks in a row add two", {{14, "1 MAIN   ST"}},
       {"One or more consecutive spaces in Street Address.", "One or more consecutive spaces in Street Address."}},
  };
  for (const RuleCase& c : cases) {
    CheckFixture f(kIdentity);
    f.Set(c.fields);
    EXPECT_EQ(f.Messages(Identity), c.messages) << c.what;
  }
}

TEST(IdentityRules, StreetIsWrittenBackLeftJustified) {
  CheckFixture f(kIdentity);
  // The four leading blanks give no message of their own; only the double blank before ROAD does.
  // That inner gap is reported but not closed up: the field reads back as the 12 characters from
  // "12" to "ROAD", padded to its width of 35.
  f.Set(14, "    12 ELM  ROAD");
  EXPECT_EQ(f.Messages(Identity), Messages{"One or more consecutive spaces in Street Address."});
  EXPECT_EQ(f.Image().Read(14), "12 ELM  ROAD" + std::string(35 - 12, ' '));
}

// Takes both field sets from the Form 1040 constants, so these cases test the rules and those
// field numbers together.
void ElectionAndExemptions(CheckRun& run) {
  CheckElectionFund(run, k1040ElectionFund);
  CheckExemptions(run, k1040Exemptions);
}

// One of the two primary boxes (20 and 21) is marked, the filing status is 1, and box 6a in field
// 28 agrees with the count of 1 in field 30. Each case upsets one of these or adds to them.
const FieldValues kSingleFiler = {{20, "X"}, {27, "1"}, {28, "X"}, {30, "1"}};
const std::string kPrimaryPecf = "Either Both or Neither Primary PECF Boxes are \"X\".";
const std::string kSecondaryPecf = "Either Both or Neither Secondary PECF Boxes are \"X\".";

// The spouse's boxes are looked at only when field 13 holds a full nine-digit number, so the eight
// digits of one case give no message. The count in field 30 must equal the marked boxes among 6a
// and 6b; a blank count with 6a marked is an error too.
TEST(ExemptionRules, ElectionFundFilingStatusAndBoxes) {
  const RuleCase cases[] = {
      {"single filer, one box", {}, {}},
      {"both primary boxes", {{21, "X"}}, {kPrimaryPecf}},
      {"neither primary box", {{20, ""}}, {kPrimaryPecf}},
      {"spouse boxes blank without a spouse SSN", {{13, "12345678"}}, {}},
      {"spouse boxes blank with a full spouse SSN", {{13, "987654321"}}, {kSecondaryPecf}},
      {"one spouse box", {{13, "987654321"}, {22, "X"}}, {}},
      {"no filing status", {{27, ""}}, {"Missing Filing Status."}},
      {"count 2 with only 6a", {{30, "2"}}, {"Total of 6a + 6b Addition Error."}},
      {"count 2 with 6a and 6b", {{29, "X"}, {30, "2"}}, {}},
      {"blank count with 6a", {{30, ""}}, {"Total of 6a + 6b Addition Error."}},
      {"self and dependant on another's return",
       {{110, "X"}},
       {"Exempt Self and Dependent on another's return both checked."}},
      {"dependant on another's return, no 6a", {{28, ""}, {30, "0"}, {110, "X"}}, {}},
  };
  for (const RuleCase& c : cases) {
    CheckFixture f(kSingleFiler);
    f.Set(c.fields);
    EXPECT_EQ(f.Messages(ElectionAndExemptions), c.messages) << c.what;
  }
}

// The returns here start blank, not from a complete one, so a case gets messages only for what it
// fills in.
void Payments(CheckRun& run) {
  CheckPre85Agreement(run, k1040Counts);
  CheckTwoDigitCounts(run, k1040Counts);
  CheckW2Employers(run);
}

// W-2 copy n has its fields at 34 * n plus a constant, so the wages of #1 are at 34 + 2976 = 3010.
// Any one of the fields tried here makes a copy count as present, and it then needs both employer
// name and city; a copy left blank needs neither.
TEST(PaymentRules, CountsAndEmployers) {
  const RuleCase cases[] = {
      {"nothing entered", {}, {}},
      {"two-digit counts", {{61, "02"}, {62, "01"}, {63, "01"}, {64, "X"}, {65, "04"}}, {}},
      {"not living with you without the pre-85 box", {{63, "01"}},
       {"# of Children Not Living w/You is present and Pre-85 Agreement isn't."}},
      {"every count a single digit", {{61, "3"}, {62, "1"}, {63, "2"}, {64, "X"}, {65, "6"}},
       {"# of Children Living w/You is a two(2) digit entry (ie. 03) or blank.",
        "# of other dependents is a two(2) digit entry (ie. 03) or blank.",
        "# of Children Not Living w/You is a two(2) digit entry (ie. 03) or blank.",
        "Total Expemptions is a two(2) digit entry (ie. 03) or blank."}},
      {"W-2 #1 with only its wages", {{1 * 34 + 2976, "25000"}},
       {"Employer's Name is Missing on W-2 #1.", "Employer's City/State/Zip is Missing on W-2 #1."}},
      {"W-2 #3 and #20 without employers, #7 complete",
       {{3*34 + 2975, "100"}, {7*34 + 2959, "ACME"}, {7*34 + 2963, "ALBANY NY"}, {20*34 + 2991, "X"}},
       {"Employer's Name is Missing on W-2 #3.", "Employer's City/State/Zip is Missing on W-2 #3.",
        "Employer's Name is Missing on W-2 #20.", "Employer's City/State/Zip is Missing on W-2 #20."}},
      {"W-2 #2 with its name only", {{2*34 + 2959, "ACME"}}, {"Employer's City/State/Zip is Missing on W-2 #2."}},
  };
  for (const RuleCase& c : cases) {
    CheckFixture f(c.fields);
    EXPECT_EQ(f.Messages(Payments), c.messages) << c.what;
  }
}

// The order of rounding and adding decides the total: 10.6 on two statements is 11 + 11 = 22, not
// 21.2 rounded to 21. The minus sign after an amount is dropped, so "50-" adds 50.
TEST(PaymentRules, WithholdingIsAddedOverEveryStatementAndRoundedEachTime) {
  const struct {
    const char* what;
    FieldValues fields;
    std::int32_t total;
  } cases[] = {
      {"nothing withheld", {}, 0},
      {"100.4 twice", {{1 * 34 + 2975, "100.4"}, {2 * 34 + 2975, "100.4"}}, 200},
      {"10.6 twice", {{1 * 34 + 2975, "10.6"}, {20 * 34 + 2975, "10.6"}}, 22},
      {"last copy of each statement",
       {{20 * 34 + 2975, "1000"}, {30 * 21 + 3656, "200"}, {10 * 23 + 4294, "30"}},
       1230},
      {"a loss sign is ignored", {{1 * 21 + 3656, "50-"}}, 50},
  };
  // The case with the last copies fills W-2 #20, W-2G #30 and W-2P #10, at fields 3655, 4286 and
  // 4524. A loop that stopped one copy short would miss its share of 1000 + 200 + 30 = 1230.
  for (const auto& c : cases) {
    CheckFixture f(c.fields);
    CheckRun run(f.Image());
    EXPECT_EQ(SumWithholding(run.Fields()), c.total) << c.what;
  }
}

}  // namespace
}  // namespace vantrel

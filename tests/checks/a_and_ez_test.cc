// The Form 1040A and Form 1040EZ runs of CheckAandEZ on returns built in
// memory: the blank forms, each short-form rule, the order of work, and the
// street and city written back.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "checks/rules.h"
#include "tests/checks/return_fixture.h"

namespace vantrel {
namespace {

using testing::CheckFixture;
using testing::FieldValues;
using Messages = std::vector<std::string>;

// Runs CheckAandEZ on returns held in memory and compares the complete list of messages, so a
// missing, extra, reworded or misplaced message fails the test. Most cases start from a clean
// 1040A or 1040EZ, lay a few fields over it by number and expect only what that change brings
// about; an empty value blanks a field. The rule tables go through RunCases, while the tests of
// write-back and order work on a fixture directly. The two form types keep their values in
// separate fields but share the W-2 fields.
constexpr int k1040A = 1;
constexpr int k1040EZ = 2;

// Binds the form type into the one-argument callable that the fixture's Messages takes. The type
// is captured by value, so the callable stays valid after this function returns.
auto RunForm(int formType) {
  return [formType](CheckRun& run) { CheckAandEZ(run, formType); };
}

// The cases lean on what this return holds: it is a joint return with one W-2 whose withholding
// agrees with field 250. That is why changing 250 alone brings the withholding message, and
// changing the name in 164 alone the one about the ampersand.
const FieldValues kClean1040A = testing::CleanReturn1040A();
const FieldValues kClean1040EZ = testing::CleanReturn1040EZ();

// `fields` is laid over the base return, `messages` is the complete expected list in order (empty
// when the return must pass), and `what` names the row when it fails.
struct RuleCase {
  const char* what;
  FieldValues fields;
  Messages messages;
};

void RunCases(int formType, const FieldValues& base, const std::vector<RuleCase>& cases) {
  for (const RuleCase& c : cases) {
    // A new fixture for each case, because the run itself writes the street and city back and each
    // case changes fields; a shared one would carry both into the next case.
    CheckFixture f(base);
    f.Set(c.fields);
    // EXPECT rather than ASSERT, so one failing row does not hide the rows after it.
    EXPECT_EQ(f.Messages(RunForm(formType)), c.messages) << c.what;
  }
}

TEST(CheckAandEZ, BlankForms) {
  // One fixture serves all five runs, so each call of Messages must report its own run only. The
  // empty lists at the end would fail if messages piled up.
  CheckFixture blank;
  EXPECT_EQ(blank.Messages(RunForm(k1040A)),
            (Messages{
                "Missing First or Last Name. ",
                "Missing or Incomplete Primary SSN.",
                "Missing Street Address.",
                "Missing City.",
                "Missing State.",
                "Either Both or Neither Primary PECF Boxes are \"X\".",
                "Missing Filing Status.",
                "Missing Refund/Overpaid Amount (1040A Line 27).",
                "Missing Total Income (1040A Line 11).",
                "Missing Total Tax (1040A Line 24).",
            }));
  EXPECT_EQ(blank.Messages(RunForm(k1040EZ)),
            (Messages{
                "Missing First or Last Name.",
                "Missing or Incomplete Primary SSN.",
                "Missing Street Address.",
                "Missing City.",
                "Missing State.",
                "Either Both or Neither PECF Boxes are \"X\".",
            }));
  // Types other than 1 and 2 check nothing: the return that has just given ten messages as a 1040A
  // gives none here.
  for (int other : {0, 3, -1}) EXPECT_EQ(blank.Messages(RunForm(other)), Messages{}) << other;
}

TEST(CheckAandEZ, CleanReturnsPassAndKeepTheirValues) {
  for (const auto& [formType, values] : {std::pair{k1040A, kClean1040A}, std::pair{k1040EZ, kClean1040EZ}}) {
    CheckFixture f(values);
    // A copy taken before the run. Comparing all the bytes afterwards shows that writing back a
    // street and city that are already left-justified changes nothing, and that no other field is
    // touched.
    const std::string before = f.Image().Bytes();
    EXPECT_EQ(f.Messages(RunForm(formType)), Messages{}) << formType;
    EXPECT_EQ(f.Image().Bytes(), before) << formType;
  }
}

TEST(CheckAandEZ, StreetAndCityAreWrittenBackLeftJustified) {
  struct Case {
    int formType;
    FieldValues base;
    int street, city;
  };
  // Street and city have different field numbers on the two forms, so each form needs its own
  // pair.
  const Case cases[] = {{k1040A, kClean1040A, 169, 170}, {k1040EZ, kClean1040EZ, 351, 352}};
  for (const Case& c : cases) {
    CheckFixture f(c.base);
    f.Set({{c.street, "   12 MAIN STREET"}, {c.city, "  ALBANY"}});
    EXPECT_EQ(f.Messages(RunForm(c.formType)), Messages{}) << c.formType;
    // The value moves left and the field keeps its width: 14 characters and 21 blanks make 35, and
    // for the city 6 and 16 make 22. A write-back that only trimmed would leave the field short or
    // old characters at its end.
    EXPECT_EQ(f.Image().Read(c.street), "12 MAIN STREET" + std::string(35 - 14, ' ')) << c.formType;
    EXPECT_EQ(f.Image().Read(c.city), "ALBANY" + std::string(22 - 6, ' ')) << c.formType;
  }
}

TEST(CheckAandEZ, Form1040EZLimits) {
  // Each limit is tried on both sides: 400 passes and 401 does not, 49999 passes and 50000 does
  // not. The last row shows that the first message does not stop the second check.
  RunCases(k1040EZ, kClean1040EZ,
           {
               {"interest of exactly 400", {{359, "400"}}, {}},
               {"interest of 401", {{359, "401"}}, {"Taxable Interest is greater than $400."}},
               {"taxable income of 49999", {{364, "49999"}}, {}},
               {"taxable income of 50000", {{364, "50000"}}, {"Taxable Income is greater than $49999."}},
               {"both over", {{359, "401"}, {364, "50000"}},
                {"Taxable Interest is greater than $400.", "Taxable Income is greater than $49999."}},
           });
}

TEST(CheckAandEZ, Form1040EZRules) {
  const std::string withholding = "Witholding on all W-2's totaled doesn't equal Witholding on the 1040EZ (Line 6).";
  RunCases(k1040EZ, kClean1040EZ,
           {
               {"the last name alone suffices", {{347, ""}}, {}},
               {"both election-fund boxes", {{357, "X"}}, {"Either Both or Neither PECF Boxes are \"X\"."}},
               {"line 6 blank with a W-2 showing tax withheld", {{365, ""}}, {withholding}},
               {"W-2 tax rounded at each step: 100.4 + 100.4 is 200",
                {{365, "200"}, {3009, "100.4"}, {3043, "100.4"}, {3027, "WIDGET CO"}, {3031, "ALBANY NY"}}, {}},
               {"a W-2G and a W-2P count too", {{365, "4500"}, {3677, "100"}, {4317, "200"}}, {}},
               {"the spouse's and 1040A fields are not looked at", {{168, "12"}, {178, "9"}, {255, ""}}, {}},
               {"ownership must be 0", {{377, "021000021"}, {378, "1"}, {379, "2"}, {380, "S"}, {381, "2"}},
                {"Incorrect Filing Status for this Ownership Indicator."}},
           });
}

TEST(CheckAandEZ, EmployerRulesFireForEachW2) {
  // W-2 #3 and #20 with only their wages: each adds both employer messages.
  const FieldValues twoBare = {{3078, "1000"}, {3656, "2000"}};
  // Messages are grouped by statement, both for #3 before both for #20. W-2 fields repeat every 34
  // numbers, so the wages of #20 lie 17 x 34 = 578 after those of #3, at 3078 + 578 = 3656. Wages
  // alone leave the withholding total as it was, so no message about it appears.
  const Messages expected = {
      "Employer's Name is Missing on W-2 #3.",
      "Employer's City/State/Zip is Missing on W-2 #3.",
      "Employer's Name is Missing on W-2 #20.",
      "Employer's City/State/Zip is Missing on W-2 #20.",
  };
  for (const auto& [formType, values] : {std::pair{k1040A, kClean1040A}, std::pair{k1040EZ, kClean1040EZ}}) {
    CheckFixture f(values);
    f.Set(twoBare);
    EXPECT_EQ(f.Messages(RunForm(formType)), expected) << formType;
  }
}

TEST(CheckAandEZ, Form1040ARules) {
  const std::string withholding = "Witholding on all W-2's totaled doesn't equal Witholding on the 1040 (Line 56).";
  const std::string eic = "Earned Income Credit (1040 Line 25b) is present with no supporting W-2 info.";
  // Rows that take the W-2 away blank 2993, 2997 and 3009 together with 250; otherwise the
  // withholding or employer messages would join the one under test. The credit is then supported
  // again by a W-2P payment, or by an employer on W-2 #20, whose name is at 2993 + 19 x 34 = 3639.
  // Marking field 249 silences the withholding comparison altogether, with the same 4100 that
  // fails in the row before.
  RunCases(k1040A, kClean1040A,
           {
               {"no spouse's SSN rule on the 1040A", {{168, "12"}, {177, ""}, {176, ""}}, {}},
               {"spouse's election-fund boxes both blank", {{177, ""}},
                {"Either Both or Neither Secondary PECF Boxes are \"X\"."}},
               {"withholding differs", {{250, "4100"}}, {withholding}},
               {"withholding differs, the Forms 1099 box marked", {{250, "4100"}, {249, "X"}}, {}},
               {"credit with a W-2 employer", {{252, "500"}}, {}},
               {"credit with no W-2", {{252, "500"}, {2993, ""}, {2997, ""}, {3009, ""}, {250, ""}}, {eic}},
               {"credit with a W-2P payment only",
                {{252, "500"}, {2993, ""}, {2997, ""}, {3009, ""}, {250, ""}, {4525, "9000"}}, {}},
               {"credit with the employer of W-2 #20 only",
                {{252, "500"}, {2993, ""}, {2997, ""}, {3009, ""}, {250, ""}, {3639, "ACME"}, {3643, "ALBANY"}},
                {}},
               {"children not living with you, no pre-1985 box", {{217, "01"}},
                {"# of Children Not Living w/You is present and Pre-85 Agreement isn't."}},
               {"a single-digit total", {{219, "3"}}, {"Total Expemptions is a two(2) digit entry (ie. 03) or blank."}},
               {"child care credit not on Schedule 1", {{245, "300"}},
                {"Credit for Child/Dependent Care Total on 1040 doesn't match Schedule 1 amount."}},
               {"child care credit on Schedule 1", {{245, "300"}, {302, "300"}}, {}},
               {"joint return without the ampersand", {{164, "JOHN"}},
                {"Missing Spouse's Name or \"&\" which separates the two first names."}},
               {"a dependant without months", {{185, "JANE<PUBLIC"}, {187, "123456780"}, {188, "DAUGHTER"}},
                {"Missing Dependent Number of Months for Dependent #1."}},
               {"an invalid relationship on the sixth line", {{213, "COUSIN"}},
                {"Missing Dependent Name for Dependent #1.",
                 "Missing Dependent Under 2 Indicator or SSN for Dependent #1.",
                 "Missing Dependent Relationship for Dependent #1.",
                 "Missing Dependent Number of Months for Dependent #1.",
                 "Missing \"<\" separating First & Last Name for Dependent #1.",
                 "Dependent SSN Must not be blank for Dependent #1.",
                 "Invalid Dependent Relationship for Dependent #6."}},
           });
}

TEST(CheckAandEZ, Schedule1InterestAndDividends) {
  // A Schedule 1 total is called for only above 400. Rows aimed at the addition keep the
  // schedule's total equal to the form's line, as 90 and 90 against items of 100, so that only the
  // addition message appears. Rounding is again done at each step: 10.6 gives 11, then 21.6 gives
  // 22, where the plain sum 21.2 would give 21.
  RunCases(k1040A, kClean1040A,
           {
               {"interest of 400 needs no Schedule 1", {{221, "400"}}, {}},
               {"interest of 401 with no Part II total", {{221, "401"}},
                {"Missing/Incorrect Taxable Interest Total on Shcedule 1, Part II."}},
               {"a Part II total with no interest line", {{325, "120"}, {312, "120"}},
                {"Missing Taxable Interest Total on 1040."}},
               {"Part II items rounded at each step", {{312, "10.6"}, {314, "10.6"}, {325, "22"}, {221, "22"}}, {}},
               {"Part II items that do not add up", {{312, "50"}, {324, "50"}, {325, "90"}, {221, "90"}},
                {"Taxable Interest Total on Schedule 1 Addition Error."}},
               {"dividends of 401 with no Part III total", {{223, "401"}},
                {"Missing/Incorect Dividend Income Total on Shcedule 1, Part III."}},
               {"a Part III total with no dividend line", {{346, "80"}, {345, "80"}},
                {"Missing Dividend Income Total on 1040."}},
               {"Part III items that do not add up", {{327, "5"}, {223, "6"}, {346, "6"}},
                {"Dividend Total on Schedule 1 Addition Error."}},
           });
}

TEST(CheckAandEZ, Schedule1ChildCareExpenses) {
  const std::string persons = "Number of Qualifying Persons can't be 0 or blank when Qualified Expenses > 0.";
  const std::string spouse = "With Filing Status of 2 Spouse's income must > 0.";
  const std::string earned = "Come on how did you pay for the Qualifying Expenses with no Earned Income.";
  // Field 294, the expenses, switches these rules on: the first row leaves it blank, and missing
  // persons and income then pass. The other rows drop one value at a time from the complete set in
  // the last row. With neither income present both income messages come, the spouse's first.
  RunCases(k1040A, kClean1040A,
           {
               {"no expenses", {{293, ""}, {297, ""}}, {}},
               {"joint, no spouse's income", {{294, "2000"}, {293, "1"}, {297, "15000"}}, {spouse}},
               {"joint, no earned income at all", {{294, "2000"}, {293, "1"}}, {spouse, earned}},
               {"no qualifying persons", {{294, "2000"}, {297, "15000"}, {298, "9000"}}, {persons}},
               {"complete", {{294, "2000"}, {293, "2"}, {297, "15000"}, {298, "9000"}}, {}},
           });
}

TEST(CheckAandEZ, Form1040AOrderOfWork) {
  CheckFixture f(kClean1040A);
  // Breaks many rules in one return, so the list below fixes the order in which the checks run.
  // Some single values bring several messages: "1" in 217 lacks the agreement box and is also not
  // two digits, and 271 filled alone brings the last five. Blanking only the employer's name in
  // 2993 is enough both to leave the credit unsupported and to bring the employer message for W-2
  // #1.
  f.Set({{221, "401"},                                   // Schedule 1, Part II
         {245, "1"},                                     // the child care credit
         {164, "JOHN"},                                  // joint names
         {250, "1"},                                     // withholding
         {252, "1"}, {2993, ""},                         // credit without an employer's name
         {217, "1"},                                     // line 6c counts
         {294, "1"}, {293, "1"}, {297, "1"},             // Schedule 1, Part I
         {271, "7"}});                                   // direct deposit
  EXPECT_EQ(f.Messages(RunForm(k1040A)),
            (Messages{
                "Missing/Incorrect Taxable Interest Total on Shcedule 1, Part II.",
                "Credit for Child/Dependent Care Total on 1040 doesn't match Schedule 1 amount.",
                "Missing Spouse's Name or \"&\" which separates the two first names.",
                "Witholding on all W-2's totaled doesn't equal Witholding on the 1040 (Line 56).",
                "Earned Income Credit (1040 Line 25b) is present with no supporting W-2 info.",
                "# of Children Not Living w/You is present and Pre-85 Agreement isn't.",
                "# of Children Not Living w/You is a two(2) digit entry (ie. 03) or blank.",
                "Employer's Name is Missing on W-2 #1.",
                "With Filing Status of 2 Spouse's income must > 0.",
                "Missing Routing Transit Number.",
                "Missing Account Number.",
                "Missing Source Code Number.",
                "Missing Account Type.",
                "DDS Data: Invalid OwnerShip Indicator.",
            }));
}

TEST(CheckAandEZ, A1040AReturnCheckedAs1040EZ) {
  CheckFixture f(kClean1040A);
  f.Set({{3009, ""}, {250, ""}});
  EXPECT_EQ(f.Messages(RunForm(k1040EZ)),
            (Messages{
                "Missing First or Last Name.",
                "Missing or Incomplete Primary SSN.",
                "Missing Street Address.",
                "Missing City.",
                "Missing State.",
                "Either Both or Neither PECF Boxes are \"X\".",
            }));
}

}  // namespace
}  // namespace vantrel

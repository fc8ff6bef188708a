// Form 1040 lines against the schedules and forms that carry their totals,
// on returns built in memory.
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

// Each row runs the complete rule group on a new return and compares the whole message list. A row
// therefore also proves that no other rule speaks up, and it has to fill the related fields that
// would otherwise cause a message of their own.
void RunCases(const std::vector<RuleCase>& cases) {
  for (const RuleCase& c : cases) {
    CheckFixture f(c.fields);
    EXPECT_EQ(f.Messages(CheckLinesAgainstForms), c.messages) << c.what;
  }
}

const std::string kInterestDiffers = "Missing/Incorrect Taxable Interest Total on Shcedule B.";
const std::string kInterestMissing = "Missing Taxable Interest Total on 1040.";
const std::string kInterestAddition = "Taxable Interest Sub Total on Schedule B Addition Error.";
const std::string kDividendsDiffer = "Missing/Incorect Dividend Income Total on Schedule B.";
const std::string kDividendsMissing = "Missing Dividend Income Total on 1040.";
const std::string kDividendsAddition = "Dividend Sub-Total on Schedule B Addition Error.";

// Blank lines and blank form totals count as equal, and the rows below rely on it for the fields
// they leave out.
TEST(LinesAgainstForms, BlankReturnAddsNothing) {
  CheckFixture f;
  EXPECT_EQ(f.Messages(CheckLinesAgainstForms), Messages{});
}

TEST(LinesAgainstForms, ScheduleBInterestAndDividends) {
  // The line is compared with the Schedule B total only above 400: 400 passes alone, 401 does not.
  // In the other direction, a Schedule B total demands an amount on the 1040, where 0 is as good
  // as blank. Items sit on every second field, 4585 to 4597 for interest and 4609 to 4627 for
  // dividends, so the 50 in field 4586 is left out. The sum is rounded at each step: 10.6 gives
  // 11, then 21.6 gives 22.
  RunCases({
      {"line 8a of 350 needs no Schedule B", {{67, "350"}}, {}},
      {"line 8a of exactly 400 needs no Schedule B", {{67, "400"}}, {}},
      {"line 8a of 401 with no Schedule B total", {{67, "401"}}, {kInterestDiffers}},
      {"line 8a of 401 equal to the Schedule B total", {{67, "401"}, {4607, "401"}, {4585, "401"}, {4598, "401"}}, {}},
      {"a Schedule B total with line 8a blank", {{4607, "120"}, {4585, "120"}, {4598, "120"}}, {kInterestMissing}},
      {"items that do not add up to the sub-total", {{4585, "100"}, {4597, "50"}, {4598, "140"}}, {kInterestAddition}},
      {"an item not on every second line is not added", {{4585, "100"}, {4586, "50"}, {4598, "100"}}, {}},
      {"10.6 + 10.6 is rounded at each step to 22", {{4585, "10.6"}, {4587, "10.6"}, {4598, "22"}}, {}},
      {"10.6 + 10.6 is not 21", {{4585, "10.6"}, {4587, "10.6"}, {4598, "21"}}, {kInterestAddition}},
      {"dividends of 401 with no Schedule B total", {{69, "401"}}, {kDividendsDiffer}},
      {"a dividend total with line 9 blank", {{4635, "80"}, {4609, "80"}, {4628, "80"}}, {kDividendsMissing}},
      {"the tenth dividend item is added", {{4609, "10"}, {4627, "5"}, {4628, "15"}}, {}},
      {"dividend items that do not add up", {{4609, "10"}, {4627, "5"}, {4628, "10"}}, {kDividendsAddition}},
      {"every interest and dividend fault, in order",
       {{67, "900"}, {4607, "0"}, {4585, "5"}, {69, "0"}, {4635, "60"}, {4628, "1"}},
       {kInterestDiffers, kInterestAddition, kDividendsMissing, kDividendsAddition}},
  });
}

const std::string kScheduleC = "All Schedule C Net Profit Fileds don't Equal Business Income on 1040 line 12.";
const std::string kCapitalGain = "Capital Gain/Loss 1040 line 13 doesn't equal Schedule D line 18 or 19.";
const std::string kItemized = "Total Itemized Deduction 1040 line 34 doesn't equal Schedule A Total Deductions.";

TEST(LinesAgainstForms, LinesAgainstTheirForms) {
  RunCases({
      {"line 12 is the sum of the three Schedule C copies",
       {{72, "6000"}, {4709, "1000"}, {4787, "2000"}, {4865, "3000"}}, {}},
      {"line 12 short of the three copies", {{72, "3000"}, {4709, "1000"}, {4787, "2000"}, {4865, "3000"}},
       {kScheduleC}},
      {"a loss and a profit net out on line 12", {{72, "1500-"}, {4709, "2500-"}, {4787, "1000"}}, {}},
      {"line 12 as the unsigned sum of a loss and a profit", {{72, "3500"}, {4709, "2500-"}, {4787, "1000"}},
       {kScheduleC}},
      {"line 12 a profit where Schedule C shows a loss", {{72, "2500"}, {4709, "2500-"}}, {kScheduleC}},
      {"line 12 and every copy a loss", {{72, "3000-"}, {4709, "1000-"}, {4865, "2000-"}}, {}},
      {"line 13 equal to Schedule D line 19 only", {{73, "500"}, {5031, "400"}, {5032, "500"}}, {}},
      {"line 13 equal to Schedule D line 18 only", {{73, "400"}, {5031, "400"}, {5032, "500"}}, {}},
      {"line 13 equal to neither", {{73, "450"}, {5031, "400"}, {5032, "500"}}, {kCapitalGain}},
      {"line 18 equal to Schedule E line 42", {{80, "700"}, {5283, "700"}}, {}},
      {"line 34 with the itemizing box blank is not compared", {{113, "9000"}, {4580, "100"}}, {}},
      {"line 34 with the itemizing box marked", {{112, "X"}, {113, "9000"}, {4580, "100"}}, {kItemized}},
      {"line 34 marked and equal", {{112, "X"}, {113, "9000"}, {4580, "9000"}}, {}},
      {"line 48 is the two Schedule SE copies", {{126, "900"}, {5514, "400"}, {5534, "500"}}, {}},
      {"line 48 with one copy only", {{126, "900"}, {5514, "400"}},
       {"Self Employment Tax 1040 line 48 doesn't equal Schedule SE(s) line(s) 9."}},
      {"line 51 is the two Form 4137 copies", {{130, "75"}, {667, "50"}, {689, "25"}}, {}},
      {"line 52 against the Form 5329 taxes rounded at each step",
       {{131, "3"}, {2059, "1.4"}, {2118, "1.4"}, {2159, "0.6"}}, {}},
      {"line 52 against a Form 5329 copy 2 tax", {{131, "10"}, {2151, "12"}},
       {"1040 line 52 doesn't equal Form 5329(s) line(s) 7, 11d, 15, 19c, 23c."}},
      {"Schedule A line 18 against Form 4684", {{4564, "300"}},
       {"Schedule A Casualty/Theft line 18 doesn't equal Form 4684 line 18c."}},
  });
}

TEST(LinesAgainstForms, CapitalGainDistributionsSkipTheIncomeLines) {
  // Every line of rules a to g differs from its form.
  const FieldValues differing = {{73, "1"}, {75, "2"}, {80, "3"}, {81, "4"}, {112, "X"},
                                 {113, "5"}, {122, "6"}, {123, "7"}};
  const Messages all = {
      kCapitalGain,
      "Other Gain/Loss 1040 line 15 doesn't equal Form 4797 line 18(2).",
      "Rent/Royalty/etc. 1040 line 18 doesn't equal either Schedule E line 29 or 42.",
      "Farm Income 1040 line 19 doesn't equal Schedule F line 36.",
      kItemized,
      "1040 line 41 doesn't equal Form 2441 line 14.",
      "1040 line 42 doesn't equal Schedule R line 21.",
  };
  for (const char* distributions : {"", "0", "000"}) {
    CheckFixture f(differing);
    f.Set(74, distributions);
    EXPECT_EQ(f.Messages(CheckLinesAgainstForms), all) << "line 14 '" << distributions << "'";
  }
  // Even 1 is enough to skip the seven comparisons. The fields filled above belong to those rules
  // alone, so the list must be empty although the differences are still there.
  for (const char* distributions : {"1", "250"}) {
    CheckFixture f(differing);
    f.Set(74, distributions);
    EXPECT_EQ(f.Messages(CheckLinesAgainstForms), Messages{}) << "line 14 " << distributions;
  }
}

TEST(LinesAgainstForms, EveryLineFaultInOrder) {
  CheckFixture f({{67, "500"}, {4598, "1"}, {69, "500"}, {4628, "1"}, {72, "1"}, {73, "1"}, {75, "1"},
                  {80, "1"}, {81, "1"}, {112, "X"}, {113, "1"}, {122, "1"}, {123, "1"}, {126, "1"},
                  {127, "1"}, {129, "1"}, {130, "1"}, {131, "1"}, {143, "1"}, {4564, "1"}, {4565, "1"}});
  // The 21 fields give 20 messages, since the mark in field 112 is no fault in itself. The two
  // "Missing ... Total on 1040" messages cannot join them: they need a blank or zero line, whereas
  // the differing totals need one above 400. This list fixes the order of the rules, so moving a
  // check inside the group breaks the test.
  EXPECT_EQ(f.Messages(CheckLinesAgainstForms),
            (Messages{
                kInterestDiffers,
                kInterestAddition,
                kDividendsDiffer,
                kDividendsAddition,
                kScheduleC,
                kCapitalGain,
                "Other Gain/Loss 1040 line 15 doesn't equal Form 4797 line 18(2).",
                "Rent/Royalty/etc. 1040 line 18 doesn't equal either Schedule E line 29 or 42.",
                "Farm Income 1040 line 19 doesn't equal Schedule F line 36.",
                kItemized,
                "1040 line 41 doesn't equal Form 2441 line 14.",
                "1040 line 42 doesn't equal Schedule R line 21.",
                "Self Employment Tax 1040 line 48 doesn't equal Schedule SE(s) line(s) 9.",
                "Alternative Min Tax 1040 line 49 doesn't equal Form 6251 line 19.",
                "Recapture Taxes 1040 line 50 doesn't equal Form 4255 line 16.",
                "Social Security Tax on tips 1040 line 51 doesn't equal Form 4137 line(s) 10.",
                "1040 line 52 doesn't equal Form 5329(s) line(s) 7, 11d, 15, 19c, 23c.",
                "Spec. Fuels Credit 1040 line 61 doesn't equal Form 4136 line 10c.",
                "Schedule A Casualty/Theft line 18 doesn't equal Form 4684 line 18c.",
                "Schedule A line 19 doesn't equal Form 3903 line 23.",
            }));
}

}  // namespace
}  // namespace vantrel

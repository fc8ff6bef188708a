// The whole Form 1040 run: the blank return, a clean return, and faults of
// the run's own rules at their place in the order of work.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "checks/check_1040.h"
#include "tests/checks/return_fixture.h"

namespace vantrel {
namespace {

using testing::CheckFixture;
using testing::CleanForm1040;
using testing::FieldValues;
using Messages = std::vector<std::string>;

// Lays the changes over a fresh copy of the clean return and runs the whole check on it. The clean
// return gives no messages, so whatever comes back is owed to the changes alone, in the order the
// rules raised it.
Messages RunClean(const FieldValues& changes) {
  CheckFixture f(CleanForm1040());
  f.Set(changes);
  return f.Messages(Check1040);
}

TEST(Check1040, BlankReturnGivesTheTenMessagesInOrder) {
  CheckFixture blank;
  EXPECT_EQ(blank.Messages(Check1040), testing::BlankForm1040Messages());
}

TEST(Check1040, CleanReturnPasses) { EXPECT_EQ(RunClean({}), Messages{}); }

// Field of W-2 copy n at the given constant of the W-2 table.
int W2(int n, int constant) { return 34 * n + constant; }

TEST(Check1040, WithholdingAlimonyAndRefund) {
  // Field numbers come from the copy number, so the second W-2's name is at 34 * 2 + 2959 = 3027.
  // Both the name and the city are needed: a W-2 holding only an amount would add two employer
  // messages to the withholding cases.
  const FieldValues twoW2s = {{W2(2, 2959), "SECOND EMPLOYER"}, {W2(2, 2963), "TROY NY"}};
  // Works on a copy of the base list, so one case's fields never reach the next.
  auto with = [&](FieldValues extra) {
    FieldValues v = twoW2s;
    v.insert(v.end(), extra.begin(), extra.end());
    return v;
  };
  const std::string kWithholding =
      "Withholding on all W-2's totaled doesn't equal Withholding on the 1040 (Line 56)";
  const struct {
    const char* what;
    FieldValues changes;
    Messages messages;
  } cases[] = {
      {"100.4 + 100.4 is 200", with({{W2(1, 2975), "100.4"}, {W2(2, 2975), "100.4"}, {136, "200"}}), {}},
      {"10.6 + 10.6 is 22, not 21", with({{W2(1, 2975), "10.6"}, {W2(2, 2975), "10.6"}, {136, "21"}}),
       {kWithholding}},
      {"10.6 + 10.6 against 22", with({{W2(1, 2975), "10.6"}, {W2(2, 2975), "10.6"}, {136, "22"}}), {}},
      {"W-2G and W-2P count too", {{21 * 4 + 3656, "300"}, {23 * 2 + 4294, "500"}, {136, "5000"}}, {}},
      {"line 56 off by one", {{136, "4201"}}, {kWithholding}},
      {"box beside line 56: no comparison", {{135, "X"}, {136, "1"}}, {}},
      {"recipient without the amount", {{96, "111223333"}}, {"Total Alimony Paid is blank, 1040 line 29."}},
      {"amount without the recipient", {{98, "6000"}}, {"Alimony Recipient SSN is blank, 1040 line 29."}},
      {"refund short of the overpayment", {{146, "150"}}, {"Refund + Applied to ES must equal Overpaid."}},
      {"refund and estimate together", {{146, "150"}, {147, "50"}}, {}},
  };
  for (const auto& c : cases) EXPECT_EQ(RunClean(c.changes), c.messages) << c.what;
}

TEST(Check1040, EachGroupAddsItsMessagesAtItsPlace) {
  // The expected list proves the order as well as the texts. The 1 withheld on W-2 #3 does two
  // jobs: it makes that copy present without an employer, and it raises the total to the 4201 set
  // in field 136, so no withholding message joins the list.
  EXPECT_EQ(RunClean({{13, "NR"},                 // identity
                 {16, "ALBANY  NY"},         // address
                 {21, "X"},                  // election fund
                 {65, "3"},                  // line 6c counts
                 {26, "86"}, {27, "5"},      // surviving spouse (and filing status 5)
                 {146, "150"}, {147, "50"},  // keeps the refund right
                 {W2(3, 2975), "1"}, {136, "4201"}}),
            (Messages{
                "Incomplete Spouses's SSN.",
                "One or more consecutive spaces in Street Address.",
                "Either Both or Neither Primary PECF Boxes are \"X\".",
                "Filing Status = 5 and Year Spouse Died Doesn't = 87 or 88.",
                "Total Expemptions is a two(2) digit entry (ie. 03) or blank.",
                "Employer's Name is Missing on W-2 #3.",
                "Employer's City/State/Zip is Missing on W-2 #3.",
            }));
}

}  // namespace
}  // namespace vantrel

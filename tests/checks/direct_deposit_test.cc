// The direct-deposit rules of the three check runs, and the routing number's
// check digit.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "checks/direct_deposit.h"
#include "checks/rules.h"
#include "tests/checks/return_fixture.h"

namespace vantrel {
namespace {

using testing::CheckFixture;
using testing::FieldValues;
using Messages = std::vector<std::string>;

// The first eight characters are weighted 3, 7, 1, 3, 7, 1, 3, 7, and the digit is what lifts the
// sum to the next multiple of ten. For 021000021 that is 14 + 1 + 14 = 29, so 1, which is also its
// ninth digit. A sum already on a multiple of ten, such as 130, gives 0 and not 10. In 9999999A
// the last weight of 7 finds no digit, so the sum is 288 - 63 = 225 and the result 5.
TEST(RoutingCheckDigit, WeightsThreeSevenOne) {
  struct Case {
    const char* routing;
    int digit;
  };
  const Case cases[] = {
      {"021000021", 1},  // weighted sum 29
      {"011000028", 8},  // 22
      {"12345678", 0},   // 150
      {"10005299", 0},   // 130
      {"99999999", 2},   // 288, the largest sum
      {"9999999A", 5},   // a letter counts 0
      {"00000000", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(checks::RoutingCheckDigit(c.routing), c.digit) << c.routing;
}

// The five fields and the filing status of each form.
struct DepositFields {
  // Field numbers in the order of Case::values. A status of 0 marks a form without a filing status
  // field.
  int routing, account, source, type, owner, status;
};
// Indexed by the form type handed to CheckDirectDeposit, so the order of the rows matters.
constexpr DepositFields kForms[] = {
    {159, 160, 161, 162, 163, 27},   // Form 1040
    {267, 268, 269, 270, 271, 178},  // Form 1040A
    {377, 378, 379, 380, 381, 0},    // Form 1040EZ
};

struct Case {
  const char* what;
  // Routing, account, source, type, owner, filing status.
  const char* values[6];
  Messages messages;
};

// Fills a new fixture for each case, so nothing entered for one case or form reaches the next. The
// form type must be 0, 1 or 2, since it indexes kForms.
Messages Deposit(int formType, const Case& c) {
  const DepositFields& f = kForms[formType];
  CheckFixture fixture;
  const int fields[6] = {f.routing, f.account, f.source, f.type, f.owner, f.status};
  // On Form 1040EZ the sixth value is dropped here, as there is no field to hold it.
  for (int i = 0; i < 6; ++i)
    if (fields[i] != 0) fixture.Set(fields[i], c.values[i]);
  return fixture.Messages([formType](CheckRun& run) { CheckDirectDeposit(run, formType); });
}

const std::string kStatus = "DDS Data: Incorrect Filing Status for this Ownership Indicator.";

TEST(DirectDeposit, Form1040And1040A) {
  // A filing status by itself asks for no deposit, but one filled deposit field makes the other
  // four required. A blank item gives only its "Missing" message, in field order. Ownership is
  // weighed against the filing status: 0 needs one entered, 1 is refused with status 1, and 2 and
  // 3 pass with statuses 2 and 3.
  const Case cases[] = {
      {"nothing asked for", {"", "", "", "", "", "1"}, {}},
      {"a complete deposit", {"021000021", "12345", "2", "C", "0", "1"}, {}},
      {"only the account number",
       {"", "12345", "", "", "", "1"},
       {"Missing Routing Transit Number.", "Missing Source Code Number.", "Missing Account Type.",
        "Missing Ownership Indicator."}},
      {"only the ownership indicator",
       {"", "", "", "", "0", "1"},
       {"Missing Routing Transit Number.", "Missing Account Number.", "Missing Source Code Number.",
        "Missing Account Type."}},
      {"weighted sum 130, ninth digit 0", {"100052990", "1", "3", "S", "0", "1"}, {}},
      {"weighted sum 130, ninth digit 1", {"100052991", "1", "3", "S", "0", "1"},
       {"DDS Data: RTN Verification Failed."}},
      {"eight digits", {"10005299", "1", "3", "S", "0", "1"},
       {"DDS Data: Insufficient Digits in Routing Transit Number."}},
      {"source code 1", {"021000021", "1", "1", "S", "0", "1"}, {"DDS Data: Invalid Source Code."}},
      {"account type in lower case", {"021000021", "1", "2", "s", "0", "1"}, {"DDS Data: Invalid Account Type."}},
      {"ownership 0 without a filing status", {"021000021", "1", "2", "S", "0", ""}, {kStatus}},
      {"ownership 1 with filing status 1", {"021000021", "1", "2", "S", "1", "1"}, {kStatus}},
      {"ownership 2 with filing status 2", {"021000021", "1", "2", "S", "2", "2"}, {}},
      {"ownership 3 with filing status 3", {"021000021", "1", "3", "C", "3", "3"}, {}},
      {"ownership 4", {"021000021", "1", "2", "S", "4", "2"}, {"DDS Data: Invalid OwnerShip Indicator."}},
      {"every item wrong, each tested", {"021000022", "1", "4", "X", "9", "1"},
       {"DDS Data: RTN Verification Failed.", "DDS Data: Invalid Source Code.", "DDS Data: Invalid Account Type.",
        "DDS Data: Invalid OwnerShip Indicator."}},
  };
  for (int formType : {0, 1})
    for (const Case& c : cases) EXPECT_EQ(Deposit(formType, c), c.messages) << "form " << formType << ": " << c.what;
}

TEST(DirectDeposit, Form1040EZ) {
  // With no filing status to consult, ownership 0 passes while 1 and 4 both draw the status
  // message. It has no "DDS Data: " prefix here, so kStatus cannot be reused.
  const Case cases[] = {
      {"nothing asked for", {"", "", "", "", "", ""}, {}},
      {"ownership 0", {"021000021", "12345", "2", "C", "0", ""}, {}},
      {"ownership 1", {"021000021", "12345", "2", "C", "1", ""},
       {"Incorrect Filing Status for this Ownership Indicator."}},
      {"ownership 4", {"021000021", "12345", "2", "C", "4", ""},
       {"Incorrect Filing Status for this Ownership Indicator."}},
      {"only the account number",
       {"", "12345", "", "", "", ""},
       {"Missing Routing Transit Number.", "Missing Source Code Number.", "Missing Account Type.",
        "Missing Ownership Indicator."}},
  };
  for (const Case& c : cases) EXPECT_EQ(Deposit(2, c), c.messages) << c.what;
}

TEST(DirectDeposit, EachFormReadsOnlyItsOwnFields) {
  // A deposit entered on Form 1040 is not seen by a 1040A or 1040EZ run.
  CheckFixture f({{159, "021000021"}, {160, "1"}});
  // Types 1 and 2 look at their own fields, which are blank; 3 and -1 name no form and add
  // nothing. A run that did read fields 159 and 160 would complain of the missing source, type and
  // owner.
  for (int formType : {1, 2, 3, -1})
    EXPECT_EQ(f.Messages([formType](CheckRun& run) { CheckDirectDeposit(run, formType); }), Messages{})
        << formType;
}

}  // namespace
}  // namespace vantrel

// The field each message of a run is about - where the review takes the
// preparer to put it right: the blank returns of the three forms, and the
// rules whose field depends on the item (a dependant, a W-2 copy, a
// schedule copy, an address part).
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "checks/check_1040.h"
#include "tests/checks/return_fixture.h"

namespace vantrel {
namespace {

using testing::CheckFixture;
using testing::FieldValues;
using Said = std::vector<std::pair<std::string, int>>;

// Pairs each message with its field by reading the run's two lists with one index, so the result
// keeps the run's order. The form type selects the rules: 0 is Form 1040, 1 is Form 1040A and 2 is
// Form 1040EZ.
Said MessagesOf(const FieldValues& values, int formType) {
  CheckFixture f(values);
  CheckRun run(f.Image());
  RunCheck(run, formType);
  Said said;
  for (std::size_t i = 0; i < run.ErrorList().size(); ++i) said.push_back({run.ErrorList()[i], run.ErrorFields()[i]});
  return said;
}

// The lists are compared whole and in order, so an extra, missing or moved message fails. The
// order is the run's, not that of the field numbers: on Form 1040, field 145 comes before 89 and
// 134.
TEST(MessageFields, BlankReturnsOfTheThreeForms) {
  EXPECT_EQ(MessagesOf({}, 0), (Said{{"Missing First or Last Name. ", 8},
                             {"Missing or Incomplete Primary SSN.", 11},
                             {"Missing Street Address.", 14},
                             {"Missing City.", 16},
                             {"Missing State.", 17},
                             {"Either Both or Neither Primary PECF Boxes are \"X\".", 20},
                             {"Missing Filing Status.", 27},
                             {"Missing Overpaid Amount (Line 64).", 145},
                             {"Missing Total Income (Line 23).", 89},
                             {"Missing Total Tax (1040 Line 55).", 134}}));
  EXPECT_EQ(MessagesOf({}, 2), (Said{{"Missing First or Last Name.", 347},
                             {"Missing or Incomplete Primary SSN.", 350},
                             {"Missing Street Address.", 351},
                             {"Missing City.", 352},
                             {"Missing State.", 353},
                             {"Either Both or Neither PECF Boxes are \"X\".", 356}}));
  const Said a = MessagesOf({}, 1);
  // Form 1040A is held only to its count and its last message; the fatal assertion also keeps
  // back() off an empty list.
  ASSERT_EQ(a.size(), 10u);
  EXPECT_EQ(a.back(), (std::pair<std::string, int>{"Missing Total Tax (1040A Line 24).", 248}));
}

// W-2 copies stand 34 fields apart: the employer is field 34 * n + 2959, so 2993 on copy 1 and
// 3061 on copy 3. That case gives copy 3 withheld tax of 10 but no employer, and moves the
// return's withheld tax to 4210 and its overpayment to 210 to match.
TEST(MessageFields, TheItemARuleFailedFor) {
  const struct {
    const char* what;
    int formType;
    FieldValues changes;
    std::pair<std::string, int> first;  // the first message of the run beyond the clean return's
  } cases[] = {
      {"dependant 2's relationship", 0, {{36, "JOHN<PUBLIC"}, {37, "X"}, {39, "COUSIN"}, {40, "12"}},
       {"Invalid Dependent Relationship for Dependent #2.", 39}},
      {"dependant 1's name", 0, {{31, "JANE PUBLIC"}}, {"Missing \"<\" separating First & Last Name for Dependent #1.", 31}},
      {"W-2 copy 3's employer", 0, {{34 * 3 + 2975, "10"}, {136, "4210"}, {144, "4210"}, {145, "210"}, {146, "210"}},
       {"Employer's Name is Missing on W-2 #3.", 34 * 3 + 2959}},
      {"the ZIP of the state", 0, {{18, "90210"}}, {"Incorrect Zipcode for the State of New York.", 18}},
      {"a Form 1040 line against its schedule", 0, {{4709 + 78, "500"}},
       {"All Schedule C Net Profit Fileds don't Equal Business Income on 1040 line 12.", 72}},
      {"direct deposit on Form 1040A", 1, {{268, "12345"}}, {"Missing Routing Transit Number.", 267}},
      {"Form 1040EZ's interest limit", 2, {{359, "401"}, {358, "24699"}}, {"Taxable Interest is greater than $400.", 359}},
  };
  for (const auto& c : cases) {
    FieldValues values = c.formType == 1 ? testing::CleanReturn1040A()
                         : c.formType == 2 ? testing::CleanReturn1040EZ()
                                           : testing::CleanReturn1040();
    values.insert(values.end(), c.changes.begin(), c.changes.end());
    const Said said = MessagesOf(values, c.formType);
    // An empty list has no front() to read, so it ends the test; a wrong first message lets the
    // later cases run.
    ASSERT_FALSE(said.empty()) << c.what;
    EXPECT_EQ(said.front(), c.first) << c.what;
  }
}

}  // namespace
}  // namespace vantrel

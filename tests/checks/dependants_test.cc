// The surviving-spouse, joint-name and dependant rules, on the Form 1040
// block (fields 31 to 60) and once on the Form 1040A block.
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

// Field k (1 name, 2 under two, 3 SSN, 4 relationship, 5 months) of
// dependant d on the Form 1040.
int Dep(int d, int k) { return 31 + 5 * (d - 1) + (k - 1); }

// A complete first dependant.
FieldValues Dependant1(const std::string& name, const std::string& ssn) {
  // The under-two indicator, k = 2, stays blank, so the SSN is required: passing "" for it gives
  // messages.
  return {{Dep(1, 1), name}, {Dep(1, 3), ssn}, {Dep(1, 4), "SON"}, {Dep(1, 5), "12"}};
}

Messages Run1040(const FieldValues& fields) {
  // The two SSNs are there for the rules that compare a dependant's number with the primary's and
  // the spouse's. Filing status stays blank, which keeps the surviving-spouse and joint-name rules
  // quiet unless a case sets field 27.
  CheckFixture f({{11, "123456789"}, {13, "987654321"}});
  f.Set(fields);
  return f.Messages([](CheckRun& run) { CheckSpouseAndDependants(run, k1040Persons); });
}

TEST(SpouseAndDependants, SurvivingSpouseAndJointNames) {
  // Field 27 decides which rule applies: 5 wants 87 or 88 in field 26, and a blank year fails like
  // a wrong one; 2 wants an "&" in field 8. The same single name passes under status 1.
  const RuleCase cases[] = {
      {"widow(er), spouse died 87", {{27, "5"}, {26, "87"}}, {}},
      {"widow(er), spouse died 88", {{27, "5"}, {26, "88"}}, {}},
      {"widow(er), spouse died 86", {{27, "5"}, {26, "86"}},
       {"Filing Status = 5 and Year Spouse Died Doesn't = 87 or 88."}},
      {"widow(er), no year", {{27, "5"}}, {"Filing Status = 5 and Year Spouse Died Doesn't = 87 or 88."}},
      {"joint, two names", {{27, "2"}, {8, "JOHN & MARY"}}, {}},
      {"joint, one name", {{27, "2"}, {8, "JOHN"}},
       {"Missing Spouse's Name or \"&\" which separates the two first names."}},
      {"single, one name", {{27, "1"}, {8, "JOHN"}}, {}},
  };
  for (const RuleCase& c : cases) EXPECT_EQ(Run1040(c.fields), c.messages) << c.what;
}

TEST(SpouseAndDependants, NamesAndPresence) {
  // Two separators are allowed, so four give "2 too many" and three give "1 too many". The blank
  // test needs a character before the first separator, so "<DOE" passes, and without a separator
  // neither test applies. Dependants are numbered by how many lines are used, not by which: with
  // just the second row filled the count is one, and the rules look at the empty first row. A
  // blank SSN breaks two rules unless the under-two box is marked.
  const RuleCase cases[] = {
      {"complete", Dependant1("JANE<DOE", "123121234"), {}},
      {"blank before the separator", Dependant1("JANE <DOE", "123121234"),
       {"A Space Must not Preceed the \"<\" separating First & Last Name for Dependent #1."}},
      {"no separator: nothing more for the name", Dependant1("JANE DOE", "123121234"),
       {"Missing \"<\" separating First & Last Name for Dependent #1."}},
      {"separator first: no blank before it", Dependant1("<DOE", "123121234"), {}},
      {"four separators", Dependant1("A<B<C<D<E", "123121234"),
       {"2 too many \"<\" in Dependent Name for Dependent #1."}},
      {"blank and too many", Dependant1("A <B<C<D", "123121234"),
       {"A Space Must not Preceed the \"<\" separating First & Last Name for Dependent #1.",
        "1 too many \"<\" in Dependent Name for Dependent #1."}},
      {"a line entered on the second row only is dependant #1",
       {{Dep(2, 1), "JANE<DOE"}, {Dep(2, 3), "123121234"}, {Dep(2, 4), "SON"}, {Dep(2, 5), "12"}},
       {"Missing Dependent Name for Dependent #1.",
        "Missing Dependent Under 2 Indicator or SSN for Dependent #1.",
        "Missing Dependent Relationship for Dependent #1.", "Missing Dependent Number of Months for Dependent #1.",
        "Missing \"<\" separating First & Last Name for Dependent #1.",
        "Dependent SSN Must not be blank for Dependent #1."}},
      {"under two without an SSN", {{Dep(1, 1), "BABY<DOE"}, {Dep(1, 2), "X"}, {Dep(1, 4), "SON"}, {Dep(1, 5), "06"}},
       {}},
      {"blank SSN without the indicator", Dependant1("JANE<DOE", ""),
       {"Missing Dependent Under 2 Indicator or SSN for Dependent #1.",
        "Dependent SSN Must not be blank for Dependent #1."}},
  };
  for (const RuleCase& c : cases) EXPECT_EQ(Run1040(c.fields), c.messages) << c.what;
}

TEST(SpouseAndDependants, SsnWordsAndRanges) {
  // Each number draws at most one message. The two words pass only in this exact form. Accepted
  // numbers run from 001010000 to 649999999 and from 700000000 to 728999999, and the rows sit on
  // both sides of each edge. Repeated and special numbers are caught before the ranges: 987654321
  // lies above the top, yet is reported as the spouse's, and 000000000 and 999999999 have texts of
  // their own.
  const struct {
    const char* ssn;
    const char* message;  // followed by "1."; empty: no message
  } cases[] = {
      {"AMISH", ""},
      {"SSA205(C)", ""},
      {"amish", "Missing Digits in Dependent SSN for Dependent #"},
      {"12345678", "Missing Digits in Dependent SSN for Dependent #"},
      {"000000000", "Dependent SSN Must not be 000000000 for Dependent #"},
      {"999999999", "Dependent SSN Must not be 999999999 for Dependent #"},
      {"123456789", "Dependent SSN Must not be the same as Primary SSN for Dependent #"},
      {"987654321", "Dependent SSN Must not be the same as Spouse's SSN for Dependent #"},
      {"001009999", "Invalid Dependent SSN. Number too Low for Dependent #"},
      {"001010000", ""},
      {"649999999", ""},
      {"650000000", "Invalid Dependent SSN Low for Dependent #"},
      {"699999999", "Invalid Dependent SSN Low for Dependent #"},
      {"700000000", ""},
      {"728999999", ""},
      {"729000000", "Invalid Dependent SSN. Number too High for Dependent #"},
      {"900000000", "Invalid Dependent SSN. Number too High for Dependent #"},
  };
  for (const auto& c : cases) {
    // Tests the first character, so an empty text means an empty list rather than a list holding
    // "1.". The number is 1 because the SSN always sits on the first line.
    const Messages expected = *c.message ? Messages{std::string(c.message) + "1."} : Messages{};
    EXPECT_EQ(Run1040(Dependant1("JANE<DOE", c.ssn)), expected) << c.ssn;
  }
}

TEST(SpouseAndDependants, RelationshipOfEveryLine) {
  const RuleCase cases[] = {
      {"COUSIN on an otherwise empty fifth line is also a used line",
       {{Dep(5, 4), "COUSIN"}},
       {"Missing Dependent Name for Dependent #1.", "Missing Dependent Under 2 Indicator or SSN for Dependent #1.",
        "Missing Dependent Relationship for Dependent #1.", "Missing Dependent Number of Months for Dependent #1.",
        "Missing \"<\" separating First & Last Name for Dependent #1.",
        "Dependent SSN Must not be blank for Dependent #1.",
        "Invalid Dependent Relationship for Dependent #5."}},
      {"lower case", [] {
         FieldValues v = Dependant1("JANE<DOE", "123121234");
         // Field 34 is now in the list twice, first as "SON". The case relies on the later entry
         // winning when the fixture fills the image; with "SON" left in place there would be no
         // message.
         v.push_back({Dep(1, 4), "son"});
         return v;
       }(),
       {"Invalid Dependent Relationship for Dependent #1."}},
  };
  for (const RuleCase& c : cases) EXPECT_EQ(Run1040(c.fields), c.messages) << c.what;
}

TEST(SpouseAndDependants, Form1040ABlockAndFields) {
  CheckFixture f({{178, "2"}, {164, "JOHN"}, {167, "123456789"}, {185, "JANE<DOE"}, {187, "123456789"},
                  {188, "DAUGHTER"}, {189, "12"}, {193, "FRIEND"}});
  // The order shows the passes over the dependants: presence and name for both, then the SSNs of
  // #1 and #2, then the relationships. A single pass handling one dependant at a time would put
  // the SSN message of #1 before those on the name of #2.
  EXPECT_EQ(f.Messages([](CheckRun& run) { CheckSpouseAndDependants(run, k1040APersons); }),
            (Messages{"Missing Spouse's Name or \"&\" which separates the two first names.",
                      "Missing Dependent Name for Dependent #2.",
                      "Missing Dependent Under 2 Indicator or SSN for Dependent #2.",
                      "Missing Dependent Number of Months for Dependent #2.",
                      "Missing \"<\" separating First & Last Name for Dependent #2.",
                      "Dependent SSN Must not be the same as Primary SSN for Dependent #1.",
                      "Dependent SSN Must not be blank for Dependent #2.",
                      "Invalid Dependent Relationship for Dependent #2."}));
}

}  // namespace
}  // namespace vantrel

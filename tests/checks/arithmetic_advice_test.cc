// The arithmetic advice over returns built in memory: the clean returns of
// the three forms get none; a line changed from what its form's arithmetic
// gives gets the sentence naming the lines, the value found and the value
// figured; losses, floors at zero, the copies of a schedule and the form
// type each run reads.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "checks/arithmetic_advice.h"
#include "forms/line_arithmetic.h"
#include "tests/checks/return_fixture.h"

namespace vantrel {
namespace {

using testing::CheckFixture;
using testing::FieldValues;
using Texts = std::vector<std::string>;

constexpr int k1040 = 0, k1040A = 1, k1040EZ = 2;

FieldValues Clean(int formType) {
  switch (formType) {
    case k1040A:
      return testing::CleanReturn1040A();
    case k1040EZ:
      return testing::CleanReturn1040EZ();
    default:
      return testing::CleanReturn1040();
  }
}

Texts AdviceTexts(CheckFixture& f, int formType) {
  Texts texts;
  for (const Advice& a : ArithmeticAdvice(f.Image(), formType)) texts.push_back(a.text);
  return texts;
}

TEST(ArithmeticAdvice, CleanReturnsAndBlankReturnsGetNone) {
  for (int formType : {k1040, k1040A, k1040EZ}) {
    CheckFixture clean(Clean(formType));
    EXPECT_EQ(AdviceTexts(clean, formType), Texts{}) << "clean return of form type " << formType;
    CheckFixture blank;
    EXPECT_EQ(AdviceTexts(blank, formType), Texts{}) << "blank return, form type " << formType;
  }
}

// One case: a clean return of a form type, some lines changed, and the
// advice it must get, in order.
struct AdviceCase {
  const char* what;
  int formType;
  FieldValues changes;
  Texts advice;
};

TEST(ArithmeticAdvice, ChangedLinesGetTheirSentences) {
  const AdviceCase cases[] = {
      {"1040EZ line 3 is not line 1 plus line 2", k1040EZ,
       {{358, "28500"}, {359, "620"}, {361, "28000"}, {364, "22900"}},
       {"Form 1040EZ line 3 holds 28000; line 1 plus line 2 is 28500 + 620 = 29120."}},
      {"1040EZ line 5 left blank", k1040EZ, {{364, ""}},
       {"Form 1040EZ line 5 is blank; line 3 minus line 4 is 25100 - 5100 = 20000."}},
      {"1040EZ refund when the tax is larger than the withholding", k1040EZ, {{367, "5000"}},
       {"Form 1040EZ line 8 holds 1200; line 6 minus line 7 is 4200 - 5000, below zero, so 0."}},
      {"1040EZ: the same change on the other form types' runs gives nothing", k1040, {{361, "1"}}, {}},
      {"1040 line 23 against seventeen lines, a business loss among them", k1040,
       {{72, "2500-"}, {75, "700"}},
       {"Form 1040 line 23 holds 30000; lines 7 to 22 add up to 30000 - 2500 + 700 = 28200."}},
      {"1040 line 23 moves, and line 31 that is figured from it too", k1040, {{89, "31000"}},
       {"Form 1040 line 23 holds 31000; lines 7 to 22 add up to 30000.",
        "Form 1040 line 31 holds 30000; line 23 minus line 30 is 31000 - 0 = 31000."}},
      {"1040 line 32 is the amount of line 31", k1040, {{104, "29000"}},
       {"Form 1040 line 32 holds 29000; line 31 holds 30000.",
        "Form 1040 line 35 holds 24800; line 32 minus line 34 is 29000 - 5200 = 23800."}},
      {"1040 line 64 when the payments are smaller than the tax", k1040,
       {{144, "3900"}, {145, ""}, {146, ""}},
       {"Form 1040 line 67 is blank; line 55 minus line 63 is 4000 - 3900 = 100."}},
      {"1040 exemptions of line 6e", k1040, {{62, "01"}},
       {"Form 1040 line 6e holds 3; the boxes above add up to 2 + 1 + 1 = 4."}},
      {"1040A line 11", k1040A, {{224, "800"}},
       {"Form 1040A line 11 holds 30000; lines 7, 8a, 9 and 10 add up to 30000 + 800 = 30800."}},
      {"Schedule 1 of Form 1040A, column (d) of line 1", k1040A, {{275, "300"}, {279, "200"}},
       {"Schedule 1 (Form 1040A) line 2 is blank; the amounts in column (d) of line 1 add up to "
        "300 + 200 = 500."}},
      {"Schedule A line 4, not below zero", k1040, {{4534, "100"}, {4536, "900"}, {4537, "100"}},
       {"Schedule A line 4 holds 100; line 1 minus line 3 is 100 - 900, below zero, so 0.",
        "Schedule A line 27 is blank; lines 4, 8, 13, 17, 18, 19 and 26 add up to 100."}},
      {"Schedule C copy 2 names its copy", k1040, {{4665 + 78, "1000"}},
       {"Schedule C #2 line 3 holds 1000; line 1a minus line 2 is 0 - 0 = 0.",
        "Schedule C #2 line 5 is blank; line 3 plus line 4 is 1000 + 0 = 1000."}},
      {"Schedule C Part III numbers its lines again", k1040, {{4711, "50"}, {4716, "40"}},
       {"Schedule C #1 Part III line 6 holds 40; lines 1 through 5 add up to 50.",
        "Schedule C #1 Part III line 8 is blank; line 6 minus line 7 is 40 - 0 = 40."}},
      {"Schedule D line 18 combines a short-term loss and a long-term gain", k1040,
       {{4950, "1500"}, {4952, "1500-"}, {5029, "4000"}, {5030, "4000"}, {5031, "5500"}},
       {"Schedule D line 18 holds 5500; line 8 plus line 17 is -1500 + 4000 = 2500."}},
      {"a loss in the line another is figured from", k1040, {{4667, "200-"}, {4709, "100"}},
       {"Schedule C #1 line 5 holds -200; line 3 plus line 4 is 0 + 0 = 0.",
        "Schedule C #1 line 31 holds 100; line 5 minus line 30 is -200 - 0 = -200."}},
  };
  for (const AdviceCase& c : cases) {
    CheckFixture f(Clean(c.formType));
    f.Set(c.changes);
    EXPECT_EQ(AdviceTexts(f, c.formType), c.advice) << c.what;
  }
}

// Every line of the table, on every copy of its form, is advised on when
// it alone is wrong on a clean return of its form type; the advice is about
// that line's field and says which line it is.
TEST(ArithmeticAdvice, EveryRowOfTheTableSpeaksForItsLine) {
  for (const LineArithmetic& row : LineArithmeticTable()) {
    const int copies = row.form == "Schedule C" ? 3 : row.form == "Schedule F" || row.form == "Schedule SE" ? 2 : 1;
    const int stride = row.form == "Schedule C" ? 78 : row.form == "Schedule F" ? 94 : row.form == "Schedule SE" ? 20 : 0;
    for (int copy = 1; copy <= copies; ++copy) {
      const int field = row.total.field + (copy - 1) * stride;
      CheckFixture f(Clean(row.formType));
      f.Set(field, "7");
      const std::vector<Advice> advice = ArithmeticAdvice(f.Image(), row.formType);
      ASSERT_FALSE(advice.empty()) << row.form << " line " << row.total.line << " copy " << copy;
      EXPECT_EQ(advice.front().field, field) << row.form << " line " << row.total.line;
      EXPECT_NE(advice.front().text.find(" line " + std::string(row.total.line) + " holds 7; "),
                std::string::npos)
          << advice.front().text;
    }
  }
}

}  // namespace
}  // namespace vantrel

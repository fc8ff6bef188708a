// Where a field is entered, on the build's compiled data set: the form and
// its copy, the screen of that form, and the line or caption the screen
// shows beside the field.
#include <gtest/gtest.h>

#include <string>

#include "core/field_place.h"
#include "tests/support/fixtures.h"

namespace vantrel {
namespace {

class FieldPlaceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    table_.Open(testing::RealDataDir() / "FORM.DAT");
    screens_.Open(testing::RealDataDir() / "SCREENS.DAT", 132);
  }
  FieldPlace Place(int n) const { return PlaceOfField(table_, screens_, n); }
  FieldParamFile table_;
  ScreenLibrary screens_;
};

TEST_F(FieldPlaceTest, FormScreenAndLineOfFields) {
  const struct {
    int field;
    const char* text;
  } cases[] = {
      {134, "Form 1040, screen 7, line 55"},
      {11, "Form 1040, screen 1: Your social security no."},
      {77, "Form 1040, screen 3, line 16b"},
      {113, "Form 1040, screen 5, line 34"},  // the row under line 34 goes on with it
      {33, "Form 1040, screen 2, line 6c"},   // a dependant's SSN
      {159, "Form 1040, screen 8: Routing transit number"},
      {267, "Form 1040A, screen 11: Routing transit number"},  // the shared last screen
      {312, "Schedule 1 (Form 1040A), screen 9, line 1"},
      {361, "Form 1040EZ, screen 1, line 3"},
      {4709, "Schedule C #1, screen 3, line 31"},
      {4709 + 2 * 78, "Schedule C #3, screen 3, line 31"},
      {5357 + 94, "Schedule F #2, screen 3, line 36"},
      {34 * 20 + 2975, "Form W-2 #20, screen 1, line 9"},
      {2162, "Form 6198 #1, screen 1: Name(s) shown on your return"},
  };
  for (const auto& c : cases) EXPECT_EQ(PlaceText(Place(c.field)), c.text) << "field " << c.field;
}

TEST_F(FieldPlaceTest, AFieldOnAScreenKnowsItsCellCopyAndRecord) {
  const FieldPlace p = Place(4787);  // Schedule C copy 2, line 31
  EXPECT_EQ(p.cell, 28);
  EXPECT_EQ(p.copies, 3);
  EXPECT_EQ(p.copy, 2);
  EXPECT_EQ(p.screen, 3);
  EXPECT_EQ(p.screenCount, 4);
  EXPECT_EQ(p.record, 112);
  EXPECT_EQ(p.label, "Net profit or (loss): subtract line 30 from line 5");
  EXPECT_EQ(FormAndCopy(p), "Schedule C #2");
}

TEST_F(FieldPlaceTest, FieldsOnNoScreen) {
  for (int n : {0, -3, 1, 7, 2974, 2991, 99999}) {
    const FieldPlace p = Place(n);
    EXPECT_EQ(p.cell, 0) << n;
    EXPECT_EQ(PlaceText(p), "") << n;
  }
}

}  // namespace
}  // namespace vantrel

// F2 in the data-entry loop on the fake platform: the field is stored
// before the review, which gets the grid cell of the form being entered;
// back without a choice the same field is edited again; a chosen field is
// edited on its own screen of its own form, a W-2 copy's with its texts;
// without a review F2 only stores the field.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/field_params.h"
#include "core/program.h"
#include "core/return_file.h"
#include "entry/data_entry.h"
#include "entry/form_select.h"
#include "forms/form_table.h"
#include "tests/support/fixtures.h"

namespace vantrel {
namespace {

using testing::TestProgram;

class ReviewInEntry : public ::testing::Test {
 protected:
  void SetUp() override {
    t.UseRealData();
    ASSERT_TRUE(CreateReturn(t.p(), "12345678.9RT"));
  }
  void TearDown() override { CloseReturn(t.p()); }
  static const FormCell& Cell(int cell) { return FormTable()[static_cast<std::size_t>(cell - 1)]; }
  // OBTAIN from screen 1 of copy `copy` of the grid cell's form.
  void Enter(int cell, int copy = 1) {
    SAY(t.p(), Cell(cell), copy, 1);
    OBTAIN(t.p(), Cell(cell), copy);
  }
  std::string Stored(int n) { return StripTrailing(ReadField(t.p(), n)); }
  // The review answers `target`, noting the cell it was given and what the
  // field of the moment held.
  void ReviewAnswers(int target, int watched) {
    t.p().reviewReturn = [this, target, watched](Program&, int cell) {
      cells.push_back(cell);
      seen.push_back(Stored(watched));
      return target;
    };
  }
  TestProgram t;
  std::vector<int> cells;
  std::vector<std::string> seen;
};

TEST_F(ReviewInEntry, BackWithoutAChoiceEditsTheSameFieldAgain) {
  ReviewAnswers(0, 8);
  t.keys().Type("JO").Ext(scan::kF2).Type("HN").Enter().Escape();
  Enter(1);
  EXPECT_TRUE(t.keys().Done());
  EXPECT_EQ(cells, std::vector<int>{1});
  EXPECT_EQ(seen, std::vector<std::string>{"JO"});  // stored before the review
  EXPECT_EQ(Stored(8), "JOHN");
  EXPECT_EQ(Stored(9), "");
}

TEST_F(ReviewInEntry, AChosenFieldIsEditedOnItsScreen) {
  ReviewAnswers(134, 8);
  std::string title;
  t.keys().Type("J").Ext(scan::kF2).Then([&] { title = t.Row(1); }).Type("4000").Enter().Escape();
  Enter(1);
  EXPECT_TRUE(t.keys().Done());
  EXPECT_NE(title.find("Screen 7 of 8"), std::string::npos) << title;
  EXPECT_EQ(Stored(8), "J");
  EXPECT_EQ(Stored(134), "4000");
}

TEST_F(ReviewInEntry, AFieldOfAnotherFormOrAW2CopyChangesTheScreens) {
  const int employer3 = 34 * 3 + 2959;  // W-2 copy 3, employer's name
  ReviewAnswers(employer3, 4709 + 78);
  std::string locality;
  t.keys()
      .Ext(scan::kF2)
      .Then([&] { locality = t.Row(22); })
      .Type("ACME")
      .Ext(scan::kPageDown)  // a statement's one screen: Page Down stays on it
      .Type("X")
      .Escape();
  Enter(28, 2);  // Schedule C copy 2
  EXPECT_TRUE(t.keys().Done());
  EXPECT_EQ(cells, std::vector<int>{28});
  EXPECT_NE(locality.find("Name of Locality....["), std::string::npos) << locality;
  EXPECT_EQ(Stored(employer3), "ACMEX");
}

// Gone from a W-2 copy to another form and back to the W-2 grid, the copy's
// label is that of the copy's own fields.
TEST_F(ReviewInEntry, TheW2LabelAfterGoingToAnotherForm) {
  ASSERT_TRUE(WriteField(t.p(), 8, "JOHN"));  // Form 1040, screen 1 holds data
  ReviewAnswers(134, 8);
  std::string label;
  t.keys()
      .Enter()  // W-2 #1
      .Ext(scan::kF2)
      .Type("4000")
      .Escape()
      .Then([&] { label = t.Row(6, 1, 16); })
      .Escape();
  W2Select(t.p(), Cell(23));
  EXPECT_TRUE(t.keys().Done());
  EXPECT_EQ(cells, std::vector<int>{23});
  EXPECT_EQ(label, W2LabelText(1, false));
  EXPECT_EQ(Stored(134), "4000");
}

// The screen of Form 8283 without fields: F2 reviews from there too; back
// without a choice it waits on, a choice goes to the field.
TEST_F(ReviewInEntry, FromAScreenWithoutFields) {
  int answers = 0;
  t.p().reviewReturn = [&](Program&, int cell) {
    cells.push_back(cell);
    return ++answers == 1 ? 0 : 134;
  };
  // Form 8283: Page Up from screen 1 shows screen 8, which has no fields.
  t.keys().Ext(scan::kPageUp).Ext(scan::kF2).Type("x").Ext(scan::kF2).Type("55").Enter().Escape();
  Enter(19);
  EXPECT_TRUE(t.keys().Done());
  EXPECT_EQ(cells, (std::vector<int>{19, 19}));
  EXPECT_EQ(Stored(134), "55");
}

TEST_F(ReviewInEntry, WithoutAReviewF2OnlyStoresTheField) {
  std::string stored;
  t.keys().Type("AB").Ext(scan::kF2).Then([&] { stored = Stored(8); }).Type("C").Enter().Escape();
  Enter(1);
  EXPECT_TRUE(t.keys().Done());
  EXPECT_EQ(stored, "AB");
  EXPECT_EQ(Stored(8), "ABC");
}

}  // namespace
}  // namespace vantrel

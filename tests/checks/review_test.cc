// The review of data entry's F2: the run over the open return that writes
// nothing, each message and piece of advice placed on its screen; the form
// type it takes without asking; and the window's decisions and rows.
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "checks/review.h"
#include "checks/review_window.h"
#include "core/field_place.h"
#include "core/program.h"
#include "core/return_file.h"
#include "tests/checks/return_fixture.h"
#include "tests/support/fixtures.h"

namespace vantrel {
namespace {

using testing::CheckFixture;
using testing::TestProgram;

// Each test gets its own program over the real data with a newly created return open. Run reviews
// that open return through the program's channel, so fields written with WriteField beforehand are
// what it sees.
class ReviewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    t.UseRealData();
    // A fatal failure here makes the test framework skip the test body, but TearDown still runs.
    ASSERT_TRUE(CreateReturn(t.p(), "12345678.9RT"));
  }
  void TearDown() override { CloseReturn(t.p()); }
  Review Run(int formType) { return ReviewReturn(t.p().fieldParams, t.p().channel, formType); }
  std::string Where(int field) { return PlaceText(PlaceOfField(t.p().fieldParams, t.p().screens, field)); }
  TestProgram t;
};

TEST_F(ReviewTest, BlankForm1040ListsItsTenMessagesWithTheirPlaces) {
  const Review r = Run(0);
  ASSERT_EQ(r.errors.size(), 10u);
  EXPECT_EQ(r.errors.front().text, "Missing First or Last Name. ");
  EXPECT_EQ(r.errors.front().field, 8);
  EXPECT_EQ(r.errors.back().text, "Missing Total Tax (1040 Line 55).");
  EXPECT_EQ(r.errors.back().field, 134);
  EXPECT_TRUE(r.advice.empty());

  // In the window each stands with its place, asked for when in view.
  std::vector<int> asked;
  // The callback notes every field the window asks a place for, which lets the test see when the
  // lookups happen as well as what they return.
  ReviewWindow w(r, [&](int field) {
    asked.push_back(field);
    return Where(field);
  });
  // Row 0 is the summary and row 1 is blank, so the first item's message is row 2 and its place
  // row 3.
  const TextWindow shown = w.Layout();
  EXPECT_EQ(shown.rows[0].text, "Form 1040: 10 errors.");
  EXPECT_EQ(shown.rows[2].text, "Missing First or Last Name.");  // the stored blank is not drawn
  EXPECT_EQ(shown.rows[3].text, "    Form 1040, screen 1: Your first name and initial (joint return: JOHN A & MARY B)");
  EXPECT_EQ(asked, (std::vector<int>{8, 11, 14, 16, 17, 20, 27, 145, 89}));  // 18 rows: nine items
  // Nine steps down take the choice from item 0 to item 9, the tenth, which scrolls into view and
  // has its place asked for only then.
  for (int i = 0; i < 9; ++i) w.OnKey(Key::Extended(scan::kDown));
  const TextWindow last = w.Layout();
  EXPECT_EQ(last.rows[last.rows.size() - 2].text, "Missing Total Tax (1040 Line 55).");
  EXPECT_EQ(last.rows.back().text, "    Form 1040, screen 7, line 55");
  EXPECT_EQ(asked.back(), 134);
  EXPECT_EQ(asked.size(), 10u);  // each item placed once
}

TEST_F(ReviewTest, WritesNothingAndAddsTheAdvice) {
  for (const auto& [n, text] : std::vector<std::pair<int, std::string>>{
           {351, "   1 MAIN ST"}, {358, "28500"}, {359, "320"}, {361, "28000"}})
    WriteField(t.p(), n, text);
  // Read after the fields are written, so a difference found below can come only from the review.
  // The street's leading blanks would show up any tidying written back to the file.
  const std::string before = t.folder.Read("12345678.9RT");
  const Review r = Run(2);
  EXPECT_EQ(t.folder.Read("12345678.9RT"), before);  // the street keeps its blanks
  EXPECT_FALSE(std::filesystem::exists(t.folder.path() / "12345678.9ER"));
  // Fatal, because the lines below index both pieces of advice.
  ASSERT_EQ(r.advice.size(), 2u);
  EXPECT_EQ(r.advice[0].text, "Form 1040EZ line 3 holds 28000; line 1 plus line 2 is 28500 + 320 = 28820.");
  EXPECT_EQ(r.advice[0].field, 361);
  EXPECT_EQ(Where(361), "Form 1040EZ, screen 1, line 3");
  EXPECT_EQ(r.advice[1].field, 364);
  // The messages are those of the menu's run: the street's blanks are no error.
  for (const ReviewItem& e : r.errors) EXPECT_NE(e.text, "Missing Street Address.");
}

// A single main form with data decides the type, whatever cell is being entered. With no main form
// filled, the cell decides if it is a main form itself (cell 1 gives 0, cell 3 gives 2). Two
// filled main forms, or a schedule or W-2 cell with no main form filled, give -1.
TEST(ReviewFormType, TheMainFormWithDataOrTheOneBeingEntered) {
  const struct {
    const char* what;
    testing::FieldValues fields;
    int cell;
    int type;
  } cases[] = {
      {"blank, on Form 1040", {}, 1, 0},
      {"blank, on Form 1040EZ", {}, 3, 2},
      {"blank, on Schedule A", {}, 26, -1},
      {"Form 1040A data, on Schedule B", {{225, "100"}}, 27, 1},
      {"Form 1040A data on its last screen only, on Form 1040", {{258, "CLERK"}}, 1, 1},
      {"Form 1040EZ data, on Form 1040", {{350, "123456789"}}, 1, 2},
      {"Form 1040 and 1040EZ data", {{11, "123456789"}, {350, "123456789"}}, 1, -1},
      {"only a W-2", {{2993, "ACME"}}, 23, -1},
  };
  for (const auto& c : cases) {
    CheckFixture f(c.fields);
    EXPECT_EQ(ReviewFormType(f.Image(), c.cell), c.type) << c.what;
  }
}

// Builds a review with numbered texts, errors on fields 101 up and advice on fields 201 up, so a
// field number tells which list an item came from. The form type keeps its default, which the
// window shows as Form 1040; tests of other forms set it themselves.
Review Items(int errors, int advice) {
  Review r;
  for (int i = 1; i <= errors; ++i) r.errors.push_back({"Error " + std::to_string(i) + ".", 100 + i});
  for (int i = 1; i <= advice; ++i) r.advice.push_back({"Advice " + std::to_string(i) + ".", 200 + i});
  return r;
}

// Errors are about fields 101.., on screen 1; advice about 201.., screen 2.
ReviewWindow Window(Review r) {
  // Field 0 yields an empty place, which the window draws as standing on no data-entry screen. The
  // callback captures nothing, so the returned window can outlive this call.
  return ReviewWindow(std::move(r), [](int field) {
    return field == 0 ? std::string() : field > 200 ? "Form 1040, screen 2" : "Form 1040, screen 1";
  });
}

const Key kUp = Key::Extended(scan::kUp), kDown = Key::Extended(scan::kDown);
const Key kPageUp = Key::Extended(scan::kPageUp), kPageDown = Key::Extended(scan::kPageDown);
const Key kEnter = Key::Char(keys::kEnter), kEscape = Key::Char(keys::kEscape);

// Errors and advice share one index: with three errors and two pieces of advice, 0 to 2 are errors
// and 3 to 4 advice. Three steps down therefore choose the first advice, field 201.
TEST(ReviewWindowKeys, MoveChooseAndLeave) {
  using Act = ReviewWindow::Act;
  ReviewWindow w = Window(Items(3, 2));
  EXPECT_EQ(w.Selected(), 0);
  EXPECT_EQ(w.OnKey(kUp).act, Act::kStay);
  EXPECT_EQ(w.Selected(), 0);  // the first stays first
  w.OnKey(kDown);
  w.OnKey(kDown);
  w.OnKey(kDown);
  EXPECT_EQ(w.Selected(), 3);  // past the errors into the advice
  const ReviewWindow::Decision go = w.OnKey(kEnter);
  EXPECT_EQ(go.act, Act::kGoTo);
  EXPECT_EQ(go.field, 201);
  for (int i = 0; i < 5; ++i) w.OnKey(kDown);
  EXPECT_EQ(w.Selected(), 4);  // the last stays last
  EXPECT_EQ(w.OnKey(Key::Char('x')).act, Act::kStay);
  EXPECT_EQ(w.OnKey(kEscape).act, Act::kBack);

  ReviewWindow passes = Window(Items(0, 0));
  // With no items there is no choice, shown as -1, and Enter has no field to go to, so it leaves
  // the window as Escape does.
  EXPECT_EQ(passes.Selected(), -1);
  EXPECT_EQ(passes.OnKey(kDown).act, Act::kStay);
  EXPECT_EQ(passes.OnKey(kEnter).act, Act::kBack);
}

TEST(ReviewWindowKeys, PagesKeepTheChosenItemInView) {
  // 30 errors of two lines each: 60 lines, 18 shown at a time.
  ReviewWindow w = Window(Items(30, 0));
  ASSERT_EQ(w.LineCount(), 60);
  w.OnKey(kPageDown);
  EXPECT_EQ(w.FirstShownLine(), 18);
  EXPECT_EQ(w.Selected(), 9);
  w.OnKey(kPageDown);
  w.OnKey(kPageDown);
  EXPECT_EQ(w.FirstShownLine(), 60 - 18);
  EXPECT_EQ(w.Selected(), 21);
  // Twenty steps from item 21 would reach 41 and stop at 29. Its lines, 58 and 59, are already in
  // view, so the window does not scroll.
  for (int i = 0; i < 20; ++i) w.OnKey(kDown);
  EXPECT_EQ(w.Selected(), 29);
  EXPECT_EQ(w.FirstShownLine(), 42);
  w.OnKey(kPageUp);
  EXPECT_EQ(w.FirstShownLine(), 24);
  EXPECT_EQ(w.Selected(), 12);
  for (int i = 0; i < 13; ++i) w.OnKey(kUp);
  EXPECT_EQ(w.Selected(), 0);
  EXPECT_EQ(w.FirstShownLine(), 0);
}

TEST(ReviewWindowLayout, CountHeadingPlacesAndTheChosenItem) {
  ReviewWindow w = Window(Items(1, 1));
  // One step goes from the error straight to the advice: the blank row and the heading between
  // them cannot be chosen.
  w.OnKey(kDown);
  const TextWindow t = w.Layout();
  EXPECT_EQ(t.top, 2);
  EXPECT_EQ(t.height, 22);
  EXPECT_EQ(t.width, 80);
  std::vector<std::string> rows;
  for (const WindowRow& r : t.rows) rows.push_back(r.text);
  EXPECT_EQ(rows, (std::vector<std::string>{"Form 1040: 1 error. Arithmetic advice follows.", "", "Error 1.",
                                           "    Form 1040, screen 1", "", std::string(ReviewWindow::kAdviceHeading),
                                           "Advice 1.", "    Form 1040, screen 2"}));
  EXPECT_EQ(t.rows[2].colour.bg, colours::kPlain.bg);
  // The choice colours both of the item's rows, its message and its place.
  EXPECT_EQ(t.rows[6].colour.bg, colours::kSelected.bg);
  EXPECT_EQ(t.rows[7].colour.bg, colours::kSelected.bg);

  Review passes = Items(0, 0);
  passes.formType = 2;
  EXPECT_EQ(Window(passes).Layout().rows.front().text, "Form 1040EZ: the return passes the checks.");
  Review many = Items(12, 0);
  many.formType = 1;
  EXPECT_EQ(Window(many).Summary(), "Form 1040A: 12 errors.");
}

TEST(ReviewWindowLayout, ALongMessageIsWrappedUnderItsFirstLine) {
  Review r;
  // The text is 60 + 1 + 30 = 91 characters, too long for a window 80 wide. It breaks at the
  // blank, which is dropped, so this item takes three rows instead of two.
  r.errors.push_back({std::string(60, 'A') + " " + std::string(30, 'B'), 5});
  r.errors.push_back({"About no field.", 0});
  const TextWindow t = Window(r).Layout();
  ASSERT_GE(t.rows.size(), 5u);
  EXPECT_EQ(t.rows[2].text, std::string(60, 'A'));
  EXPECT_EQ(t.rows[3].text, std::string(30, 'B'));
  EXPECT_EQ(t.rows[4].text, "    Form 1040, screen 1");
  EXPECT_EQ(t.rows[6].text, "    (on no data-entry screen)");
}

}  // namespace
}  // namespace vantrel

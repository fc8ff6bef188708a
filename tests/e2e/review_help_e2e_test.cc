// F2 (review the return) and F1 (help on the field) in data entry, end to
// end in a real terminal (tmux, 80 x 25): the ten messages of a blank Form
// 1040 with their places, Enter on one taking the user to its field on
// another screen, Escape back to the field where F2 was pressed with its
// text, a clean return that passes, the form-type question of a return with
// two main forms, and the help on the primary SSN.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "core/field_params.h"
#include "core/return_fields.h"
#include "platform/read_file.h"
#include "tests/e2e/tmux_session.h"
#include "tests/support/fixtures.h"

namespace vantrel {
namespace {

namespace fs = std::filesystem;
using testing::TempFolder;
using testing::TmuxSession;

class ReviewHelpE2e : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::CopyDataSet(folder.path());
    table.Open(folder.path() / "FORM.DAT");
  }
  void WriteReturn(const std::vector<std::pair<int, std::string>>& fields) {
    ReturnImage image(table);
    for (const auto& [n, text] : fields) image.Write(n, text);
    std::string reason;
    ASSERT_TRUE(image.SaveFile(folder.path() / "12345678.9RT", &reason)) << reason;
  }
  std::string Stored(int n) {
    const FieldParam& f = table.Read(n);
    std::string v = ReadWholeFile(folder.path() / "12345678.9RT").value_or("").substr(f.position - 1, f.length);
    v.erase(v.find_last_not_of(' ') + 1);
    return v;
  }
  // VNT10 on the first screen of the grid cell's form (1 Form 1040, 3 Form
  // 1040EZ) of the return, its first field in edit.
  std::unique_ptr<TmuxSession> OpenForm(int cell) {
    auto s = std::make_unique<TmuxSession>(folder.path(), VANTREL_VNT10_PATH);
    EXPECT_TRUE(s->ToMainMenu());
    if (fs::exists(folder.path() / "12345678.9RT")) {
      s->Type("2");
      EXPECT_TRUE(s->WaitForRow(5, "12345678.9RT"));
      s->Keys("Enter");
    } else {
      s->Type("1");
      EXPECT_TRUE(s->WaitForRow(14, "New Primary SSN:"));
      s->Type("123456789");
      s->Keys("Enter");
    }
    EXPECT_TRUE(s->WaitFor("Current Editing: 12345678.9RT"));
    for (int c = 1; c < cell; ++c) s->Keys("Right");
    s->Keys("Enter");
    EXPECT_TRUE(s->WaitFor("Screen 1 of"));
    EXPECT_TRUE(s->WaitFor("INSERT OFF"));
    return s;
  }
  void Quit(TmuxSession& s) {
    s.Keys("Escape");
    ASSERT_TRUE(s.WaitFor("Current Editing: 12345678.9RT"));
    s.Keys("Escape");
    ASSERT_TRUE(s.WaitFor("Your Choices Are:"));
    s.Type("6");
    ASSERT_TRUE(s.WaitExit());
  }
  static bool Shows(const TmuxSession& s, const std::string& text) {
    for (const std::string& row : s.Screen())
      if (row.find(text) != std::string::npos) return true;
    return false;
  }
  TempFolder folder;
  FieldParamFile table;
};

TEST_F(ReviewHelpE2e, BlankForm1040ListsItsTenMessagesAndEnterGoesToLine55) {
  auto s = OpenForm(1);
  s->Keys("F2");
  ASSERT_TRUE(s->WaitFor("Form 1040: 10 errors."));
  const std::vector<std::pair<std::string, std::string>> listed = {
      {"Missing First or Last Name.", "Form 1040, screen 1: Your first name and initial"},
      {"Missing or Incomplete Primary SSN.", "Form 1040, screen 1: Your social security no."},
      {"Missing Street Address.", "Form 1040, screen 1: Home address"},
      {"Missing City.", "Form 1040, screen 1: City, town or post office"},
      {"Missing State.", "Form 1040, screen 1: State"},
      {"Either Both or Neither Primary PECF Boxes are \"X\".", "Form 1040, screen 1: Do you want $1"},
      {"Missing Filing Status.", "Form 1040, screen 1: Filing status"},
      {"Missing Overpaid Amount (Line 64).", "Form 1040, screen 7, line 64"},
      {"Missing Total Income (Line 23).", "Form 1040, screen 4, line 23"},
  };
  // Each message on its row, its place on the row under it.
  for (std::size_t i = 0; i < listed.size(); ++i) {
    const int row = 5 + 2 * static_cast<int>(i);
    EXPECT_NE(s->Row(row).find(listed[i].first), std::string::npos) << s->Row(row);
    EXPECT_NE(s->Row(row + 1).find(listed[i].second), std::string::npos) << s->Row(row + 1);
  }
  // The tenth comes into view with the selection.
  for (int i = 0; i < 9; ++i) s->Keys("Down");
  ASSERT_TRUE(s->WaitForRow(21, "Missing Total Tax (1040 Line 55)."));
  ASSERT_TRUE(s->WaitForRow(22, "Form 1040, screen 7, line 55"));

  s->Keys("Enter");
  ASSERT_TRUE(s->WaitFor("Screen 7 of 8"));
  const FieldParam& line55 = table.Read(134);
  ASSERT_TRUE(s->WaitForEditing(line55.row, line55.col, line55.col + line55.length - 1))
      << s->EditedCell().row << "," << s->EditedCell().col;
  s->Type("4000");
  s->Keys("Enter");
  ASSERT_TRUE(s->WaitForEditing(table.Read(135).row, 1, 80));
  Quit(*s);
  EXPECT_EQ(Stored(134), "4000");
}

TEST_F(ReviewHelpE2e, EscapeGoesBackToTheFieldWithItsText) {
  auto s = OpenForm(1);
  const FieldParam& first = table.Read(8);
  s->Type("jo");  // still in the first-name field
  ASSERT_TRUE(s->WaitForTextAt(first.row, first.col, "JO"));
  s->Keys("F2");
  ASSERT_TRUE(s->WaitFor("Form 1040: 9 errors."));  // the name is stored first
  s->Keys("Escape");
  ASSERT_TRUE(s->WaitForEditing(first.row, first.col, first.col + first.length - 1));
  EXPECT_NE(s->Row(first.row).find("[JO"), std::string::npos) << s->Row(first.row);
  EXPECT_FALSE(Shows(*s, "Check Return"));
  EXPECT_NE(s->Row(2).find("\u2500\u2500\u2500"), std::string::npos);  // the screen under the window is back
  s->Type("hn");
  s->Keys("Enter");
  ASSERT_TRUE(s->WaitForEditing(5, 1, 80));
  Quit(*s);
  EXPECT_EQ(Stored(8), "JOHN");
}

TEST_F(ReviewHelpE2e, ACleanReturnPasses) {
  WriteReturn({{347, "JOHN"}, {348, "PUBLIC"}, {350, "123456789"}, {351, "12 MAIN STREET"},
               {352, "ALBANY"}, {353, "NY"}, {354, "12208"}, {356, "X"}, {358, "25000"}, {359, "100"},
               {361, "25100"}, {363, "5100"}, {364, "20000"}});
  auto s = OpenForm(3);
  s->Keys("F2");
  ASSERT_TRUE(s->WaitFor("Form 1040EZ: the return passes the checks."));
  EXPECT_TRUE(Shows(*s, "Enter or Escape: back to the field"));
  s->Keys("Enter");
  ASSERT_TRUE(s->WaitForEditing(3, 31, 46));
  Quit(*s);
}

TEST_F(ReviewHelpE2e, TwoMainFormsAskWhichAndTheAdviceFollowsTheErrors) {
  WriteReturn({{8, "JOHN"}, {358, "28500"}, {359, "320"}, {361, "28000"}});
  auto s = OpenForm(1);
  s->Keys("F2");
  ASSERT_TRUE(s->WaitFor("Check Return Using:"));
  ASSERT_TRUE(s->WaitFor("(0)1040,  (1)1040A,  (2)1040EZ"));
  s->Type("2");
  ASSERT_TRUE(s->WaitFor("Form 1040EZ: 6 errors. Arithmetic advice follows."));
  ASSERT_TRUE(s->WaitFor("Arithmetic advice (not errors: they do not stop a build)"));
  ASSERT_TRUE(s->WaitFor("Form 1040EZ line 3 holds 28000; line 1 plus line 2 is 28500 + 320 = 28820."));
  // The advice leads to its line on the other form.
  for (int i = 0; i < 6; ++i) s->Keys("Down");
  s->Keys("Enter");
  ASSERT_TRUE(s->WaitFor("Form 1040EZ (1989)"));
  const FieldParam& line3 = table.Read(361);
  ASSERT_TRUE(s->WaitForEditing(line3.row, line3.col, line3.col + line3.length - 1));
  Quit(*s);
  EXPECT_FALSE(fs::exists(folder.path() / "12345678.9ER"));
}

TEST_F(ReviewHelpE2e, F1OnThePrimarySsnNamesWhatItTakesAndAnyKeyCloses) {
  auto s = OpenForm(1);
  s->Keys("Enter");
  s->Keys("Enter");
  s->Keys("Enter");  // the primary SSN, row 5
  ASSERT_TRUE(s->WaitForEditing(5, 70, 78));
  s->Type("123");
  s->Keys("Left");
  s->Keys("F1");
  ASSERT_TRUE(s->WaitFor("Your social security no."));
  EXPECT_TRUE(Shows(*s, "Form 1040, screen 1 of 8"));
  EXPECT_TRUE(Shows(*s, "Takes digits only, up to 9 characters."));
  EXPECT_TRUE(Shows(*s, "Sent in the transmission file as item [040] when it is filled in."));
  EXPECT_TRUE(Shows(*s, "Form 1040. The full return"));
  s->Type("q");  // any key closes it, and is not typed into the field
  ASSERT_TRUE(s->WaitForTextAt(5, 70, "123"));
  EXPECT_FALSE(Shows(*s, "Any key returns to the field"));
  // The cursor stayed on the third digit: typing replaces it.
  s->Type("45");
  ASSERT_TRUE(s->WaitForTextAt(5, 70, "1245"));
  s->Keys("Escape");
  ASSERT_TRUE(s->WaitFor("Current Editing: 12345678.9RT"));
  s->Keys("Escape");
  ASSERT_TRUE(s->WaitFor("Your Choices Are:"));
  s->Type("6");
  ASSERT_TRUE(s->WaitExit());
  EXPECT_EQ(Stored(11), "1245");
}

}  // namespace
}  // namespace vantrel

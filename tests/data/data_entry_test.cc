// Data entry of a whole return with the real data set: the form grid, the
// copy prompts, the statement grid, the data-entry loop and the stored form
// of typed values, on the fake screen and keyboard.
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>

#include "core/field_params.h"
#include "core/return_file.h"
#include "entry/form_select.h"
#include "entry/next_field_hint.h"
#include "forms/form_table.h"
#include "tests/support/fixtures.h"
#include "tests/support/keyscript.h"

namespace vantrel {
namespace {

using testing::AddKeys;
using testing::TestProgram;

class EntryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    t.UseRealData();
    LoadFormList(t.p());
    ASSERT_TRUE(CreateReturn(t.p(), "12345678.9RT"));
  }
  // Keys that move the grid highlight from cell 1 to cell c.
  static std::string To(int c) {
    std::string k;
    for (int i = 0; i < (c - 1) / 5; ++i) k += "<Down>";
    for (int i = 0; i < (c - 1) % 5; ++i) k += "<Right>";
    return k;
  }
  void Keys(const std::string& script) { AddKeys(t.keys(), t.screen(), script, &messages); }
  void Look(std::function<void()> f) { t.keys().Then(std::move(f)); }
  // Runs the form grid; the script must end with the Escape that leaves it.
  void RunGrid() {
    FormSelect(t.p());
    EXPECT_TRUE(t.keys().Done()) << "keys left over";
  }
  std::string Field(int n) { return ReadField(t.p(), n); }
  const FieldParam& Param(int n) { return ReadFieldParam(t.p(), n); }
  std::string OnScreen(int n) { return t.Row(Param(n).row, Param(n).col, Param(n).col + Param(n).length - 1); }
  std::string Padded(const std::string& v, int n) {
    std::string s = v;
    s.resize(static_cast<std::size_t>(Param(n).length), ' ');
    return s;
  }
  bool Highlighted(int row, int col) { return t.screen().At(row, col).bg == 3; }
  // Field n is the one being edited: its first cell in the edit colours, or
  // the blinking cursor of an empty field.
  bool Editing(int n) {
    const Cell& c = t.screen().At(Param(n).row, Param(n).col);
    return (c.fg == 15 && c.bg == 3) || (c.fg == 30 && c.bg == 0);
  }
  // The screen shown is library record r (its first line, which holds no field).
  bool Shows(int r) { return t.screen().RowText(1) == t.p().screens.Read(r).substr(0, 80); }

  TestProgram t;
  std::vector<std::string> messages;
};

TEST_F(EntryTest, FormGridShowsTheFormsAndTitlesAndWraps) {
  Look([&] {
    EXPECT_EQ(t.Row(6, 1, 16), "Form 1040       ");
    EXPECT_TRUE(Highlighted(6, 1));
    EXPECT_EQ(t.Row(12, 33, 48), "Schedule SE     ");
    EXPECT_EQ(t.Row(12, 49, 64), "NOT USED        ");
    EXPECT_EQ(t.Row(21, 22, 50), "Current Editing: 12345678.9RT");
    EXPECT_EQ(t.screen().At(21, 22).fg, 10);
    EXPECT_EQ(t.Row(23, 1, 45), "U.S. Individual Income Tax Return (Full Form)");
  });
  // Down from cell 33 of the 35-cell grid goes to cell 3.
  Keys(To(33));
  Look([&] { EXPECT_EQ(t.Row(23, 1, 35), "Social Security Self-Employment Tax"); });
  Keys("<Down>");
  Look([&] {
    EXPECT_TRUE(Highlighted(6, 33));
    EXPECT_FALSE(Highlighted(12, 33));
    EXPECT_EQ(t.Row(23), "U.S. Individual Income Tax Return (Shortest Form)" + std::string(31, ' '));
  });
  // Up from the first row goes to the same column of the last.
  Keys("<Up>");
  Look([&] {
    EXPECT_TRUE(Highlighted(12, 33));
    EXPECT_FALSE(Highlighted(6, 33));
  });
  // Left from cell 6 goes to cell 10; Right from 10 back to 6.
  Keys("<Down><Down><Left><Left><Left>");  // 33 -> 3 -> 8 -> 7 -> 6 -> 10
  Look([&] {
    EXPECT_TRUE(Highlighted(7, 65));
    EXPECT_FALSE(Highlighted(7, 1));
  });
  Keys("<Right>");
  Look([&] {
    EXPECT_TRUE(Highlighted(7, 1));
    EXPECT_FALSE(Highlighted(7, 65));
  });
  Keys("<Esc>");
  RunGrid();
}

TEST_F(EntryTest, CellTwentyTwoBeepsAndPaddingCellsDoNothing) {
  Keys(To(22) + "<Enter>");
  Look([&] { EXPECT_EQ(t.fake.speaker.beeps, 1); });
  Keys("<Down><Down><Right><Right><Enter>");  // cell 34
  Look([&] {
    EXPECT_TRUE(Highlighted(12, 49));
    EXPECT_EQ(t.Row(23, 1, 8), "NOT USED");
    EXPECT_EQ(t.fake.speaker.beeps, 1);
  });
  Keys("<Esc>");
  RunGrid();
}

TEST_F(EntryTest, FieldsAreStoredInTheirStoredForm) {
  // Form 1040: line 12 (field 72, a 12-character amount) takes a loss.
  Keys("<Enter>");  // Form 1040, screen 1, field 8
  Keys("john  <Enter>");
  Look([&] {
    EXPECT_EQ(Field(8), Padded("JOHN", 8));
    EXPECT_EQ(Field(9), Padded("", 9));  // the next field untouched
  });
  Keys("<PgDn><PgDn>");  // screen 3 (fields 66-81)
  for (int f = 66; f < 72; ++f) Keys("<Down>");
  Keys("-250<Enter>");
  Look([&] {
    EXPECT_EQ(Field(72), "250-        ");
    EXPECT_EQ(StripTrailing(OnScreen(72)), "250-");
    EXPECT_EQ(Field(73), Padded("", 73));
  });
  // Clearing a field stores blanks.
  Keys("<Up><BS><BS><BS><BS><Enter>");
  Look([&] { EXPECT_EQ(Field(72), std::string(12, ' ')); });
  Keys("<Esc><Esc>");
  RunGrid();
}

TEST_F(EntryTest, FieldMovesWrapInsideAScreenAndPagesAroundTheForm) {
  Keys("<Enter>");  // Form 1040 screen 1: fields 8-27
  // Up on the first field goes to the last one (27, the filing status): a
  // letter is no digit and a one-character field ignores it silently.
  Keys("<Up>A3<Down>");
  Look([&] {
    EXPECT_EQ(Field(27), "3");
    EXPECT_TRUE(Editing(8));  // Down on the last field wraps to the first
  });
  Keys("<PgUp>");  // screen 1 -> the last screen (105)
  Look([&] {
    EXPECT_TRUE(Editing(150));
    EXPECT_EQ(t.Row(24, 1, 70), "Use Cursor Keys to Move inside Screen. Page Up/Down to change Screens.");
  });
  Keys("<PgDn>");  // and Page Down there back to screen 1
  Look([&] { EXPECT_TRUE(Editing(8)); });
  Keys("<Esc><Esc>");
  RunGrid();
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(t.fake.speaker.beeps, 0);
}

TEST_F(EntryTest, CopiesUseTheirOwnFieldRanges) {
  // Form 2106 copy 2 starts at field 455.
  Keys(To(4) + "<Enter>");
  Look([&] { EXPECT_EQ(t.Row(14, 20, 55), "Edit Which Form 2106? (1/2/Escape): "); });
  Keys("x2");  // other keys are ignored
  Look([&] { EXPECT_TRUE(Editing(455)); });
  Keys("<Esc>");
  // Form 4562 copy 4 ends at field 1614: its last screen, Up from the first field.
  Keys("<Down><Down><Enter>4<PgUp><Up>");
  Look([&] {
    EXPECT_TRUE(Editing(1614));
    EXPECT_TRUE(Shows(42));
  });
  Keys("<Esc>");
  // Escape at a copy prompt edits nothing and highlights cell 1.
  Keys("<Right><Right><Right><Enter><Esc>");
  Look([&] {
    EXPECT_TRUE(Highlighted(6, 1));
  });
  Keys("<Esc>");
  RunGrid();
}

TEST_F(EntryTest, FormTenFortyAUsesItsScreensInTableOrder) {
  Keys("<Right><Enter>");
  for (int s = 1; s < 9; ++s) Keys("<PgDn>");
  Look([&] {
    EXPECT_TRUE(Editing(311));
    EXPECT_EQ(t.screen().RowText(1), t.p().screens.Read(19).substr(0, 80));
  });
  Keys("<PgDn>");
  Look([&] { EXPECT_TRUE(Editing(326)); });
  Keys("<PgDn>");
  Look([&] {
    EXPECT_TRUE(Editing(258));
    EXPECT_EQ(t.screen().RowText(1), t.p().screens.Read(105).substr(0, 80));
  });
  Keys("<Esc><Esc>");
  RunGrid();
}

TEST_F(EntryTest, ScreenWithoutFieldsWaitsForPagesOrEscape) {
  // Form 8283 copy 1, screen 8 (no fields): Page Up from screen 1 reaches it.
  Keys(To(19) + "<Enter>1<PgUp>");
  Look([&] {
    EXPECT_EQ(t.screen().RowText(3), t.p().screens.Read(86).substr(160, 80));
  });
  Keys("x<PgDn>");  // other keys are ignored; Page Down wraps to screen 1
  Look([&] {
    EXPECT_TRUE(Shows(79));
    EXPECT_TRUE(Editing(2448));
  });
  Keys("<PgUp>");
  Keys("<Esc><Esc>");
  RunGrid();
}

TEST_F(EntryTest, StatementGridLabelsFollowTheData) {
  Keys(To(23) + "<Enter>");
  Look([&] {
    EXPECT_EQ(t.Row(6, 1, 16), "W-2 #1 EMPTY    ");
    EXPECT_EQ(t.Row(9, 65, 80), "W-2 #20 EMPTY   ");
    EXPECT_EQ(t.Row(10), std::string(80, ' '));
    EXPECT_EQ(t.Row(25, 1, 43), "Or Press ESCAPE to go back to previous menu");
  });
  // W-2 #3: type into its first field; the screen shows the locality texts.
  Keys("<Right><Right><Enter>");
  Look([&] {
    EXPECT_TRUE(Editing(34 * 3 + 2958));
    EXPECT_EQ(t.Row(22, 49, 70), " Name of Locality....[");
    EXPECT_EQ(t.Row(22, 80, 80), "]");
  });
  Keys("1<PgDn>");  // one screen: Page Down stores and stays
  Look([&] {
    EXPECT_TRUE(Editing(34 * 3 + 2958));
    EXPECT_EQ(Field(34 * 3 + 2958)[0], '1');
  });
  Keys("<Esc>");
  Look([&] {
    EXPECT_EQ(t.Row(6, 33, 48), "W-2 #3 DATA     ");
    EXPECT_EQ(t.Row(6, 1, 16), "W-2 #1 EMPTY    ");
    EXPECT_TRUE(Highlighted(6, 1));
  });
  Keys("<Esc>");  // back to the form grid
  // W-2P: ten copies; Down from cell 7 goes to cell 2; the control-number texts.
  Keys(To(25) + "<Enter><Down><Right><Down>");
  Look([&] {
    EXPECT_TRUE(Highlighted(6, 17));
    EXPECT_FALSE(Highlighted(7, 17));
  });
  Keys("<Enter>");
  Look([&] {
    EXPECT_EQ(t.Row(4, 1, 14), "Control #....[");
    EXPECT_EQ(t.Row(4, 29, 29), "]");
    EXPECT_TRUE(Editing(23 * 2 + 4279));
  });
  Keys("<Esc><Esc><Esc>");
  RunGrid();
}

TEST_F(EntryTest, AnyFieldOfACopyMakesItsLabelData) {
  const StatementKind& w2g = StatementKinds()[1];
  const int last = StatementLastField(w2g, 7);
  std::string one = "1";
  one.resize(static_cast<std::size_t>(Param(last).length), ' ');
  WriteField(t.p(), last, one);  // only the last field of W-2G #7
  Keys(To(24) + "<Enter>");
  Look([&] {
    EXPECT_EQ(t.Row(7, 17, 32), "W-2 #7 DATA     ");
    EXPECT_EQ(t.Row(7, 1, 16), "W-2 #6 EMPTY    ");
    EXPECT_EQ(t.Row(11, 65, 80), "W-2 #30 EMPTY   ");
  });
  Keys("<Esc><Esc>");
  RunGrid();
}

TEST_F(EntryTest, EscapeKeepsEverythingTypedAndValuesShowAgain) {
  Keys("<Enter>");
  for (int f = 8; f < 11; ++f) Keys("<Down>");
  Keys("123456789<Esc>");  // field 11, left with Escape
  Look([&] { EXPECT_EQ(Field(11), "123456789"); });
  Keys("<Enter>");  // the form again: the value stands on the screen
  Look([&] { EXPECT_EQ(OnScreen(11), "123456789"); });
  Keys("<Esc><Esc>");
  RunGrid();
}

}  // namespace
}  // namespace vantrel

namespace vantrel {
namespace {

// Every move of Enter that goes up a screen of the data set, with the hint
// it gives.
std::vector<std::pair<std::string, std::string>> UpwardMoves(testing::TestProgram& t) {
  std::vector<std::pair<std::string, std::string>> moves;
  FieldPlaces places(t.p().fieldParams, t.p().screens);
  auto screenMoves = [&](int record, int first, int last) {
    for (int f = first; f < last; ++f) {
      const std::string hint = UpwardMoveHint(t.p().fieldParams, places, f, f + 1);
      if (!hint.empty() || ReadFieldParam(t.p(), f + 1).row < ReadFieldParam(t.p(), f).row)
        moves.emplace_back("screen " + std::to_string(record) + " field " + std::to_string(f + 1), hint);
    }
  };
  for (const FormCell& cell : FormTable())
    for (int s = 0; s < cell.screenCount; ++s) {
      const FormScreen& sc = cell.screens[static_cast<std::size_t>(s)];
      if (sc.first > 0) screenMoves(sc.record, sc.first, sc.last);
    }
  for (const StatementKind& k : StatementKinds()) screenMoves(k.screen, StatementFirstField(k, 1), StatementLastField(k, 1));
  return moves;
}

TEST(UpwardMoves, EveryOneNamesTheLineItGoesTo) {
  testing::TestProgram t;
  t.UseRealData();
  const auto moves = UpwardMoves(t);
  const std::regex line("Next: line [0-9]{1,2}[a-z]?");
  for (const auto& [where, hint] : moves) EXPECT_TRUE(std::regex_match(hint, line)) << where << ": " << hint;
  // Form 1040EZ's tax after its refund, Schedule A's line 12b after 13.
  using Move = std::pair<std::string, std::string>;
  EXPECT_NE(std::find(moves.begin(), moves.end(), Move{"screen 20 field 367", "Next: line 7"}), moves.end());
  EXPECT_NE(std::find(moves.begin(), moves.end(), Move{"screen 106 field 4556", "Next: line 12b"}), moves.end());
}

TEST_F(EntryTest, EnterUpTheScreenSaysOnRow23WhichLineIsNext) {
  // Form 1040EZ: Enter goes line 6, line 8 (below), line 7 (back up).
  Keys(To(3) + "<Enter>");
  const int first = 347, line6 = 365, line8 = 366, line7 = 367;
  Look([&] { EXPECT_TRUE(Editing(first)); });
  for (int f = first; f < line6; ++f) Keys("<Enter>");
  Look([&] { EXPECT_TRUE(Editing(line6)); });
  Keys("<Enter>");
  Look([&] {
    EXPECT_TRUE(Editing(line8));
    EXPECT_EQ(t.Row(23, 1, 55), std::string(55, ' '));  // a move down says nothing
  });
  Keys("<Enter>");
  Look([&] {
    EXPECT_TRUE(Editing(line7));
    EXPECT_EQ(t.Row(23, 1, 55), "Next: line 7" + std::string(43, ' '));
    EXPECT_EQ(t.Row(23, 56, 67), " INSERT OFF ");
  });
  // Only for that move: leaving line 7 takes it away.
  Keys("150<Up>");
  Look([&] {
    EXPECT_TRUE(Editing(line8));
    EXPECT_EQ(t.Row(23, 1, 55), std::string(55, ' '));
    EXPECT_EQ(Field(line7), Padded("150", line7));
  });
  Keys("<Esc><Esc>");
  RunGrid();
}

}  // namespace
}  // namespace vantrel

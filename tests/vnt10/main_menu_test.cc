// Start-up and the main menu, run from the title screens on the fake
// platform with small data files.
#include <gtest/gtest.h>

#include <filesystem>

#include "vnt10/main_menu.h"
#include "core/menu_screen.h"
#include "tests/support/fixtures.h"
#include "tests/support/keyscript.h"

namespace vantrel {
namespace {

using testing::AddKeys;
using testing::FormDatBuilder;
using testing::ScreensDat;
using testing::TestProgram;

// Plays whole sessions of the program against a scripted keyboard and checks what the screen, the
// disk and the speaker show. Keys and checks are queued first, and nothing runs until Startup is
// called; each Then block fires when the session has used up the keys queued before it, so it sees
// the screen of that moment. The working folder must therefore hold its files before Startup,
// unless a test adds one from inside a Then block on purpose.
class MenuTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Seven headers come first, then one field each for two different forms, which is why the
    // start-up test expects a FormCount of 2.
    FormDatBuilder b;
    for (int k = 0; k < 7; ++k) b.Header();
    b.Field("F1040S1", "[010]", 3, 5, " N-", 9).Field("SAS1", "[010]", 3, 5, " N-", 9);
    t.folder.Write("FORM.DAT", b.Bytes());
    t.folder.Write("SCREENS.DAT", ScreensDat(132));
  }
  // A key for the title screen, one for "Touch Any Key to Continue", then `script`.
  void Run(const std::string& script) {
    // The script must start with what the menu itself should receive, because "t" and "c" are used
    // up by the two title screens.
    AddKeys(t.keys(), t.screen(), "tc" + script, &messages);
    Startup(t.p());
  }
  // Columns 28 to 59 are the full 32 characters of a menu line, so comparisons include the
  // trailing blanks and catch leftovers of a longer text.
  std::string Menu(int row) { return t.Row(row, 28, 59); }
  int Fg(int row, int col) { return t.screen().At(row, col).fg; }
  int Bg(int row, int col) { return t.screen().At(row, col).bg; }
  bool Exists(const std::string& name) { return std::filesystem::exists(t.folder.path() / name); }
  // The one row of rows `first` to `last` whose entry at `col` is
  // highlighted; 0 for none or more than one.
  int HighlightedLine(int first = kMenuFirstRow, int last = kMenuLastRow, int col = kMenuCol) {
    // Background 3 marks the highlight. A second highlighted row gives 0 just as no highlight
    // does, so a test that expects a row number also proves that the old highlight was taken away.
    int found = 0;
    for (int row = first; row <= last; ++row) {
      if (Bg(row, col) != 3) continue;
      if (found != 0) return 0;
      found = row;
    }
    return found;
  }

  TestProgram t;
  std::vector<std::string> messages;
};

TEST_F(MenuTest, StartUpShowsBothTitleScreensTheLoadAndTheMenu) {
  t.keys().Then([&] {
    EXPECT_EQ(t.Row(1, 1, 8), "SCREEN 1");
    EXPECT_EQ(t.Row(5, 13, 60), "    VANTREL Version 10.1 Release H PC/MS-DOS    ");
    EXPECT_EQ(t.Row(23, 1, 44), "Touch a key to Continue, or Wait 45 Seconds.");
  });
  t.keys().Type("t").Then([&] {
    // Loaded: the second title screen stays up behind the prompt.
    EXPECT_EQ(t.Row(1, 1, 8), "SCREEN 2");
    EXPECT_EQ(t.Row(5, 17, 56), "VANTREL Version 10.1 Release H PC/MS-DOS");
    EXPECT_EQ(t.Row(24, 1, 79), std::string(79, ' '));
    EXPECT_EQ(t.Row(25, 1, 25), "Touch Any Key to Continue");
    EXPECT_EQ(Fg(25, 1), 14);
    EXPECT_EQ(t.p().st.FormCount, 2);
  });
  t.keys().Type("c").Then([&] {
    EXPECT_EQ(t.Row(1, 21, 60), "VANTREL Version 10.1 Release H PC/MS-DOS");
    EXPECT_EQ(t.Row(6, 28, 44), "Your Choices Are:");
    EXPECT_EQ(t.Row(7, 28, 59), std::string(32, '\xCD'));
    EXPECT_EQ(Menu(8), "1) Add Return #: 1              ");
    EXPECT_EQ(Menu(9), "2) Menu Option Not Available    ");
    EXPECT_EQ(Menu(13), "6) Quit to DOS                  ");
    // The highlighted line is colour 15 on background 3, while a line without the highlight has 3
    // as its foreground; HighlightedLine relies on this background.
    EXPECT_EQ(Fg(8, 28), 15);
    EXPECT_EQ(Bg(8, 28), 3);
    EXPECT_EQ(Fg(9, 28), 3);
    EXPECT_EQ(t.Row(22), std::string(80, '\xC4'));
    EXPECT_EQ(t.Row(25, 1, 34), "Or Press ESCAPE to go back to DOS.");
  });
  t.keys().Type("6");
  // Everything above was only queued; this call plays it. Done then proves that the session used
  // the whole script and did not end early, which would leave later checks unrun.
  Startup(t.p());
  EXPECT_TRUE(t.keys().Done());
  EXPECT_EQ(t.Row(8), std::string(80, ' '));  // cleared on the way out
}

TEST_F(MenuTest, TitleWaitEndsAfterFortyFiveSeconds) {
  // Each read of the fake clock moves it on by 1000 ms, so the 45 seconds run out within the idle
  // stretch and no real time is spent. No "t" is typed: only the timeout can bring up the second
  // screen.
  t.fake.clock.stepPerRead = 1000;
  t.keys().Idle(60).Then([&] {
    EXPECT_EQ(t.Row(1, 1, 8), "SCREEN 2");
    EXPECT_GE(t.fake.clock.ms, 45000);
  });
  t.keys().Type("c6");
  Startup(t.p());
  EXPECT_TRUE(t.keys().Done());
}

// One input pair for ComputeMenuLines, free bytes and number of returns, with the two lines that
// depend on it.
struct LineCase {
  const char* id;
  std::int32_t free;
  int returns;
  const char* line1;
  const char* line2;
};

class MenuLinesTest : public ::testing::TestWithParam<LineCase> {};

TEST_P(MenuLinesTest, FirstTwoLinesFollowSpaceAndCount) {
  // The lines are indexed from 1, like the numbers the user sees. Each must be exactly 32
  // characters, or a shorter text would not cover the one it replaces on the screen.
  const MenuLines MenuItem = ComputeMenuLines(GetParam().free, GetParam().returns);
  EXPECT_EQ(MenuItem[1], GetParam().line1);
  EXPECT_EQ(MenuItem[2], GetParam().line2);
  for (int k = 1; k <= 6; ++k) EXPECT_EQ(MenuItem[k].size(), 32u);
}

const char* kEdit = "2) Edit an Existing Return      ";
const char* kNoEdit = "2) Menu Option Not Available    ";

INSTANTIATE_TEST_SUITE_P(
    Cases, MenuLinesTest,
    ::testing::Values(LineCase{"two_returns", 10'000'000, 2, "1) Add Return #: 3              ", kEdit},
                      LineCase{"five_returns", 10'000'000, 5, "1) Maximum # of Returns Reached ", kEdit},
                      LineCase{"low_space_five", 100'000, 5, "1) Insufficient Disk Space      ", kEdit},
                      LineCase{"low_space_none", 133'999, 0, "1) Insufficient Disk Space      ", kNoEdit},
                      LineCase{"exactly_enough", 134'000, 1, "1) Add Return #: 2              ", kEdit},
                      LineCase{"plenty_clamped", 2147483647, 4, "1) Add Return #: 5              ", kEdit}),
    [](const auto& tc) { return std::string(tc.param.id); });

TEST_F(MenuTest, UpAndDownWrapBetweenTheFirstAndLastLine) {
  AddKeys(t.keys(), t.screen(), "tc");
  t.keys().Ext(scan::kUp).Then([&] { EXPECT_EQ(HighlightedLine(), 13); });
  t.keys().Ext(scan::kDown).Then([&] { EXPECT_EQ(HighlightedLine(), 8); });
  // From row 8 two steps down give row 10; the three steps up that follow pass 9 and 8 and wrap to
  // 13.
  t.keys().Ext(scan::kDown).Ext(scan::kDown).Then([&] { EXPECT_EQ(HighlightedLine(), 10); });
  // Back to row 13 the other way round; Enter there is "6" and quits.
  t.keys().Ext(scan::kUp).Ext(scan::kUp).Ext(scan::kUp).Enter();
  Startup(t.p());
  EXPECT_TRUE(t.keys().Done());
  EXPECT_EQ(t.fake.speaker.beeps, 0);
}

TEST_F(MenuTest, EscapeQuits) {
  Run("<Esc>");
  EXPECT_TRUE(t.keys().Done());
}

// The single beep belongs to the 5, so the lower case z must make no sound. Nothing follows the Z
// because the program ends with the shell run, without needing a "6".
TEST_F(MenuTest, HiddenZRunsTheShellAndEnds) {
  Run("z5Z");  // lower case z is no key of the menu; 5 beeps without transmission files
  EXPECT_EQ(t.fake.shell.runs, 1);
  EXPECT_EQ(t.fake.speaker.beeps, 1);
  EXPECT_TRUE(t.keys().Done());
}

TEST_F(MenuTest, UnavailableActionsBeepAndEditIsSilent) {
  Run("2345<Esc>");
  EXPECT_EQ(t.fake.speaker.beeps, 3);  // 3, 4 and 5; 2 is ignored without a sound
}

TEST_F(MenuTest, AddCreatesTheReturnAndOpensTheFormGrid) {
  t.keys().Type("t").Type("c").Type("1").Then([&] {
    EXPECT_EQ(t.Row(14, 28, 43), "New Primary SSN:");
    EXPECT_EQ(Fg(14, 28), 9);
  });
  // The nine digits become the file name: the first eight are the stem, and the ninth begins the
  // extension, giving 12345678.9RT.
  AddKeys(t.keys(), t.screen(), "123456789<Enter>");
  t.keys().Then([&] {
    EXPECT_EQ(t.Row(21, 22, 50), "Current Editing: 12345678.9RT");
    EXPECT_TRUE(Exists("12345678.9RT"));
  });
  // One Escape leaves the form grid for the menu, whose lines must be worked out again: the next
  // return is now number 2, and editing has become available.
  t.keys().Escape().Then([&] {
    EXPECT_EQ(Menu(8), "1) Add Return #: 2              ");
    EXPECT_EQ(Menu(9), kEdit);
  });
  t.keys().Type("6");
  Startup(t.p());
  std::string bytes = t.folder.Read("12345678.9RT");
  // A new return is created at its full size and filled with blanks, so every field reads as
  // empty.
  EXPECT_EQ(bytes.size(), 66975u);
  EXPECT_EQ(bytes.find_first_not_of(' '), std::string::npos);
  EXPECT_EQ(t.p().st.ReturnList[1], "12345678.9RT");
}

TEST_F(MenuTest, ShortSsnLeftWithF4IsAskedAgain) {
  // The first 1 is the menu choice. F4 after 1234 must neither leave the field nor lose its
  // digits: 56789 continues them, and only the joined 123456789 gives the file name checked below.
  Run("11234<F4>56789<Enter><Esc>6");
  EXPECT_TRUE(Exists("12345678.9RT"));
}

TEST_F(MenuTest, EscapeAtTheSsnBlanksThePrompt) {
  AddKeys(t.keys(), t.screen(), "tc112<Esc>");
  t.keys().Then([&] { EXPECT_EQ(t.Row(14, 28, 57), std::string(30, ' ')); });
  t.keys().Type("6");
  Startup(t.p());
  // Leaving the prompt after two digits must not have created or listed a return.
  EXPECT_EQ(t.p().st.ReturnCount, 0);
}

TEST_F(MenuTest, DuplicateSsnOffersToEditAndNoBlanksTheLines) {
  t.folder.Write("12345678.9RT", std::string(66975, ' '));
  AddKeys(t.keys(), t.screen(), "tc1123456789<Enter>");
  t.keys().Then([&] {
    EXPECT_EQ(t.Row(15, 28, 47), "File Already Exists!");
    EXPECT_EQ(t.Row(16, 28, 44), "Edit File? (Y/N):");
    EXPECT_EQ(t.Row(16, 46, 46), "Y");
    EXPECT_EQ(t.fake.speaker.beeps, 1);
  });
  AddKeys(t.keys(), t.screen(), "N<Enter>");
  t.keys().Then([&] {
    for (int r = 14; r <= 16; ++r) EXPECT_EQ(t.Row(r, 28, 57), std::string(30, ' ')) << r;
  });
  // The same SSN is entered again to show that a "no" leaves the menu usable. Opening the existing
  // file must not list it twice, hence the count of 1 at the end.
  AddKeys(t.keys(), t.screen(), "1123456789<Enter><Enter>");  // this time Y (the default)
  t.keys().Then([&] { EXPECT_EQ(t.Row(21, 22, 50), "Current Editing: 12345678.9RT"); });
  t.keys().Escape().Type("6");
  Startup(t.p());
  EXPECT_EQ(t.p().st.ReturnCount, 1);
}

TEST_F(MenuTest, FileOutsideTheListIsNeverBlanked) {
  // A return that appears after the scan (or beyond the five listed) is an
  // existing return: adding its SSN must not overwrite it.
  AddKeys(t.keys(), t.screen(), "tc");
  // Written from a Then block, once the menu is up, so the list made at start-up cannot contain
  // it. The K filling makes any blanking of the file visible.
  t.keys().Then([&] { t.folder.Write("99999999.9RT", std::string(66975, 'K')); });
  AddKeys(t.keys(), t.screen(), "1999999999<Enter>");
  t.keys().Then([&] { EXPECT_EQ(t.Row(15, 28, 47), "File Already Exists!"); });
  AddKeys(t.keys(), t.screen(), "N<Enter>6");
  Startup(t.p());
  EXPECT_EQ(t.folder.Read("99999999.9RT"), std::string(66975, 'K'));
}

TEST_F(MenuTest, FiveReturnsBeepOnAdd) {
  // Five files, 10000001.0RT to 10000005.0RT, fill the list. The "1" must then beep without
  // opening the SSN prompt, so that the "6" after it still reaches the menu and quits.
  for (int k = 1; k <= 5; ++k) t.folder.Write("1000000" + std::to_string(k) + ".0RT", std::string(66975, ' '));
  AddKeys(t.keys(), t.screen(), "tc");
  t.keys().Then([&] { EXPECT_EQ(Menu(8), "1) Maximum # of Returns Reached "); });
  t.keys().Type("16");
  Startup(t.p());
  EXPECT_EQ(t.fake.speaker.beeps, 1);
}

TEST_F(MenuTest, LowSpaceStillAddsWhileFewerThanFive) {
  t.p().freeSpace = [](const std::filesystem::path&) { return std::int64_t{1000}; };
  AddKeys(t.keys(), t.screen(), "tc");
  t.keys().Then([&] { EXPECT_EQ(Menu(8), "1) Insufficient Disk Space      "); });
  AddKeys(t.keys(), t.screen(), "1123456789<Enter><Esc>6");
  Startup(t.p());
  EXPECT_TRUE(Exists("12345678.9RT"));
}

TEST_F(MenuTest, EditRecPicksAReturnAndEscapeGoesBack) {
  t.folder.Write("11111111.1RT", std::string(66975, ' '));
  AddKeys(t.keys(), t.screen(), "tc2");
  t.keys().Then([&] {
    EXPECT_EQ(t.Row(5, 34, 45), "11111111.1RT");
    EXPECT_EQ(Bg(5, 34), 3);
    EXPECT_EQ(t.Row(25, 1, 44), "Or Press ESCAPE to go back to previous menu.");
  });
  // With one return, Up and Down keep the highlight on row 5.
  t.keys().Ext(scan::kUp).Ext(scan::kDown).Then([&] { EXPECT_EQ(HighlightedLine(5, 9, 34), 5); });
  t.keys().Enter().Then([&] { EXPECT_EQ(t.Row(21, 22, 50), "Current Editing: 11111111.1RT"); });
  t.keys().Escape();
  // Escape at the list goes back to the menu without opening anything.
  AddKeys(t.keys(), t.screen(), "2<Esc>");
  t.keys().Then([&] { EXPECT_EQ(Menu(8), "1) Add Return #: 2              "); });
  t.keys().Type("6");
  Startup(t.p());
  EXPECT_FALSE(t.p().channel.IsOpen());
}

TEST_F(MenuTest, EditRecWrapsOverSeveralReturns) {
  for (const char* n : {"11111111.1RT", "22222222.2RT", "33333333.3RT"})
    t.folder.Write(n, std::string(66975, ' '));
  AddKeys(t.keys(), t.screen(), "tc2");
  // Three returns fill rows 5 to 7 of the five list rows. Up from the first must wrap to the last
  // return at row 7, not to the empty row 9.
  t.keys().Ext(scan::kUp).Then([&] { EXPECT_EQ(HighlightedLine(5, 9, 34), 7); });
  t.keys().Ext(scan::kDown).Then([&] { EXPECT_EQ(HighlightedLine(5, 9, 34), 5); });
  t.keys().Ext(scan::kDown).Enter().Then([&] {
    EXPECT_EQ(t.Row(21, 22, 50), "Current Editing: 22222222.2RT");
  });
  t.keys().Escape().Type("6");
  Startup(t.p());
}

TEST_F(MenuTest, ValidateAsksTheFormTypeAndEscapeGoesBack) {
  t.folder.Write("11111111.1RT", std::string(66975, ' '));
  AddKeys(t.keys(), t.screen(), "tc3");
  t.keys().Then([&] {
    EXPECT_EQ(t.Row(14, 28, 50), "Create Xmit File Using:");
    EXPECT_EQ(t.Row(15, 28, 57), "(0)1040,  (1)1040A,  (2)1040EZ");
    // The three columns are those of the digits 0, 1 and 2 between the parentheses, the keys to
    // press, which stand out in colour 12.
    EXPECT_EQ(Fg(15, 29), 12);
    EXPECT_EQ(Fg(15, 39), 12);
    EXPECT_EQ(Fg(15, 50), 12);
  });
  // A key that is not one of the choices leaves the question standing; the Escape after it is what
  // blanks the prompt.
  t.keys().Type("x").Escape().Then([&] { EXPECT_EQ(t.Row(14, 28, 50), std::string(23, ' ')); });
  t.keys().Type("6");
  Startup(t.p());
}

// Every action hands control back to the menu: one that left another screen
// behind gets the menu drawn anew with line 1 highlighted; one that only
// beeped or blanked its prompt leaves the menu, and its highlight, as it was.
struct FlowCase {
  const char* id;
  const char* script;  // from the menu with line 3 highlighted, back on the menu
  bool redrawn;
};

class MenuFlowTest : public ::testing::TestWithParam<FlowCase> {};

TEST_P(MenuFlowTest, TheMenuComesBackAfterEveryAction) {
  TestProgram t;
  testing::CopyDataSet(t.folder.path());
  t.folder.Write("11111111.1RT", std::string(66975, ' '));
  t.folder.Write("11111111.1XT", "x");
  // Two steps down put the highlight on row 10, away from the row 8 where a fresh menu starts.
  // That difference is how the check tells a redrawn menu from one left alone.
  AddKeys(t.keys(), t.screen(), std::string("tc<Down><Down>") + GetParam().script);
  t.keys().Then([&] {
    EXPECT_EQ(t.Row(6, 28, 44), "Your Choices Are:");
    EXPECT_EQ(t.Row(8, 28, 59), "1) Add Return #: 2              ");
    // Every row is compared, so a second highlight fails the test as surely as a missing one.
    for (int row = kMenuFirstRow; row <= kMenuLastRow; ++row)
      EXPECT_EQ(t.screen().At(row, kMenuCol).bg == 3, row == (GetParam().redrawn ? 8 : 10)) << row;
  });
  t.keys().Type("6");
  Startup(t.p());
  EXPECT_TRUE(t.keys().Done());
  EXPECT_FALSE(t.p().channel.IsOpen());
}

// Each script begins with the menu key and must end back on the menu. In "30<Enter>S " the 3 is
// the menu line, 0 the form type, Enter picks the return and S sends the report to the screen. The
// ten 1s are the menu key and the SSN of the return already in the folder.
INSTANTIATE_TEST_SUITE_P(
    Actions, MenuFlowTest,
    ::testing::Values(FlowCase{"add_escape_at_the_ssn", "112<Esc>", false},
                      FlowCase{"add_existing_answered_no", "1111111111<Enter>N<Enter>", false},
                      FlowCase{"edit_escape_at_the_list", "2<Esc>", true},
                      FlowCase{"edit_escape_from_the_grid", "2<Enter><Esc>", true},
                      FlowCase{"validate_escape_at_the_form_type", "3<Esc>", true},
                      FlowCase{"validate_escape_at_the_list", "30<Esc>", true},
                      FlowCase{"validate_report_on_the_screen", "30<Enter>S ", true},
                      FlowCase{"validate_report_escaped", "30<Enter><Esc>", true},
                      FlowCase{"print_escape_at_the_list", "4<Esc>", true},
                      FlowCase{"transmit_escape_at_the_list", "5<Esc>", true}),
    [](const auto& tc) { return std::string(tc.param.id); });

TEST_F(MenuTest, EscapeOnTheOfferedYesEditsTheReturnWholly) {
  // The answer is the "Y" standing when the question is left with Escape: the
  // return is edited, and its forms take every field typed, not just one.
  t.folder.Write("12345678.9RT", std::string(66975, ' '));
  // Replaces the form file from SetUp with three fields of four characters, numbered 8 to 10 after
  // the seven headers.
  FormDatBuilder b;
  for (int k = 0; k < 7; ++k) b.Header();
  for (int f = 8; f <= 10; ++f) b.Field("F1040S1", "[010]", 3 + f, 5, "ANN", 4);
  t.folder.Write("FORM.DAT", b.Bytes());
  // The first Escape answers the question, and Enter opens the form. The last field is left with
  // Escape instead of Enter and must be stored all the same.
  Run("1123456789<Enter><Esc><Enter>ab<Enter>cd<Enter>ef<Esc><Esc>6");
  EXPECT_TRUE(t.keys().Done());
  const std::string bytes = t.folder.Read("12345678.9RT");
  // The three fields lie side by side from offset 86, at 86, 90 and 94. Each entry is stored in
  // capitals and padded to four characters, so "ab" becomes "AB  ".
  EXPECT_EQ(bytes.substr(86, 12), "AB  CD  EF  ");
}

}  // namespace
}  // namespace vantrel

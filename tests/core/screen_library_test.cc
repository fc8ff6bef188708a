// The screen library and the screen helpers shared by every menu.
#include <gtest/gtest.h>

#include "core/program.h"
#include "core/startup_fault.h"
#include "tests/support/fixtures.h"

namespace vantrel {
namespace {

using testing::ScreensDat;
using testing::TestProgram;

TEST(ScreenLibrary, ShowScreenFillsRowsOneToTwentyTwo) {
  TestProgram t;
  std::string lib = ScreensDat(132);
  // Record 7: line k starts with the letter 'a' + k - 1; the last cell is '#'.
  std::string rec(1760, '.');
  // A record is 22 rows of 80 cells without line ends, so row k + 1 starts at k * 80: row 1 gets
  // 'a' at index 0 and row 22 gets 'v' at index 1680.
  for (int k = 0; k < 22; ++k) rec[static_cast<std::size_t>(k * 80)] = static_cast<char>('a' + k);
  rec[1759] = '#';
  // Records count from 1, so record 7 starts at 6 * 1760 = 10560. Putting back exactly 1760 bytes
  // keeps the later records in place.
  lib.replace(6 * 1760, 1760, rec);
  t.folder.Write("SCREENS.DAT", lib);
  OpenScreens(t.p());
  // Written before the screen is shown, so that the last check proves row 23 is not cleared.
  t.screen().PrintAt(23, 1, "KEEP");
  ShowScreen(t.p(), 7);
  for (int r = 1; r <= 22; ++r) EXPECT_EQ(t.Row(r, 1, 1)[0], 'a' + r - 1);
  EXPECT_EQ(t.Row(22, 80, 80), "#");
  EXPECT_EQ(t.Row(23, 1, 4), "KEEP");
}

TEST(ScreenLibrary, ReadsEachRecordAnew) {
  TestProgram t;
  t.folder.Write("SCREENS.DAT", ScreensDat(132));
  OpenScreens(t.p());
  EXPECT_EQ(t.p().screens.Read(3).substr(0, 8), "SCREEN 3");
  std::string changed = ScreensDat(132);
  // Record 3 starts at byte 3520. The new text is as long as the old, so the file keeps its size
  // and only the contents can tell the two apart.
  changed.replace(2 * 1760, 8, "CHANGED!");
  t.folder.Write("SCREENS.DAT", changed);  // same file, new contents
  OpenScreens(t.p());
  EXPECT_EQ(t.p().screens.Read(3).substr(0, 8), "CHANGED!");
}

// One faulty library: the first bytes of a good one with 132 records, and a piece of the message
// the fault must carry.
struct BadLibrary {
  const char* id;
  int bytes;  // -1: no file
  const char* mustSay;
};

class BadScreensDatTest : public ::testing::TestWithParam<BadLibrary> {};

TEST_P(BadScreensDatTest, NamesTheFileAndTheFault) {
  TestProgram t;
  // A count of 0 still writes a file, which keeps "empty" apart from "missing".
  if (GetParam().bytes >= 0) t.folder.Write("SCREENS.DAT", ScreensDat(132).substr(0, static_cast<std::size_t>(GetParam().bytes)));
  try {
    OpenScreens(t.p());
    // Reached only if nothing was thrown. An exception of another type is not caught here and
    // fails the test as well.
    FAIL() << GetParam().id;
  } catch (const StartupFault& f) {
    std::string m = f.what();
    EXPECT_NE(m.find("SCREENS.DAT"), std::string::npos) << m;
    EXPECT_NE(m.find(GetParam().mustSay), std::string::npos) << m;
  }
}

// The truncated case ends inside a record, 100 bytes short, while 1760 * 40 is whole records but
// too few of them. The ids become part of the test names, so they must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, BadScreensDatTest,
                         ::testing::Values(BadLibrary{"missing", -1, "cannot be opened"},
                                           BadLibrary{"empty", 0, "empty"},
                                           BadLibrary{"truncated", 1760 * 132 - 100, "truncated"},
                                           BadLibrary{"too_few", 1760 * 40, "the forms need 132"}),
                         [](const auto& tc) { return std::string(tc.param.id); });

TEST(ScreenHelpers, TitleBarCentresTheTitle) {
  TestProgram t;
  t.p().st.TitleLine = std::string(40, 'T');
  ShowTitleBar(t.p());
  EXPECT_EQ(t.Row(1, 1, 20), std::string(20, ' '));
  EXPECT_EQ(t.Row(1, 21, 60), std::string(40, 'T'));
  EXPECT_EQ(t.Row(2), std::string(80, '\xC4'));
  // The real title line: (80 - 40) / 2 blanks before it as well.
  TestProgram real;
  // No title is set here, so the line comes from the program's own starting state; it too is 40
  // characters long.
  ShowTitleBar(real.p());
  EXPECT_EQ(real.Row(1, 21, 60), "VANTREL Version 10.1 Release H PC/MS-DOS");
}

TEST(ScreenHelpers, HelpLinesColourTheKeyNames) {
  TestProgram t;
  ShowHelpLines(t.p(), "to go back to DOS.");
  EXPECT_EQ(t.Row(24, 1, 59), "Use Cursor Keys to Highlight Option then Press Enter/Return");
  // Plain words have colour 2 and key names colour 15: Enter/Return starts at column 48 of row 24,
  // ESCAPE at column 10 of row 25.
  EXPECT_EQ(t.screen().At(24, 1).fg, 2);
  EXPECT_EQ(t.screen().At(24, 48).fg, 15);
  EXPECT_EQ(t.Row(25, 1, 34), "Or Press ESCAPE to go back to DOS.");
  EXPECT_EQ(t.screen().At(25, 10).fg, 15);
  EXPECT_EQ(t.screen().At(25, 17).fg, 2);
}

TEST(ScreenHelpers, ContinueWaitsForAKeyAndBlanksOnlyItsOwnWidths) {
  struct Case {
    std::string message;
    int blankedOnRow24;  // message length + 1
  };
  for (const Case& c : {Case{"", 1}, Case{"Hello", 6}, Case{std::string(60, 'M'), 61}}) {
    TestProgram t;
    t.screen().PrintAt(24, 1, std::string(80, 'x'));
    t.screen().PrintAt(25, 1, std::string(80, 'y'));
    // Runs while Continue is waiting, before the key is delivered. It is the only moment the
    // message can be seen, as the rows are blank again once Continue returns.
    t.keys().Then([&] {
      EXPECT_EQ(t.Row(24, 1, static_cast<int>(c.message.size()) + 1), c.message + " ");
      EXPECT_EQ(t.Row(24, 80, 80), "x");  // 79 blanks: column 80 is left alone
      EXPECT_EQ(t.Row(25, 1, 26), "Touch Any Key to Continue ");
    });
    t.keys().Type("k");
    Continue(t.p(), c.message);
    EXPECT_TRUE(t.keys().Done());
    EXPECT_EQ(t.Row(24, 1, c.blankedOnRow24), std::string(static_cast<std::size_t>(c.blankedOnRow24), ' '));
    EXPECT_EQ(t.Row(25, 1, 30), std::string(30, ' '));
    EXPECT_EQ(t.Row(25, 80, 80), "y");
  }
}

TEST(ScreenHelpers, ContinueDropsKeysTypedAheadButKeepsOnePressedAsTheMessageShows) {
  TestProgram t;
  t.keys().Ahead("ab");  // typed before the message came
  bool shown = false;
  // The flag lets the key be added once only, however often the display is presented. The key
  // arrives during the present itself, so typed-ahead keys must be dropped before the message is
  // shown; dropping them later would lose this one and make the count 3.
  t.fake.display.onPresent = [&] {
    // The user sees the message and presses a key at once.
    if (!shown && t.Row(25, 1, 25) == "Touch Any Key to Continue") {
      shown = true;
      t.keys().Ahead("k");
    }
  };
  Continue(t.p(), "Hello");
  EXPECT_TRUE(shown);
  EXPECT_EQ(t.keys().discarded, 2);
  EXPECT_TRUE(t.keys().Done());
}

}  // namespace
}  // namespace vantrel

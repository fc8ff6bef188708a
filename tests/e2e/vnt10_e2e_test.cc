// VNT10 end to end in a real terminal (tmux, 80 x 25): the program as built,
// with the compiled data set, in a fresh working folder.
#include <gtest/gtest.h>

#include <sched.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include "forms/field_param.h"
#include "platform/read_file.h"
#include "tests/e2e/tmux_session.h"
#include "tests/support/fixtures.h"
#include "tests/support/vnt10_steps.h"

namespace vantrel {
namespace {

namespace fs = std::filesystem;
using std::chrono::milliseconds;
using testing::TempFolder;
using testing::TmuxSession;

// Runs the built program in a tmux session and judges it by the rows on the screen, the bytes of
// the return file and the modes of the tty after it ends. The fixture fills a folder, a test may
// then add or delete files there, and only then starts the program. A test waits for a text of the
// next screen before it reads rows, since the program draws in its own time. ReadFile turns a file
// that cannot be read into an empty string, so the tests check the size before they trust the
// content.
std::string ReadFile(const fs::path& p) { return ReadWholeFile(p).value_or(std::string()); }

class Vnt10 : public ::testing::Test {
 protected:
  void SetUp() override {
    // googletest builds a new fixture for each test, so a file that one test deletes or writes is
    // not seen by the next.
    testing::CopyDataSet(folder.path());
  }
  std::unique_ptr<TmuxSession> Start(int cols = 80, int rows = 25) {
    // Called by the test and not by SetUp, so that a test can first prepare the folder or choose
    // another window size.
    return std::make_unique<TmuxSession>(folder.path(), VANTREL_VNT10_PATH, cols, rows);
  }
  // From the first title screen to the main menu.
  void ToMainMenu(TmuxSession& s) {
    // A failed ASSERT returns only from this helper. The calling test records the failure and
    // carries on.
    ASSERT_TRUE(s.ToMainMenu());
  }
  // Outlives the session, which is a local of the test body and goes first.
  TempFolder folder;
};

TEST_F(Vnt10, TitleScreensMenuAddAReturnAndQuit) {
  auto s = Start();
  ASSERT_TRUE(s->WaitFor("Touch a key to Continue, or Wait 45 Seconds."));
  EXPECT_NE(s->Row(5).find("    VANTREL Version 10.1 Release H PC/MS-DOS    "), std::string::npos)
      << s->Row(5);
  s->Type(" ");
  ASSERT_TRUE(s->WaitFor("Touch Any Key to Continue"));
  EXPECT_NE(s->Row(5).find("VANTREL Version 10.1 Release H PC/MS-DOS"), std::string::npos);
  s->Type(" ");
  ASSERT_TRUE(s->WaitFor("Your Choices Are:"));
  // The title has 40 characters, so centred in 80 columns it starts at offset 20, counted from 0.
  EXPECT_EQ(s->Row(1).find("VANTREL Version 10.1 Release H PC/MS-DOS"), 20u);
  EXPECT_NE(s->Row(2).find("────────"), std::string::npos);  // CP437 196 drawn as its glyph
  EXPECT_NE(s->Row(7).find("════════"), std::string::npos);  // and 205
  EXPECT_NE(s->Row(8).find("1) Add Return #: 1"), std::string::npos);
  // The folder holds no return yet; once one exists this row offers editing instead.
  EXPECT_NE(s->Row(9).find("2) Menu Option Not Available"), std::string::npos);
  EXPECT_NE(s->Row(13).find("6) Quit to DOS"), std::string::npos);
  EXPECT_NE(s->Row(25).find("Or Press ESCAPE to go back to DOS."), std::string::npos);

  s->Type("1");
  ASSERT_TRUE(s->WaitForRow(14, "New Primary SSN:"));
  s->Type("123456789");
  s->Keys("Enter");
  // The file name is the number with a dot before its ninth digit: 123456789 gives 12345678.9RT.
  ASSERT_TRUE(s->WaitFor("Current Editing: 12345678.9RT"));
  EXPECT_NE(s->Row(6).find("Form 1040"), std::string::npos);
  EXPECT_NE(s->Row(23).find("U.S. Individual Income Tax Return (Full Form)"), std::string::npos);
  s->Keys("Escape");
  ASSERT_TRUE(s->WaitForRow(8, "1) Add Return #: 2"));
  EXPECT_NE(s->Row(9).find("2) Edit an Existing Return"), std::string::npos);
  s->Type("6");
  ASSERT_TRUE(s->WaitExit());

  std::string bytes = ReadFile(folder.path() / "12345678.9RT");
  // The size has to be checked too, because the search for a non-blank also finds nothing in an
  // empty string.
  EXPECT_EQ(bytes.size(), 66975u);
  EXPECT_EQ(bytes.find_first_not_of(' '), std::string::npos);
}

TEST_F(Vnt10, ExistingReturnIsFoundAtStartUpAndPickedFromTheList) {
  // The temporary stream is closed at the end of this statement, so the whole file is on disk
  // before the program starts.
  std::ofstream(folder.path() / "98765432.1RT") << std::string(66975, ' ');
  auto s = Start();
  ToMainMenu(*s);
  EXPECT_NE(s->Row(8).find("1) Add Return #: 2"), std::string::npos);
  s->Keys("Down");
  s->Keys("Enter");
  ASSERT_TRUE(s->WaitForRow(5, "98765432.1RT"));
  s->Keys("Enter");
  ASSERT_TRUE(s->WaitFor("Current Editing: 98765432.1RT"));
  s->Keys("Escape");
  ASSERT_TRUE(s->WaitFor("Your Choices Are:"));
  s->Keys("Escape");  // Escape on the main menu quits
  ASSERT_TRUE(s->WaitExit());
}

TEST_F(Vnt10, MissingDataFileStopsWithAMessageAndARestoredTerminal) {
  // The first title screen still comes without the file; the message appears only after the key
  // that leaves it.
  fs::remove(folder.path() / "FORM.DAT");
  auto s = Start();
  ASSERT_TRUE(s->WaitFor("Touch a key to Continue, or Wait 45 Seconds."));
  s->Type(" ");
  ASSERT_TRUE(s->WaitFor("FORM.DAT: cannot be opened: No such file or directory."));
  ASSERT_TRUE(s->WaitExit());
}

// Started where it cannot work, the program says why on the restored
// terminal and ends.
TEST_F(Vnt10, WhatItCannotRunOnIsNamed) {
  struct Case {
    const char* name;
    std::string command;
    std::string message;
    int status;
  };
  const std::string vnt10 = VANTREL_VNT10_PATH;
  const Case cases[] = {
      {"keys from /dev/null", vnt10 + " </dev/null",
       "VNT10 stopped: standard input is not a terminal, and it has ended.", 129},
      {"a terminal without cursor addressing", "TERM=dumb " + vnt10, "VNT10: cannot use the terminal type \"dumb\"",
       1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TmuxSession s(folder.path(), c.command + "; echo exit=$?");
    EXPECT_TRUE(s.WaitFor("exit=" + std::to_string(c.status)));
    std::string shown;
    for (const std::string& row : s.Screen()) shown += row + "\n";
    EXPECT_NE(shown.find(c.message), std::string::npos) << shown;
  }
}

TEST_F(Vnt10, SmallTerminalGetsAClearMessage) {
  auto s = Start(70, 20);
  ASSERT_TRUE(s->WaitFor("80"));
  ASSERT_TRUE(s->WaitExit());
}

// Whether `stty -a` shows a mode switched on ("echo") rather than off ("-echo").
bool ModeOn(const std::string& modes, const std::string& mode) {
  // The blank in front keeps "-echo" from matching, and the blank or newline behind keeps "echo"
  // from matching "echoe". A mode at the very start of a line is not found.
  return modes.find(" " + mode + " ") != std::string::npos ||
         modes.find(" " + mode + "\n") != std::string::npos;
}

TEST_F(Vnt10, TerminationAndHangUpRestoreTheTerminal) {
  for (int sig : {SIGTERM, SIGHUP}) {
    auto s = Start();
    ToMainMenu(*s);
    // Without this check, echo being on at the end would not show that anything was restored.
    EXPECT_FALSE(ModeOn(s->TtyModes(), "echo"));  // the program's own modes while it runs
    int pid = s->Pid();
    // kill with pid 0 would signal the test's own process group, and a negative pid other groups.
    ASSERT_GT(pid, 0);
    ::kill(pid, sig);
    ASSERT_TRUE(s->WaitExit()) << sig;
    // Read only after the exit, since the program changes the modes back on its way out.
    const std::string modes = s->TtyModes();
    EXPECT_TRUE(ModeOn(modes, "echo")) << sig << ": " << modes;
    EXPECT_TRUE(ModeOn(modes, "icanon")) << sig << ": " << modes;
  }
}

// A terminal closed under the program (its window closed, its connection
// lost) ends it within a bounded time, wherever it waits for a key.  The
// terminal and the program share one processor, as on a busy machine, so
// that the hang-up's last signals (SIGHUP and SIGCONT, sent as the pane's
// shell exits) may come while the program is already ending; in a sanitizer
// build its leak check then has it stopped, and a SIGCONT that cancels that
// stop leaves it waiting for ever.  A few rounds, as that moment varies.
TEST_F(Vnt10, EndsWhenItsTerminalIsClosed) {
  struct Case {
    const char* where;
    bool toMenu;
  };
  for (int round = 1; round <= 3; ++round) {
    for (const Case& c : {Case{"the first title screen", false}, Case{"the main menu", true}}) {
      SCOPED_TRACE(std::string(c.where) + ", round " + std::to_string(round));
      auto s = Start();
      ASSERT_TRUE(c.toMenu ? s->ToMainMenu() : s->WaitFor("Touch a key to Continue, or Wait 45 Seconds."));
      const int pid = s->Pid();
      ASSERT_GT(pid, 0);
      cpu_set_t one;
      CPU_ZERO(&one);
      CPU_SET(std::max(::sched_getcpu(), 0), &one);
      for (int shared : {s->ServerPid(), pid}) ::sched_setaffinity(shared, sizeof one, &one);
      s->CloseTerminal();
      const bool ended = testing::ProcessEnds(pid, std::chrono::seconds(20));
      if (!ended) ::kill(pid, SIGKILL);  // nothing outlives the test
      EXPECT_TRUE(ended);
    }
  }
}

TEST_F(Vnt10, CtrlCEndsTheProgramCleanly) {
  auto s = Start();
  ToMainMenu(*s);
  // Goes through the terminal as a keystroke, unlike the signals above, which are sent straight to
  // the process.
  s->Keys("C-c");
  ASSERT_TRUE(s->WaitExit());
  EXPECT_TRUE(ModeOn(s->TtyModes(), "echo"));
}

TEST_F(Vnt10, HiddenZKeyHandsTheTerminalToAShellAndTheProgramEndsAfter) {
  auto s = std::make_unique<TmuxSession>(folder.path(), std::string("SHELL=/bin/sh ") + VANTREL_VNT10_PATH);
  ToMainMenu(*s);
  const int pid = s->Pid();
  ASSERT_GT(pid, 0);
  s->Type("Z");
  // The shell reads the next keys: they wait for its prompt, or the program
  // could still take them as keys of the menu.
  ASSERT_TRUE(s->WaitForShellPrompt());
  s->Type("echo SHELL-$((40+2))");
  s->Keys("Enter");
  ASSERT_TRUE(s->WaitFor("SHELL-42"));
  EXPECT_EQ(::kill(pid, 0), 0);  // the program waits for the shell
  s->Type("exit");
  s->Keys("Enter");
  bool ended = false;
  for (int i = 0; i < 200 && !ended; ++i) {
    ended = ::kill(pid, 0) != 0;
    if (!ended) std::this_thread::sleep_for(milliseconds(50));
  }
  EXPECT_TRUE(ended) << "VNT10 did not end after the shell";
  EXPECT_TRUE(ModeOn(s->TtyModes(), "echo"));
}

FieldParam Param(const std::string& formDat, int n) {
  // Field numbers count from 1 and records have a fixed size, so field 8 starts after 7 records. A
  // number beyond the table makes substr throw.
  return DecodeFieldParam(std::string_view(formDat).substr(
      static_cast<std::size_t>(n - 1) * formdat::kRecordSize, formdat::kRecordSize));
}

TEST_F(Vnt10, FieldsOfTwoScreensAndAW2AreStoredAndShownAgain) {
  auto s = Start();
  ToMainMenu(*s);
  // Form 1040, screen 1: names (typed in lower case, stored in capitals).
  ASSERT_TRUE(testing::OpenNewForm1040(*s));
  s->Type("john");
  s->Keys("Enter");
  s->Type("doe");
  s->Keys("Enter");
  // Screen 2: the line 6a box.
  s->Keys("NPage");
  ASSERT_TRUE(s->WaitFor("Screen 2 of 8"));
  s->Type("x");
  s->Keys("Escape");
  ASSERT_TRUE(s->WaitFor("Current Editing: 12345678.9RT"));

  // W-2 #3 from the statement grid (cell 23 of the form grid).
  for (int i = 0; i < 4; ++i) s->Keys("Down");
  s->Keys("Right");
  s->Keys("Right");
  ASSERT_TRUE(s->WaitForRow(23, "Wage and Tax Statement"));
  s->Keys("Enter");
  ASSERT_TRUE(s->WaitFor("W-2 #1 EMPTY"));
  s->Keys("Right");
  s->Keys("Right");
  s->Keys("Enter");
  ASSERT_TRUE(s->WaitFor("Name of Locality....["));
  s->Type("c123");
  s->Keys("Down");
  s->Type("acme tools");
  s->Keys("Escape");
  ASSERT_TRUE(s->WaitFor("W-2 #3 DATA"));
  EXPECT_NE(s->Row(6).find("W-2 #2 EMPTY"), std::string::npos) << s->Row(6);
  s->Keys("Escape");
  ASSERT_TRUE(s->WaitFor("Current Editing: 12345678.9RT"));
  s->Keys("Escape");
  ASSERT_TRUE(s->WaitFor("Your Choices Are:"));

  // The return again, through the list of returns.
  s->Type("2");
  ASSERT_TRUE(s->WaitForRow(5, "12345678.9RT"));
  s->Keys("Enter");
  ASSERT_TRUE(s->WaitFor("Current Editing: 12345678.9RT"));
  s->Keys("Enter");
  ASSERT_TRUE(s->WaitFor("Screen 1 of 8"));
  EXPECT_NE(s->Row(4).find("JOHN"), std::string::npos) << s->Row(4);
  EXPECT_NE(s->Row(5).find("DOE"), std::string::npos) << s->Row(5);
  s->Keys("NPage");
  ASSERT_TRUE(s->WaitFor("Screen 2 of 8"));
  EXPECT_NE(s->Row(3).find("[X]"), std::string::npos) << s->Row(3);
  s->Keys("Escape");
  ASSERT_TRUE(s->WaitFor("Current Editing: 12345678.9RT"));
  s->Keys("Escape");
  ASSERT_TRUE(s->WaitFor("Your Choices Are:"));
  s->Type("6");
  ASSERT_TRUE(s->WaitExit());

  const std::string formDat = ReadFile(folder.path() / "FORM.DAT");
  const std::string file = ReadFile(folder.path() / "12345678.9RT");
  ASSERT_EQ(file.size(), 66975u);
  // Each typed field holds its value padded to its length, and nothing else
  // was written: every other byte is still a blank.
  const int w2Copy3 = 34 * 3 + 2958;
  const std::pair<int, std::string> typed[] = {
      {8, "JOHN"}, {9, "DOE"}, {28, "X"}, {w2Copy3, "C123"}, {w2Copy3 + 1, "ACME TOOLS"}};
  std::string rest = file;
  for (const auto& [n, value] : typed) {
    FieldParam f = Param(formDat, n);
    std::string expected = value;
    expected.resize(static_cast<std::size_t>(f.length), ' ');
    const auto at = static_cast<std::size_t>(f.position - 1);
    EXPECT_EQ(file.substr(at, static_cast<std::size_t>(f.length)), expected) << "field " << n;
    rest.replace(at, static_cast<std::size_t>(f.length), std::string(static_cast<std::size_t>(f.length), ' '));
  }
  EXPECT_EQ(rest.find_first_not_of(' '), std::string::npos);
}

}  // namespace
}  // namespace vantrel

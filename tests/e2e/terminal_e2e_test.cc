// VNT10 as a preparer meets it in a real terminal (tmux): stopped and
// continued, repainted, on an old terminal type, in a window that shrinks,
// ended while a field is typed, started twice in one folder, and with return
// files it must not touch.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <thread>

#include "forms/field_param.h"
#include "tests/e2e/tmux_session.h"
#include "tests/support/fixtures.h"
#include "tests/support/vnt10_steps.h"

namespace vantrel {
namespace {

namespace fs = std::filesystem;
using std::chrono::milliseconds;
using testing::TempFolder;
using testing::TmuxSession;

const char* const kDataFiles[] = {"FORM.DAT", "SCREENS.DAT", "8453.dat", "vntguide.doc"};

std::string ReadFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::string Join(const std::vector<std::string>& rows) {
  std::string all;
  for (const auto& r : rows) all += r + "\n";
  return all;
}

class Terminal : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* f : kDataFiles) fs::copy_file(testing::RealDataDir() / f, folder.path() / f);
  }
  std::unique_ptr<TmuxSession> Start(const std::string& prefix = "") {
    return std::make_unique<TmuxSession>(folder.path(), prefix + VANTREL_VNT10_PATH);
  }
  // From the first title screen to the main menu.
  static void ToMainMenu(TmuxSession& s) {
    ASSERT_TRUE(s.ToMainMenu());
  }
  // The main menu drawn whole: both rule lines, every line of the menu and
  // the help lines.
  static ::testing::AssertionResult WholeMenu(const TmuxSession& s) {
    const std::vector<std::string> rows = s.Screen();
    auto has = [&](int row, const std::string& text) {
      return row <= static_cast<int>(rows.size()) &&
             rows[static_cast<std::size_t>(row - 1)].find(text) != std::string::npos;
    };
    if (has(1, "VANTREL Version 10.1") && has(2, "────────") && has(7, "════════") &&
        has(8, "1) Add Return #:") && has(13, "6) Quit to DOS") && has(22, "────────") &&
        has(25, "Or Press ESCAPE to go back to DOS."))
      return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the menu is not whole:\n" << Join(rows);
  }
  static ::testing::AssertionResult WaitWholeMenu(const TmuxSession& s) {
    for (int i = 0; i < 100; ++i) {
      if (WholeMenu(s)) return ::testing::AssertionSuccess();
      std::this_thread::sleep_for(milliseconds(50));
    }
    return WholeMenu(s);
  }
  // The files in the folder other than the data files and the lock.
  std::set<std::string> OtherFiles() const {
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(folder.path())) names.insert(e.path().filename());
    for (const char* f : kDataFiles) names.erase(f);
    names.erase("VNT10.LCK");
    return names;
  }
  TempFolder folder;
};

TEST_F(Terminal, CtrlZAndFgGiveTheWholePictureBack) {
  // A job-control shell in the pane, as a preparer has.
  TmuxSession s(folder.path(), "bash --norc --noprofile -i");
  ASSERT_TRUE(s.WaitForShellPrompt());
  s.Type(VANTREL_VNT10_PATH);
  s.Keys("Enter");
  ToMainMenu(s);
  s.Keys("C-z");
  ASSERT_TRUE(s.WaitFor("Stopped")) << Join(s.Screen());
  ASSERT_TRUE(s.WaitForShellPrompt()) << Join(s.Screen());
  // The shell has the terminal back, without the picture: a tenth of a
  // second for a program that would draw it again.
  EXPECT_FALSE(s.WaitFor("Your Choices Are:", milliseconds(100))) << Join(s.Screen());
  s.Type("fg");
  s.Keys("Enter");
  EXPECT_TRUE(WaitWholeMenu(s));
  // And the program its own modes: keys work as before.
  s.Type("1");
  ASSERT_TRUE(s.WaitForRow(14, "New Primary SSN:"));
  s.Keys("Escape");
  s.Type("6");
  EXPECT_TRUE(s.WaitExit());
}

TEST_F(Terminal, ContinuedAfterAStopFromOutsideSetsItsModesAndPictureAgain) {
  auto s = Start();
  ToMainMenu(*s);
  const int pid = s->Pid();
  ASSERT_GT(pid, 0);
  ASSERT_EQ(::kill(pid, SIGSTOP), 0);
  // Meanwhile someone else uses the terminal: line mode with echo, and
  // text over the picture.
  ASSERT_EQ(std::system(("stty -F " + s->Tty() + " icanon echo").c_str()), 0);
  {
    std::ofstream tty(s->Tty());
    tty << "\x1b[H\x1b[2JSOMEONE ELSE" << std::flush;
  }
  ASSERT_TRUE(s->WaitFor("SOMEONE ELSE"));
  ASSERT_EQ(::kill(pid, SIGCONT), 0);
  EXPECT_TRUE(WaitWholeMenu(*s));
  const std::string modes = s->TtyModes();
  EXPECT_NE(modes.find("-icanon"), std::string::npos) << modes;
  EXPECT_NE(modes.find("-echo "), std::string::npos) << modes;
  s->Type("1");
  EXPECT_TRUE(s->WaitForRow(14, "New Primary SSN:"));
}

TEST_F(Terminal, CtrlLRepaintsWhateverSpoiltTheScreen) {
  auto s = Start();
  ToMainMenu(*s);
  s->Type("1");
  ASSERT_TRUE(s->WaitForRow(14, "New Primary SSN:"));
  s->Type("12");
  // Something else writes over the picture (a message from the system).
  {
    std::ofstream tty(s->Tty());
    tty << "\x1b[2;1H\x1b[2KSPOILT\x1b[22;1H\x1b[2K" << std::flush;
  }
  ASSERT_TRUE(s->WaitFor("SPOILT"));
  s->Keys("C-l");
  EXPECT_TRUE(WaitWholeMenu(*s));
  // The fifth of a second gives a repaint that leaves the spoilt text, or a
  // message about Ctrl-L, the time to show.
  EXPECT_FALSE(s->WaitFor("SPOILT", milliseconds(200)));
  // Ctrl-L is no key for the field: no message, and typing goes on.
  EXPECT_FALSE(s->WaitFor("Invalid Characters Entered!", milliseconds(200)));
  s->Type("3");
  EXPECT_TRUE(s->WaitForRow(14, "123"));
}

TEST_F(Terminal, OldTerminalTypeGetsNoPaddingText) {
  for (const char* term : {"vt100", "vt220"}) {
    SCOPED_TRACE(term);
    TempFolder own;
    for (const char* f : kDataFiles) fs::copy_file(testing::RealDataDir() / f, own.path() / f);
    TmuxSession s(own.path(), std::string("env TERM=") + term + " " + VANTREL_VNT10_PATH);
    ToMainMenu(s);
    s.Keys("Down");
    s.Keys("Up");
    // The fifth of a second lets the two moves be drawn, in whatever the
    // terminal type asks for; padding text would be drawn with them.
    std::this_thread::sleep_for(milliseconds(200));
    const std::string screen = Join(s.Screen());
    EXPECT_EQ(screen.find("$<"), std::string::npos) << screen;
    EXPECT_NE(screen.find("6) Quit to DOS"), std::string::npos) << screen;
    s.Type("6");
    EXPECT_TRUE(s.WaitExit());
  }
}

TEST_F(Terminal, WindowShrunkShowsANoticeAndGrownShowsThePictureAgain) {
  auto s = Start();
  ToMainMenu(*s);
  s->Resize(70, 20);
  ASSERT_TRUE(s->WaitForRow(1, "The window must be at least 80x25; it is 70x20."))
      << Join(s->Screen());
  // A tenth of a second for a program that would draw its picture anyway.
  EXPECT_FALSE(s->WaitFor("Your Choices Are:", milliseconds(100)));
  // A key typed meanwhile does nothing: the user cannot see what it would do.
  s->Type("1");
  s->Resize(80, 25);
  EXPECT_TRUE(WaitWholeMenu(*s));
  // A fifth of a second for the prompt the key would have brought.
  EXPECT_FALSE(s->WaitFor("New Primary SSN:", milliseconds(200)));
  s->Type("6");
  EXPECT_TRUE(s->WaitExit());
}

FieldParam Param(const std::string& formDat, int n) {
  return DecodeFieldParam(std::string_view(formDat).substr(
      static_cast<std::size_t>(n - 1) * formdat::kRecordSize, formdat::kRecordSize));
}

TEST_F(Terminal, EndingWhileAFieldIsTypedStoresTheField) {
  for (int sig : {SIGTERM, SIGHUP}) {
    SCOPED_TRACE(sig);
    fs::remove(folder.path() / "12345678.9RT");
    auto s = Start();
    ToMainMenu(*s);
    ASSERT_TRUE(testing::OpenNewForm1040(*s));
    s->Type("john");  // the first name, not left yet
    ASSERT_TRUE(s->WaitFor("JOHN"));
    const int pid = s->Pid();
    ASSERT_GT(pid, 0);
    ::kill(pid, sig);
    ASSERT_TRUE(s->WaitExit());
    EXPECT_NE(s->TtyModes().find(" echo "), std::string::npos);

    const std::string file = ReadFile(folder.path() / "12345678.9RT");
    ASSERT_EQ(file.size(), 66975u);
    const FieldParam f = Param(ReadFile(folder.path() / "FORM.DAT"), 8);
    std::string expected = "JOHN";
    expected.resize(static_cast<std::size_t>(f.length), ' ');
    EXPECT_EQ(file.substr(static_cast<std::size_t>(f.position - 1), expected.size()), expected);
  }
}

TEST_F(Terminal, SecondProgramInTheFolderRefusesAndTheFirstGoesOn) {
  auto first = Start();
  ASSERT_TRUE(first->WaitFor("Touch a key to Continue, or Wait 45 Seconds."));
  auto second = Start();
  EXPECT_TRUE(second->WaitFor("VNT10 cannot start: another VNT10 is using this folder."))
      << Join(second->Screen());
  EXPECT_TRUE(second->WaitExit());
  ToMainMenu(*first);
  first->Type("6");
  ASSERT_TRUE(first->WaitExit());
  // Once the first has ended, the folder is free.
  auto third = Start();
  EXPECT_TRUE(third->WaitFor("Touch a key to Continue, or Wait 45 Seconds."));
}

TEST_F(Terminal, ReturnOfTheWrongSizeIsListedButRefusedUntouched) {
  const std::string cut(1000, ' ');
  std::ofstream(folder.path() / "98765432.1RT", std::ios::binary) << cut;
  auto s = Start();
  ToMainMenu(*s);
  EXPECT_NE(s->Row(9).find("2) Edit an Existing Return"), std::string::npos);
  s->Type("2");
  ASSERT_TRUE(s->WaitForRow(5, "98765432.1RT"));
  s->Keys("Enter");
  EXPECT_TRUE(s->WaitForRow(
      24, "Cannot open the return file 98765432.1RT: damaged: 1000 bytes, not 66975."))
      << Join(s->Screen());
  s->Type(" ");
  s->Keys("Escape");
  ASSERT_TRUE(s->WaitFor("Your Choices Are:"));
  s->Type("6");
  ASSERT_TRUE(s->WaitExit());
  EXPECT_EQ(ReadFile(folder.path() / "98765432.1RT"), cut);
}

TEST_F(Terminal, CreateThatFailsLeavesNoFile) {
  // A file-size limit below a return's size: the disk "fills" part way.
  auto s = Start("sh -c 'trap \"\" XFSZ; ulimit -f 40; exec \"$0\"' ");
  ToMainMenu(*s);
  s->Type("1");
  ASSERT_TRUE(s->WaitForRow(14, "New Primary SSN:"));
  s->Type("123456789");
  s->Keys("Enter");
  EXPECT_TRUE(
      s->WaitForRow(24, "Cannot create the return file 12345678.9RT: File too large."))
      << Join(s->Screen());
  EXPECT_TRUE(OtherFiles().empty()) << *OtherFiles().begin();
  s->Type(" ");
  ASSERT_TRUE(s->WaitFor("Your Choices Are:"));
  EXPECT_NE(s->Row(8).find("1) Add Return #: 1"), std::string::npos) << s->Row(8);
  s->Type("6");
  ASSERT_TRUE(s->WaitExit());
  EXPECT_TRUE(OtherFiles().empty());
}

TEST_F(Terminal, OutputThatIsNoTerminalIsNamed) {
  auto s = Start("sh -c '\"$0\" | cat' ");
  EXPECT_TRUE(s->WaitFor("VNT10: standard output is not a terminal")) << Join(s->Screen());
}

}  // namespace
}  // namespace vantrel

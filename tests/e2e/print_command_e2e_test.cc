// A print command that never ends (a network printer that keeps its
// connection open), end to end in tmux: VNT10 printing a return and guideprt
// printing the guide both wait on it, and a signal to stop still ends the
// program at once, ends the command too, and gives the terminal back.
#include <gtest/gtest.h>

#include <signal.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>
#include <string>

#include "core/return_fields.h"
#include "tests/e2e/tmux_session.h"
#include "tests/support/fixtures.h"
#include "tests/support/run_tool.h"
#include "xmitfile/build_xmit_file.h"

namespace vantrel {
namespace {

namespace fs = std::filesystem;
using testing::TempFolder;
using testing::TmuxSession;

std::string ReadFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

bool ModeOn(const std::string& modes, const std::string& mode) {
  return modes.find(" " + mode + " ") != std::string::npos || modes.find(" " + mode + "\n") != std::string::npos;
}

TEST(PrintCommandE2e, ASignalEndsTheProgramAndTheCommandItWaitsOn) {
  struct Case {
    const char* name;
    bool guide;           // guideprt printing the guide, else VNT10 printing a return
    std::string waiting;  // shown while the job waits on the command
    std::string stop;     // "C-c" typed, else the signal sent
    int signal;
  };
  const Case cases[] = {
      {"VNT10, terminated", false, "Printing Form 8453 Page 2", "", SIGTERM},
      {"VNT10, interrupted from the keyboard", false, "Printing Form 8453 Page 2", "C-c", SIGINT},
      {"guideprt, hung up", true, "Printing page #", "", SIGHUP},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    testing::CopyDataSet(folder.path());
    // The command notes its pid and then waits for ever, reading nothing.
    folder.Write("stuck.sh", "#!/bin/sh\necho $$ > command.pid\nexec sleep 1000\n");
    fs::permissions(folder.path() / "stuck.sh", fs::perms::owner_all);
    folder.Write("VANTREL.INI", "[printer]\nlpt1 = |" + (folder.path() / "stuck.sh").string() + "\n");
    std::unique_ptr<TmuxSession> s;
    if (c.guide) {
      s = std::make_unique<TmuxSession>(folder.path(),
                                        std::string(VANTREL_TEST_RUN_DIR) + "/guideprt; echo exit=$?");
      ASSERT_TRUE(s->WaitForRow(25, "Press <ESCAPE> to quit"));
      s->Type(" ");
    } else {
      ReturnImage blank(testing::RealFieldTable());
      blank.Write(11, "123456789");  // the builder takes a return with its primary SSN
      std::string reason;
      ASSERT_TRUE(blank.SaveFile(folder.path() / "12345678.9RT", &reason)) << reason;
      ASSERT_TRUE(BuildXmitFile(0, blank, testing::RealFieldTable(), folder.path() / "12345678.9XT", {}, &reason));
      s = std::make_unique<TmuxSession>(folder.path(), std::string(VANTREL_VNT10_PATH) + "; echo exit=$?");
      ASSERT_TRUE(s->ToMainMenu());
      s->Type("4");
      ASSERT_TRUE(s->WaitForRow(5, "12345678.9XT"));
      s->Keys("Enter");
    }
    ASSERT_TRUE(s->WaitFor(c.waiting));
    const int program = s->Pid();
    int command = 0;
    for (int i = 0; i < 500 && command == 0; ++i) {
      command = std::atoi(ReadFile(folder.path() / "command.pid").c_str());
      if (command == 0) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_GT(program, 0);
    ASSERT_GT(command, 0);
    if (c.stop.empty()) {
      ::kill(program, c.signal);
    } else {
      s->Keys(c.stop);
    }
    EXPECT_TRUE(s->WaitFor("exit=" + std::to_string(128 + c.signal)));
    EXPECT_TRUE(testing::ProcessEnds(command, std::chrono::seconds(5)));
    const std::string modes = s->TtyModes();
    EXPECT_TRUE(ModeOn(modes, "echo")) << modes;
    EXPECT_TRUE(ModeOn(modes, "icanon")) << modes;
  }
}

}  // namespace
}  // namespace vantrel

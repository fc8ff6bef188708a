// What a VNT10 killed at the worst moment leaves, and what the next start
// does with it, on the built program: a build stopped between the write of
// its transmission file and the rename (VANTREL_TEST_STOP, see
// platform/replace_file.h) and then killed leaves its temporary file, and
// the next start removes it; a start that cannot even reach the terminal
// still removes a customer file and temporary files first.
#include <gtest/gtest.h>

#include <signal.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "core/field_params.h"
#include "core/return_fields.h"
#include "platform/read_file.h"
#include "platform/replace_file.h"
#include "tests/e2e/tmux_session.h"
#include "tests/support/fixtures.h"
#include "xmitfile/build_xmit_file.h"

namespace vantrel {
namespace {

namespace fs = std::filesystem;
using testing::TempFolder;
using testing::TmuxSession;

constexpr const char* kReturn = "12345678.9RT";

// The names in `dir` that are temporary files of `stem`.
std::vector<std::string> TemporariesOf(const fs::path& dir, const std::string& stem) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(dir))
    if (TemporaryStem(e.path().filename().string()) == stem) names.push_back(e.path().filename().string());
  return names;
}

// Whether process `pid` has stopped (its state in /proc is "T").
bool WaitStopped(int pid) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (std::chrono::steady_clock::now() < end) {
    const std::string stat = ReadWholeFile("/proc/" + std::to_string(pid) + "/stat").value_or("");
    const std::size_t close = stat.rfind(')');
    if (close != std::string::npos && close + 2 < stat.size() && stat[close + 2] == 'T') return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return false;
}

TEST(KillAtTheSync, ABuildKilledBeforeItsRenameLeavesNoTemporaryFileAfterTheNextStart) {
  TempFolder folder;
  testing::CopyDataSet(folder.path());
  FieldParamFile table;
  table.Open(folder.path() / "FORM.DAT");
  ReturnImage clean(table);
  for (const auto& [n, text] : std::vector<std::pair<int, std::string>>{
           {347, "JOHN"}, {348, "DOE"}, {350, "123456789"}, {351, "1 MAIN ST"}, {352, "ALBANY"},
           {353, "NY"}, {354, "12208"}, {356, "X"}})
    clean.Write(n, text);
  std::string reason;
  ASSERT_TRUE(clean.SaveFile(folder.path() / kReturn, &reason)) << reason;

  auto s = std::make_unique<TmuxSession>(folder.path(),
                                         std::string("VANTREL_TEST_STOP=rename ") + VANTREL_VNT10_PATH);
  ASSERT_TRUE(s->ToMainMenu());
  const int pid = s->Pid();
  ASSERT_GT(pid, 0);
  s->Type("3");
  ASSERT_TRUE(s->WaitForRow(14, "Create Xmit File Using:"));
  s->Type("2");
  ASSERT_TRUE(s->WaitForRow(5, kReturn));
  s->Keys("Enter");
  ASSERT_TRUE(WaitStopped(pid)) << "the build did not stop before its rename";
  // The whole file is written under its temporary name, not yet in place.
  const std::vector<std::string> temps = TemporariesOf(folder.path(), "12345678.9XT");
  ASSERT_EQ(temps.size(), 1u);
  {
    // It holds the records of the return as stamped just before.
    ReturnImage stamped(table);
    ASSERT_TRUE(stamped.LoadFile(folder.path() / kReturn, &reason)) << reason;
    EXPECT_EQ(ReadWholeFile(folder.path() / temps[0]).value_or(""),
              BuildXmitRecords(2, stamped, table).bytes);
  }
  EXPECT_FALSE(fs::exists(folder.path() / "12345678.9XT"));
  ASSERT_EQ(::kill(pid, SIGKILL), 0);
  s.reset();

  s = std::make_unique<TmuxSession>(folder.path(), VANTREL_VNT10_PATH);
  ASSERT_TRUE(s->ToMainMenu());
  EXPECT_TRUE(TemporariesOf(folder.path(), "12345678.9XT").empty());
  EXPECT_FALSE(fs::exists(folder.path() / "12345678.9XT"));
  s->Type("6");
  EXPECT_TRUE(s->WaitExit());
}

TEST(LeftoversAtStart, GoEvenWhenVnt10CannotReachTheTerminal) {
  TempFolder folder;
  testing::CopyDataSet(folder.path());
  for (const char* name : {"12345678.9CL", "12345678.9XT.WWFq52", "12345678.9RT"})
    folder.Write(name, "x");
  // Standard output is a file: the program refuses to start.
  const std::string line = "cd '" + folder.path().string() + "' && " + VANTREL_VNT10_PATH +
                           " </dev/null >out.txt 2>err.txt";
  const int status = std::system(line.c_str());
  EXPECT_NE(status, 0);
  EXPECT_NE(folder.Read("err.txt").find("not a terminal"), std::string::npos) << folder.Read("err.txt");
  EXPECT_FALSE(fs::exists(folder.path() / "12345678.9CL"));
  EXPECT_FALSE(fs::exists(folder.path() / "12345678.9XT.WWFq52"));
  EXPECT_TRUE(fs::exists(folder.path() / "12345678.9RT"));
}

}  // namespace
}  // namespace vantrel

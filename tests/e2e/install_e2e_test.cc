// The launcher and the Debian package, end to end in a real terminal (tmux,
// 80 x 25): the launcher refreshes the working folder's data files and
// touches nothing else in it, whatever links were planted there; the package
// that cpack makes of this build unpacks anywhere and runs from there (its
// launcher finds its own data files), carries its manual pages and its
// dependencies, and passes lintian without an error.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <map>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "platform/read_file.h"
#include "tests/e2e/tmux_session.h"
#include "tests/support/fixtures.h"
#include "tests/support/run_tool.h"

namespace vantrel {
namespace {

namespace fs = std::filesystem;
using testing::Quote;
using testing::TempFolder;
using testing::TmuxSession;

const char* const kDataFiles[] = {"FORM.DAT", "SCREENS.DAT", "8453.dat", "vntguide.doc", "VANTREL.INI.example"};

std::string Read(const fs::path& p) { return ReadWholeFile(p).value_or("<unreadable>"); }

// Starts `launcher` with VANTREL_HOME=`home` in tmux, goes to the main menu
// and quits with Escape; the launcher must end with status 0.  (VNT10 itself
// removes a customer file a call left behind.)
void RunToTheMenuAndBack(const fs::path& launcher, const fs::path& home, const fs::path& from) {
  auto s = std::make_unique<TmuxSession>(
      from, "VANTREL_HOME=" + Quote(home.string()) + " " + Quote(launcher.string()) + "; echo launcher-exit=$?");
  if (!s->ToMainMenu()) {
    std::string screen;
    for (const std::string& row : s->Screen()) screen += row + "\n";
    FAIL() << "the main menu did not come:\n" << screen;
  }
  s->Keys("Escape");
  EXPECT_TRUE(s->WaitFor("launcher-exit=0"));
}

mode_t Mode(const fs::path& p) {
  struct stat st {};
  return ::lstat(p.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
}

// `vantrel guideprt` in tmux, Escape at its prompt: the launcher's refresh
// and nothing else touches the working folder.
void RunGuideprtAndBack(const fs::path& launcher, const fs::path& home, const fs::path& from) {
  auto s = std::make_unique<TmuxSession>(from, "VANTREL_HOME=" + Quote(home.string()) + " " +
                                                   Quote(launcher.string()) + " guideprt; echo launcher-exit=$?");
  ASSERT_TRUE(s->WaitForRow(25, "Press <ESCAPE> to quit"));
  s->Keys("Escape");
  EXPECT_TRUE(s->WaitFor("launcher-exit=0"));
}

TEST(Launcher, RefreshesTheDataFilesAndTouchesNothingElse) {
  TempFolder folder;
  const fs::path home = folder.path() / "work";
  fs::create_directory(home);
  // What a preparer's folder holds, with an old FORM.DAT ...
  const std::map<std::string, std::string> kept = {
      {"12345678.9RT", std::string(66975, ' ')}, {"12345678.9XT", "0042 xmit"}, {"12345678.9ER", "errors"},
      {"12345678.9CL", "customer"}, {"VANTREL.INI", "[printer]\nlpt1 = pdf:printouts\n"},
      {"PRINTER.PRN", "\x12\r\nold jobs"}};
  for (const auto& [name, bytes] : kept) folder.Write("work/" + name, bytes);
  folder.Write("work/FORM.DAT", "an old FORM.DAT");
  // ... and links planted where the data files and the old run.sh's
  // temporary names go, pointing at a file that must stay as it is.
  folder.Write("precious", "precious");
  fs::create_symlink(folder.path() / "precious", home / "SCREENS.DAT");
  fs::create_symlink(folder.path() / "precious", home / ".SCREENS.DAT.new");
  fs::create_symlink(folder.path() / "precious", home / ".8453.dat.new");

  ASSERT_NO_FATAL_FAILURE(RunGuideprtAndBack(fs::path(VANTREL_TEST_RUN_DIR) / "vantrel", home, folder.path()));

  for (const char* name : kDataFiles) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(fs::is_symlink(home / name));
    EXPECT_EQ(Read(home / name), Read(fs::path(VANTREL_TEST_RUN_DIR) / name));
  }
  EXPECT_EQ(Read(folder.path() / "precious"), "precious");
  for (const auto& [name, bytes] : kept) EXPECT_EQ(Read(home / name), bytes) << name;
  // Nothing of the refresh is left behind.
  for (const auto& e : fs::directory_iterator(home))
    EXPECT_EQ(e.path().filename().string().rfind(".vantrel-refresh", 0), std::string::npos) << e.path();
}

TEST(Launcher, MakesAPrivateWorkingFolderOnFirstUse) {
  TempFolder folder;
  const fs::path home = folder.path() / "new" / "vantrel";
  ASSERT_NO_FATAL_FAILURE(
      RunToTheMenuAndBack(fs::path(VANTREL_TEST_RUN_DIR) / "vantrel", home, folder.path()));
  EXPECT_EQ(Mode(home), 0700u);
  for (const char* name : kDataFiles) EXPECT_TRUE(fs::is_regular_file(home / name)) << name;
}

// The package of this build, made by cpack into a temporary folder.
struct Package {
  explicit Package(const TempFolder& folder) {
    const testing::Ran arch = testing::RunIn(folder.path(), "dpkg --print-architecture");
    std::string a = arch.out;
    while (!a.empty() && a.back() == '\n') a.pop_back();
    deb = folder.path() / "out" / ("vantrel_10.1-1_" + a + ".deb");
    made = testing::RunIn(folder.path(), "cpack -G DEB -B " + Quote((folder.path() / "out").string()) +
                                             " --config " + Quote(std::string(VANTREL_TEST_BUILD_DIR) +
                                                                  "/CPackConfig.cmake"));
  }
  fs::path deb;
  testing::Ran made;
};

std::string Field(const fs::path& deb, const std::string& field) {
  return testing::RunIn("/", "dpkg-deb -f " + Quote(deb.string()) + " " + field).out;
}

TEST(DebianPackage, UnpackedAnywhereItRunsWithItsOwnDataAndManualPages) {
  TempFolder folder;
  const Package package(folder);
  ASSERT_EQ(package.made.status, 0) << package.made.out << package.made.err;
  ASSERT_TRUE(fs::is_regular_file(package.deb)) << package.made.out;

  const std::string depends = Field(package.deb, "Depends");
  for (const char* lib : {"libncursesw6", "libcairo2", "libfontconfig1", "fonts-dejavu-core"})
    EXPECT_NE(depends.find(lib), std::string::npos) << depends;
  EXPECT_NE(Field(package.deb, "Recommends").find("lrzsz"), std::string::npos);

  const fs::path root = folder.path() / "root";
  const testing::Ran unpacked = testing::RunIn(
      folder.path(), "dpkg-deb -x " + Quote(package.deb.string()) + " " + Quote(root.string()));
  ASSERT_EQ(unpacked.status, 0) << unpacked.err;
  const fs::path bin = root / "usr" / "bin";
  for (const char* program :
       {"vantrel", "VNT10", "guideprt", "vntcheck", "vntxmit", "vntprint", "vntpdf", "vnthost", "vntview"}) {
    SCOPED_TRACE(program);
    EXPECT_EQ(Mode(bin / program), 0755u);
    // `man PROGRAM` finds the page beside the programs on the PATH.
    const testing::Ran page = testing::RunIn(
        folder.path(), "PATH=" + Quote(bin.string()) + ":$PATH MANWIDTH=80 man -P cat " + program);
    EXPECT_EQ(page.status, 0) << page.err;
    EXPECT_TRUE(std::regex_search(page.out, std::regex("NAME\\n +" + std::string(program) + " +- ")))
        << page.out;
  }

  // The launcher takes its data from the unpacked folder, not from a build.
  const fs::path home = folder.path() / "home";
  ASSERT_NO_FATAL_FAILURE(RunToTheMenuAndBack(bin / "vantrel", home, folder.path()));
  for (const char* name : kDataFiles)
    EXPECT_EQ(Read(home / name), Read(root / "usr" / "share" / "vantrel" / name)) << name;

  // vntcheck runs from there: its version, or its usage line where the tool
  // has no --version yet; never a loader's complaint.
  const testing::Ran version = testing::RunIn(folder.path(), Quote((bin / "vntcheck").string()) + " --version");
  const bool printedVersion = version.status == 0 && version.out == "vntcheck (Vantrel) 10.1\n";
  const bool printedUsage = version.status == 2 && version.err.find("usage: vntcheck") != std::string::npos;
  EXPECT_TRUE(printedVersion || printedUsage) << version.status << "\n" << version.out << version.err;

  // vntview, run where there are no data files, reads those unpacked beside
  // it (made unusable here, so its message names the folder it read).
  const fs::path shared = root / "usr" / "share" / "vantrel";
  const testing::Ran field = testing::RunIn(folder.path(), Quote((bin / "vntview").string()) + " field 8");
  EXPECT_EQ(field.status, 0) << field.err;
  fs::resize_file(shared / "SCREENS.DAT", 0);
  const testing::Ran empty = testing::RunIn(folder.path(), Quote((bin / "vntview").string()) + " field 8");
  EXPECT_NE(empty.status, 0);
  EXPECT_NE(empty.err.find(fs::weakly_canonical(shared).string()), std::string::npos) << empty.err;

  // Debian's package checker finds no error.  Its scratch files go to a
  // folder of the test's own: lintian leaves one in TMPDIR at every run.
  const fs::path scratch = folder.path() / "lintian-tmp";
  fs::create_directory(scratch);
  const testing::Ran lint =
      testing::RunIn(folder.path(), "TMPDIR=" + Quote(scratch.string()) + " lintian " + Quote(package.deb.string()));
  EXPECT_NE(lint.status, 127) << "lintian is not installed (scripts/deps.sh installs it)";
  std::istringstream lines(lint.out + lint.err);
  for (std::string line; std::getline(lines, line);) EXPECT_NE(line.rfind("E: ", 0), 0u) << line;
}

}  // namespace
}  // namespace vantrel

// A data file that is something other than a readable file — a directory in
// its place, or a file the user may not read — stops start-up with a message
// that names the file and the system's reason.
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>

#include "core/field_params.h"
#include "core/program.h"
#include "core/screen_library.h"
#include "core/startup_fault.h"
#include "tests/support/fixtures.h"

namespace vantrel {
namespace {

struct Case {
  const char* id;
  const char* file;
  bool directory;  // else: a file without read permission
  const char* mustSay;
};

class UnusableDataFile : public ::testing::TestWithParam<Case> {};

TEST_P(UnusableDataFile, NamesTheFileAndTheReason) {
  const Case& c = GetParam();
  if (!c.directory && ::geteuid() == 0) GTEST_SKIP() << "root reads every file";
  testing::TestProgram t;
  const std::filesystem::path path = t.folder.path() / c.file;
  if (c.directory) {
    std::filesystem::create_directory(path);
  } else {
    t.folder.Write(c.file, std::string(43, ' '));
    ::chmod(path.c_str(), 0);
  }
  try {
    if (std::string(c.file) == "FORM.DAT") {
      OpenFieldParams(t.p());
    } else {
      OpenScreens(t.p());
    }
    FAIL() << c.id << " was accepted";
  } catch (const StartupFault& f) {
    const std::string m = f.what();
    EXPECT_EQ(m.rfind(std::string(c.file) + ":", 0), 0u) << m;
    EXPECT_NE(m.find(c.mustSay), std::string::npos) << m;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UnusableDataFile,
    ::testing::Values(Case{"FormDatDirectory", "FORM.DAT", true, "Is a directory"},
                      Case{"ScreensDatDirectory", "SCREENS.DAT", true, "not a file"},
                      Case{"FormDatUnreadable", "FORM.DAT", false, "Permission denied"},
                      Case{"ScreensDatUnreadable", "SCREENS.DAT", false, "Permission denied"}),
    [](const auto& tc) { return std::string(tc.param.id); });

}  // namespace
}  // namespace vantrel

// A data file that is something other than a readable file — a directory in
// its place, or a file the user may not read — stops start-up with a message
// that names the file and the system's reason.
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "core/field_params.h"
#include "core/program.h"
#include "core/screen_library.h"
#include "core/startup_fault.h"
#include "platform/read_file.h"
#include "tests/support/fixtures.h"
#include "tests/support/unprivileged.h"

namespace vantrel {
namespace {

struct Case {
  const char* id;
  const char* file;
  bool directory;  // else: a file without read permission
  const char* mustSay;
};

class UnusableDataFile : public ::testing::TestWithParam<Case> {};

// The start-up's message about the data file, or what went otherwise.
std::string OpenDataFile(testing::TestProgram& t, const std::string& file) {
  try {
    if (file == "FORM.DAT") {
      OpenFieldParams(t.p());
    } else {
      OpenScreens(t.p());
    }
    return file + " was accepted";
  } catch (const StartupFault& f) {
    return f.what();
  }
}

TEST_P(UnusableDataFile, NamesTheFileAndTheReason) {
  const Case& c = GetParam();
  testing::TestProgram t;
  const std::filesystem::path path = t.folder.path() / c.file;
  std::string m;
  if (c.directory) {
    std::filesystem::create_directory(path);
    m = OpenDataFile(t, c.file);
  } else {
    // The superuser reads a file whatever its mode: the program runs without
    // those rights, and a readable file beside it shows that it reaches the
    // folder.
    t.folder.Write(c.file, std::string(43, ' '));
    t.folder.Write("READABLE", "yes");
    ASSERT_EQ(::chmod(path.c_str(), 0), 0);
    testing::LetEveryoneThrough(t.folder.path());
    std::string fault;
    const std::optional<std::string> said = testing::WithoutPrivileges(
        [&] {
          if (!ReadWholeFile(t.folder.path() / "READABLE")) return std::string("the folder cannot be reached");
          return OpenDataFile(t, c.file);
        },
        &fault);
    ASSERT_TRUE(said) << fault;
    m = *said;
  }
  EXPECT_EQ(m.rfind(std::string(c.file) + ":", 0), 0u) << m;
  EXPECT_NE(m.find(c.mustSay), std::string::npos) << m;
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

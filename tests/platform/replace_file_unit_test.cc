// Files written whole on the real disk: the new bytes in place of the old,
// the old file kept and no temporary file left when a step fails, a symbolic
// link planted at the temporary name never followed, and every file the
// platform makes private to its owner whatever the umask.
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/output_file.h"
#include "platform/printer.h"
#include "platform/replace_file.h"
#include "tests/support/temp_folder.h"

namespace vantrel {
namespace {

namespace fs = std::filesystem;
using testing::TempFolder;

TEST(ReplaceFile, ANewFileReplacesTheOldOneWhole) {
  TempFolder dir;
  dir.Write("12345678.9XT", std::string(5000, 'o'));
  std::string reason;
  ASSERT_TRUE(ReplaceFile(SystemFiles(), dir.path() / "12345678.9XT", "short", &reason)) << reason;
  EXPECT_EQ(dir.Read("12345678.9XT"), "short");
  EXPECT_EQ(dir.Names(), std::vector<std::string>{"12345678.9XT"});
}

TEST(ReplaceFile, AFileThatCannotBeWrittenIsReportedAndTheOldOneStays) {
  TempFolder dir;
  dir.Write("OLD.XT", "old bytes");
  // A folder standing where the file goes cannot be replaced by a file.
  fs::create_directory(dir.path() / "12345678.9XT");
  dir.Write("12345678.9XT/keep", "x");
  struct Case {
    const char* what;
    fs::path path;
    const char* reason;
  };
  const Case cases[] = {
      {"a folder in the file's place", dir.path() / "12345678.9XT", "Is a directory"},
      {"a folder that does not exist", dir.path() / "missing" / "12345678.9XT",
       "No such file or directory"},
  };
  for (const Case& c : cases) {
    std::string reason;
    EXPECT_FALSE(ReplaceFile(SystemFiles(), c.path, "new bytes", &reason)) << c.what;
    EXPECT_EQ(reason, c.reason) << c.what;
  }
  EXPECT_TRUE(fs::is_directory(dir.path() / "12345678.9XT"));
  EXPECT_EQ(dir.Read("OLD.XT"), "old bytes");
  EXPECT_EQ(dir.Names(), (std::vector<std::string>{"12345678.9XT", "OLD.XT"}));
}

// The real disk, except that a symbolic link to another file is planted at
// each name just before the file is made there, as an attacker racing the
// writer would.
class PlantingFiles : public FileSystem {
 public:
  explicit PlantingFiles(fs::path victim) : victim_(std::move(victim)) {}
  int CreateNew(const fs::path& path, int& handle) override {
    if (planted.size() < 3) {
      fs::create_symlink(victim_, path);
      planted.push_back(path);
    }
    return real_.CreateNew(path, handle);
  }
  int Open(const fs::path& p, OpenFile& o) override { return real_.Open(p, o); }
  int ReadAt(int h, std::uint64_t at, char* into, std::size_t n, std::size_t& got) override {
    return real_.ReadAt(h, at, into, n, got);
  }
  int WriteAt(int h, std::uint64_t at, std::string_view b) override { return real_.WriteAt(h, at, b); }
  int SyncData(int h) override { return real_.SyncData(h); }
  int Sync(int h) override { return real_.Sync(h); }
  int Close(int h) override { return real_.Close(h); }
  int Rename(const fs::path& f, const fs::path& t, bool r) override { return real_.Rename(f, t, r); }
  int Remove(const fs::path& p) override { return real_.Remove(p); }
  int SyncFolder(const fs::path& f) override { return real_.SyncFolder(f); }
  int List(const fs::path& f, std::vector<std::string>& n) override { return real_.List(f, n); }
  std::vector<fs::path> planted;

 private:
  fs::path victim_;
  FileSystem& real_ = SystemFiles();
};

TEST(ReplaceFile, ALinkPlantedAtTheTemporaryNameIsNeitherFollowedNorRemoved) {
  TempFolder dir;
  dir.Write("victim", "not yours");
  PlantingFiles files(dir.path() / "victim");
  std::string reason;
  ASSERT_TRUE(ReplaceFile(files, dir.path() / "12345678.9ER", "Missing City.\r\n", &reason)) << reason;
  EXPECT_EQ(dir.Read("victim"), "not yours");
  EXPECT_EQ(dir.Read("12345678.9ER"), "Missing City.\r\n");
  ASSERT_EQ(files.planted.size(), 3u);
  for (const fs::path& link : files.planted) {
    EXPECT_TRUE(fs::is_symlink(link)) << link;
    EXPECT_EQ(TemporaryStem(link.filename().string()), "12345678.9ER") << link;
  }
}

TEST(TemporaryName, IsTheFileNameAndSixLettersOrDigits) {
  struct Case {
    const char* name;
    const char* stem;
  };
  const Case cases[] = {
      {"12345678.9XT.WWFq52", "12345678.9XT"},
      {"a.b.000000", "a.b"},
      {"12345678.9XT.WWFq5", ""},    // five
      {"12345678.9XT.WWFq5-", ""},   // not a letter or digit
      {"12345678.9XT_WWFq52", ""},   // no dot
      {".WWFq52", ""},               // no name before it
      {"12345678.9ER.new", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(TemporaryStem(c.name), c.stem) << c.name;
}

// Sets the umask for the life of the object.
struct Umask {
  explicit Umask(mode_t mask) : old(::umask(mask)) {}
  ~Umask() { ::umask(old); }
  mode_t old;
};

TEST(PrivateFiles, EveryFileThePlatformMakesIsItsOwnersAloneEvenUnderUmask000) {
  TempFolder dir;
  const Umask open(0);
  struct Case {
    const char* what;
    const char* name;
    std::function<bool(const fs::path&)> make;
  };
  const Case cases[] = {
      {"a file replaced whole", "12345678.9XT",
       [](const fs::path& p) { return ReplaceFile(SystemFiles(), p, "x", nullptr); }},
      {"a tool's new output", "job.prn",
       [](const fs::path& p) {
         OutputFile out;
         return out.Open(p) == 0 && out.Write("x") == 0 && out.Commit() == 0;
       }},
      {"a file printer's first job", "PRINTER.PRN",
       [](const fs::path& p) {
         ConfiguredPrinter lpt1(p.parent_path());
         return lpt1.Open() == PrinterError::kNone && lpt1.Write("x") == PrinterError::kNone &&
                lpt1.Close() == PrinterError::kNone;
       }},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(c.make(dir.path() / c.name)) << c.what;
    struct stat st {};
    ASSERT_EQ(::stat((dir.path() / c.name).c_str(), &st), 0) << c.what;
    EXPECT_EQ(st.st_mode & 0777, 0600u) << c.what;
  }
}

// An output abandoned half-way, as a tool abandons one whose writing failed.
TEST(OutputFile, AnAbandonedOutputLeavesWhatStoodThereAndNothingOfItsOwn) {
  TempFolder dir;
  dir.Write("old.pdf", "old pdf");
  fs::create_symlink("/dev/full", dir.path() / "full-link");
  fs::create_symlink(dir.path() / "nowhere", dir.path() / "dangling");
  struct Case {
    const char* name;
    int openError;
    int writeError;
  };
  const Case cases[] = {
      {"new.pdf", 0, 0},         // made under a temporary name: gone again
      {"old.pdf", 0, 0},         // replaced only at the end: stays as it was
      {"full-link", 0, ENOSPC},  // written where it points, never removed
      {"dangling", ENOENT, 0},   // nothing is made through a link
  };
  for (const Case& c : cases) {
    OutputFile out;
    ASSERT_EQ(out.Open(dir.path() / c.name), c.openError) << c.name;
    if (c.openError != 0) continue;
    EXPECT_EQ(out.Write(std::string(64 * 1024, 'x')), c.writeError) << c.name;
    out.Abandon();
  }
  EXPECT_EQ(dir.Names(), (std::vector<std::string>{"dangling", "full-link", "old.pdf"}));
  EXPECT_EQ(dir.Read("old.pdf"), "old pdf");
  EXPECT_TRUE(fs::is_symlink(dir.path() / "full-link"));
  EXPECT_TRUE(fs::is_character_file("/dev/full"));
}

}  // namespace
}  // namespace vantrel

// Opening the guide file: what counts as a guide, and what is taken as a
// missing one without the program waiting or failing.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "guideprt/guide_file.h"
#include "tests/support/unprivileged.h"

namespace vantrel::guide {
namespace {

namespace fs = std::filesystem;

// Gives each test a temporary folder of its own, fills it with real files, folders, pipes and
// links, and checks what OpenGuide makes of them. A readable regular file yields a stream for
// GuideReader; the other cases must yield null. The folder name holds the process id and the test
// name, so runs side by side do not share files.
class GuideFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("vnt-guide-" + std::to_string(::getpid()) + "-" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir);
  }
  void TearDown() override {
    fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add);
    fs::remove_all(dir);
  }
  void Write(const fs::path& p, const std::string& bytes) {
    std::ofstream out(p, std::ios::binary);
    out << bytes;
  }
  fs::path dir;
};

TEST_F(GuideFolder, ARegularFileIsReadLineByLine) {
  Write(dir / "vntguide.doc", "First\r\nSecond\r\n");
  auto in = OpenGuide(dir / "vntguide.doc");
  ASSERT_NE(in, nullptr);
  GuideReader reader(*in);
  std::string line;
  ASSERT_TRUE(reader.Next(line));
  EXPECT_EQ(line, "First");
  EXPECT_FALSE(reader.AtEnd());
  ASSERT_TRUE(reader.Next(line));
  EXPECT_EQ(line, "Second");
  // The last CR LF ends line two and starts no empty third line, so the end is known without
  // another Next.
  EXPECT_TRUE(reader.AtEnd());
}

TEST_F(GuideFolder, WhatIsNoGuideIsTakenAsMissing) {
  struct Case {
    const char* name;
    fs::path path;
  };
  fs::create_directory(dir / "folder.doc");
  ASSERT_EQ(::mkfifo((dir / "pipe.doc").c_str(), 0600), 0);  // opening it would wait for a writer
  fs::create_symlink(dir / "nowhere", dir / "dangling.doc");
  // Sparse: as large as it claims without taking the disk.
  Write(dir / "huge.doc", "A\r\n");
  fs::resize_file(dir / "huge.doc", kGuideFileBound + 1);
  for (const Case& c : {Case{"no such file", dir / "vntguide.doc"}, Case{"a folder", dir / "folder.doc"},
                        Case{"a pipe", dir / "pipe.doc"}, Case{"a link to nothing", dir / "dangling.doc"},
                        Case{"the zero device", "/dev/zero"}, Case{"a file too large for a guide", dir / "huge.doc"}}) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(OpenGuide(c.path), nullptr);
  }
}

TEST_F(GuideFolder, AGuideInAFolderThatCannotBeReadIsMissing) {
  fs::create_directory(dir / "locked");
  Write(dir / "locked" / "vntguide.doc", "A\r\n");
  Write(dir / "vntguide.doc", "B\r\n");
  fs::permissions(dir / "locked", fs::perms::none);
  // The superuser reads every folder: the guide is opened without those
  // rights, and a guide beside the locked folder shows that it is reached.
  testing::LetEveryoneThrough(dir);
  std::string fault;
  const auto opened = testing::WithoutPrivileges(
      [&] {
        return std::string(OpenGuide(dir / "vntguide.doc") ? "beside: opened" : "beside: missing") +
               (OpenGuide(dir / "locked" / "vntguide.doc") ? ", locked: opened" : ", locked: missing");
      },
      &fault);
  fs::permissions(dir / "locked", fs::perms::owner_all);
  ASSERT_TRUE(opened) << fault;
  EXPECT_EQ(*opened, "beside: opened, locked: missing");
}

}  // namespace
}  // namespace vantrel::guide

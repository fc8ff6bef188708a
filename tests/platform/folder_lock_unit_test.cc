// One VNT10 per working folder: the folder lock.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <memory>

#include "platform/folder_lock.h"

namespace vantrel {
namespace {

namespace fs = std::filesystem;

struct TempDir {
  // mkdtemp writes the final name over the X characters, so the template must be a writable array
  // and not a pointer to a literal.
  TempDir() {
    char tmpl[] = "/tmp/vnt-lock-XXXXXX";
    path = ::mkdtemp(tmpl);
  }
  ~TempDir() { fs::remove_all(path); }
  fs::path path;
};

TEST(FolderLock, SecondProgramInTheFolderIsRefusedUntilTheFirstEnds) {
  TempDir one, other;
  auto first = std::make_unique<FolderLock>(one.path);
  EXPECT_FALSE(first->HeldByAnother());
  // This lock is a temporary that ends with the statement, so it cannot disturb the checks that
  // follow.
  EXPECT_TRUE(FolderLock(one.path).HeldByAnother());
  // Another folder is another matter.
  EXPECT_FALSE(FolderLock(other.path).HeldByAnother());
  first.reset();
  EXPECT_FALSE(FolderLock(one.path).HeldByAnother());
}

TEST(FolderLock, FolderWithoutRoomForTheLockIsNotTakenToBeInUse) {
  TempDir folder;
  // No lock can be made in a missing folder, and that must not read as another program holding it.
  EXPECT_FALSE(FolderLock(folder.path / "missing").HeldByAnother());
}

}  // namespace
}  // namespace vantrel

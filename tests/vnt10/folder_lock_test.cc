// One VNT10 per working folder: the folder lock.
#include <gtest/gtest.h>

#include <memory>

#include "tests/support/fixtures.h"
#include "vnt10/folder_lock.h"

namespace vantrel {
namespace {

TEST(FolderLock, SecondProgramInTheFolderIsRefusedUntilTheFirstEnds) {
  testing::TempFolder one, other;
  auto first = std::make_unique<FolderLock>(one.path());
  EXPECT_FALSE(first->HeldByAnother());
  EXPECT_TRUE(FolderLock(one.path()).HeldByAnother());
  // Another folder is another matter.
  EXPECT_FALSE(FolderLock(other.path()).HeldByAnother());
  first.reset();
  EXPECT_FALSE(FolderLock(one.path()).HeldByAnother());
}

TEST(FolderLock, FolderWithoutRoomForTheLockIsNotTakenToBeInUse) {
  testing::TempFolder folder;
  EXPECT_FALSE(FolderLock(folder.path() / "missing").HeldByAnother());
}

}  // namespace
}  // namespace vantrel

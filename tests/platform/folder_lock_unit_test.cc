// One VNT10 per working folder: the folder lock.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "platform/folder_lock.h"
#include "tests/support/temp_folder.h"

namespace vantrel {
namespace {

namespace fs = std::filesystem;
using testing::TempFolder;

TEST(FolderLock, SecondProgramInTheFolderIsRefusedUntilTheFirstEnds) {
  TempFolder one, other;
  auto first = std::make_unique<FolderLock>(one.path());
  EXPECT_FALSE(first->HeldByAnother());
  EXPECT_TRUE(FolderLock(one.path()).HeldByAnother());
  // Another folder is another matter.
  EXPECT_FALSE(FolderLock(other.path()).HeldByAnother());
  first.reset();
  EXPECT_FALSE(FolderLock(one.path()).HeldByAnother());
}

TEST(FolderLock, FolderWithoutRoomForTheLockIsNotTakenToBeInUse) {
  TempFolder folder;
  EXPECT_FALSE(FolderLock(folder.path() / "missing").HeldByAnother());
}

}  // namespace
}  // namespace vantrel

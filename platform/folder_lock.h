// One VNT10 per working folder: the program holds an advisory lock on a
// file in the folder for as long as it runs, so that a second VNT10 started
// there refuses instead of editing the same returns.  The command-line tools
// that write into a folder (a return, a transmission file) take the same
// lock while they work, so that they never write under a running VNT10 and
// a VNT10 never starts while they write.  The kernel releases the lock when
// the holder ends in any way, killed included.
#pragma once

#include <filesystem>
#include <string_view>

namespace vantrel {

// The lock file, beside the returns.
inline constexpr const char* kFolderLockName = "VNT10.LCK";
// What a program that finds the lock held says.
inline constexpr std::string_view kFolderInUse = "another VNT10 is using this folder";

class FolderLock {
 public:
  // Takes the lock of `dir` without waiting.
  explicit FolderLock(const std::filesystem::path& dir);
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

  // Another program holds the lock: this one must not go on.  A folder in
  // which the lock file cannot be made at all (read-only) is not locked,
  // and is not taken to be in use either.
  bool HeldByAnother() const { return heldByAnother_; }

 private:
  int fd_ = -1;
  bool heldByAnother_ = false;
};

}  // namespace vantrel

// A small file system that is full: a tmpfs of a few pages mounted on a
// temporary folder (only root may mount), with a filler file taking every
// byte left.  Tests of what a full disk does to the program skip without it.
#pragma once

#include <filesystem>
#include <string>

namespace vantrel::testing {

class FullDisk {
 public:
  // Mounts a tmpfs of `bytes` bytes; IsReady() is false when that is not
  // possible here (not root, no mount).
  explicit FullDisk(std::size_t bytes = 256 * 1024);
  ~FullDisk();
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;

  bool IsReady() const { return mounted_; }
  const std::filesystem::path& path() const { return path_; }
  // Writes `name` (before filling, while there is room).
  void Put(const std::string& name, const std::string& bytes) const;
  // Takes every byte that is left.
  void Fill() const;
  // Frees the filler again.
  void Unfill() const;

 private:
  std::filesystem::path path_;
  bool mounted_ = false;
};

}  // namespace vantrel::testing

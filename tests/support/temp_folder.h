// A test's own temporary folder, removed with everything in it when the test
// is done, and the reading back of a file a test made.  It stands on the
// platform layer alone, so that the platform's own tests use it too.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace vantrel::testing {

// A fresh temporary folder, removed when the object goes.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  void Write(const std::string& name, const std::string& bytes) const;
  // The bytes of `name`; empty when it cannot be read.
  std::string Read(const std::string& name) const;
  // The names of what the folder holds, hidden ones included, sorted.
  std::vector<std::string> Names() const;

 private:
  std::filesystem::path path_;
};

// The bytes of the file at `path`; empty when it cannot be read.
std::string ReadFile(const std::filesystem::path& path);

}  // namespace vantrel::testing

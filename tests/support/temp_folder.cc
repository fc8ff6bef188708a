// A test's temporary folder.  See temp_folder.h.
#include "tests/support/temp_folder.h"

#include <algorithm>
#include <fstream>
#include <random>

#include "platform/read_file.h"

namespace vantrel::testing {

// Gives each object a randomly named folder under the system's temporary one and deletes the whole
// tree with the object. Write, Read and Names all work on paths below it, so tests need no
// clean-up of their own.
TempFolder::TempFolder() {
  std::random_device rd;
  path_ = std::filesystem::temp_directory_path() /
          ("vantrel-test-" + std::to_string(rd()) + std::to_string(rd()));
  std::filesystem::create_directories(path_);
}

TempFolder::~TempFolder() {
  std::error_code ec;
  // The error_code overload keeps a failed removal from throwing out of the destructor.
  std::filesystem::remove_all(path_, ec);
}

void TempFolder::Write(const std::string& name, const std::string& bytes) const {
  std::ofstream out(path_ / name, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string TempFolder::Read(const std::string& name) const { return ReadFile(path_ / name); }

std::vector<std::string> TempFolder::Names() const {
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(path_)) names.push_back(e.path().filename().string());
  // directory_iterator promises no order; sorting lets a test compare the list directly.
  std::sort(names.begin(), names.end());
  return names;
}

std::string ReadFile(const std::filesystem::path& path) { return ReadWholeFile(path).value_or(std::string()); }

}  // namespace vantrel::testing

// Writing and removing the error file.  See error_file.h.
#include "checks/error_file.h"

#include "core/return_file.h"
#include "platform/replace_file.h"

namespace vantrel {

std::string ErrorFileName(std::string_view returnName) { return RelatedName(returnName, "ER"); }

bool WriteErrorFile(const std::filesystem::path& path, const std::vector<std::string>& messages,
                    std::string* reason, FileSystem& files) {
  std::string bytes;
  // Each message gets its own line ending, the last one included. With an empty list the loop adds
  // nothing, so ReplaceFile is still called, with no bytes, rather than the write being skipped.
  for (const std::string& m : messages) bytes += m + "\r\n";
  return ReplaceFile(files, path, bytes, reason);
}

void DeleteErrorFile(const std::filesystem::path& path, FileSystem& files) {
  RemoveFile(files, path);
}

}  // namespace vantrel

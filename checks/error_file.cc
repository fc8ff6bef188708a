// Writing and removing the error file.  See error_file.h.
#include "checks/error_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "core/return_file.h"

namespace vantrel {

// Puts a list of messages on disk as one file and takes it away again. WriteErrorFile joins the
// lines in memory, passes them to WriteAll and renames the temporary file only after the sync and
// close succeed. A failure up to the rename goes through Fail, which hands the caller the system's
// text.
std::string ErrorFileName(std::string_view returnName) { return RelatedName(returnName, "ER"); }

namespace {

bool Fail(std::string* reason, int err) {
  if (reason) *reason = std::strerror(err);
  return false;
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    // A write may take only part: if 60 of 100 bytes go out, the next pass sends the other 40.
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

}  // namespace

bool WriteErrorFile(const std::filesystem::path& path, const std::vector<std::string>& messages,
                    std::string* reason) {
  std::string bytes;
  for (const std::string& m : messages) bytes += m + "\r\n";

  std::filesystem::path temp = path;
  temp += ".new";
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return Fail(reason, errno);
  if (!WriteAll(fd, bytes) || ::fsync(fd) != 0) {
    // Saved first, since close and unlink may overwrite errno.
    const int err = errno;
    ::close(fd);
    ::unlink(temp.c_str());
    return Fail(reason, err);
  }
  if (::close(fd) != 0 || ::rename(temp.c_str(), path.c_str()) != 0) {
    const int err = errno;
    ::unlink(temp.c_str());
    return Fail(reason, err);
  }
  // The rename itself reaches the disk with the folder's own sync.
  const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
  // A folder that can't be opened or synced doesn't fail the call, as the new file is already in
  // place.
  if (const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return true;
}

void DeleteErrorFile(const std::filesystem::path& path) {
  std::error_code ec;
  std::filesystem::remove(path, ec);
}

}  // namespace vantrel

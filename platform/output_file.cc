// Output files of the tools.  See output_file.h.
#include "platform/output_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/file_system.h"
#include "platform/replace_file.h"
#include "platform/write_all.h"

namespace vantrel {

std::string NonRegularKind(const std::filesystem::path& path) {
  struct stat st {};
  // A failed lstat, whatever its cause, also gives the empty string, so Open goes on to
  // CreateTemporary.
  if (::lstat(path.c_str(), &st) != 0 || S_ISREG(st.st_mode)) return {};
  if (S_ISLNK(st.st_mode)) return "a symbolic link";
  if (S_ISCHR(st.st_mode)) return "a character device";
  if (S_ISBLK(st.st_mode)) return "a block device";
  if (S_ISFIFO(st.st_mode)) return "a FIFO";
  if (S_ISSOCK(st.st_mode)) return "a socket";
  if (S_ISDIR(st.st_mode)) return "a directory";
  return "not a regular file";
}

int OutputFile::Open(const std::filesystem::path& path) {
  // An earlier output not yet committed is dropped first, or its descriptor and temporary file
  // would be left behind.
  Abandon();
  path_ = path;
  const std::string kind = NonRegularKind(path);
  if (kind.empty()) return CreateTemporary(SystemFiles(), path, temp_, fd_);
  if (kind == "a directory") return EISDIR;
  // Written where it stands; a link is followed to what it names, which
  // must exist (nothing is created through a link).
  fd_ = ::open(path.c_str(), O_WRONLY | O_TRUNC | O_NOCTTY | O_CLOEXEC);
  return fd_ < 0 ? errno : 0;
}

int OutputFile::Write(std::string_view bytes) {
  if (fd_ < 0) return EBADF;
  return WriteAll(fd_, bytes);
}

int OutputFile::Commit() {
  if (fd_ < 0) return EBADF;
  FileSystem& files = SystemFiles();
  // Written in place: the bytes already went to their destination, so there is nothing to rename.
  if (temp_.empty()) {
    const int err = files.Close(fd_);
    fd_ = -1;
    return err;
  }
  int err = files.Sync(fd_);
  // Closes even after a failed sync, and keeps the first error of the two.
  if (const int closed = files.Close(fd_); err == 0) err = closed;
  fd_ = -1;
  // Renamed only after the sync, so that a power cut cannot leave the final name on missing bytes.
  if (err == 0) err = files.Rename(temp_, path_, /*replace=*/true);
  if (err != 0) {
    files.Remove(temp_);
    temp_.clear();
    return err;
  }
  // The temporary name is gone now; clearing it keeps a later Abandon from removing anything.
  temp_.clear();
  return files.SyncFolder(ContainingFolder(path_));
}

void OutputFile::Abandon() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  // Empty for output written in place, so a device or link stays.
  if (!temp_.empty()) SystemFiles().Remove(temp_);
  temp_.clear();
}

}  // namespace vantrel

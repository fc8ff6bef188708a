// The real file system: each call one or two system calls.  See
// file_system.h.
#include "platform/file_system.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <limits>

#include "platform/read_file.h"
#include "platform/write_all.h"

namespace vantrel {
namespace {

class SystemFileSystem : public FileSystem {
 public:
  int Open(const std::filesystem::path& path, OpenFile& out) override {
    // Only a regular file is opened: a FIFO or a device is not even opened
    // (a FIFO would wait for a writer), it is reported as what it is.
    FileRefusal refusal;
    const int fd = OpenRegularFile(path, O_RDWR, std::numeric_limits<std::uintmax_t>::max(), &refusal);
    if (fd < 0 && refusal.error != 0) return refusal.error;
    if (fd < 0) {
      out = OpenFile{};
      return 0;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
      const int err = errno;
      ::close(fd);
      return err;
    }
    out.handle = fd;
    out.size = static_cast<std::uint64_t>(st.st_size);
    out.regular = S_ISREG(st.st_mode);
    return 0;
  }

  int CreateNew(const std::filesystem::path& path, int& handle) override {
    // O_EXCL with O_CREAT refuses any name that exists, a symbolic link
    // included; O_NOFOLLOW says so once more.
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) return errno;
    handle = fd;
    return 0;
  }

  int ReadAt(int handle, std::uint64_t at, char* into, std::size_t size, std::size_t& got) override {
    got = 0;
    while (got < size) {
      const ssize_t n = ::pread(handle, into + got, size - got, static_cast<off_t>(at + got));
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) return errno;
      if (n == 0) break;
      got += static_cast<std::size_t>(n);
    }
    return 0;
  }

  int WriteAt(int handle, std::uint64_t at, std::string_view bytes) override {
    return WriteAllAt(handle, bytes, static_cast<off_t>(at));
  }

  int SyncData(int handle) override { return ::fdatasync(handle) == 0 ? 0 : errno; }
  int Sync(int handle) override { return ::fsync(handle) == 0 ? 0 : errno; }

  int Close(int handle) override {
    // After EINTR the descriptor is gone all the same on this system.
    if (::close(handle) != 0 && errno != EINTR) return errno;
    return 0;
  }

  int Rename(const std::filesystem::path& from, const std::filesystem::path& to,
             bool replace) override {
    if (replace) return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
    if (errno != EINVAL && errno != ENOSYS) return errno;
    // A file system without that kind of rename: a second name, then the
    // first one goes.
    if (::link(from.c_str(), to.c_str()) != 0) return errno;
    ::unlink(from.c_str());
    return 0;
  }

  int Remove(const std::filesystem::path& path) override {
    return ::unlink(path.c_str()) == 0 ? 0 : errno;
  }

  int SyncFolder(const std::filesystem::path& folder) override {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return errno;
    int err = ::fsync(fd) == 0 ? 0 : errno;
    ::close(fd);
    // A file system that cannot sync a folder keeps its names its own way.
    if (err == EINVAL || err == ENOTSUP) err = 0;
    return err;
  }

  int List(const std::filesystem::path& folder, std::vector<std::string>& names) override {
    std::error_code ec;
    std::filesystem::directory_iterator it(folder, ec);
    for (; !ec && it != std::filesystem::directory_iterator(); it.increment(ec))
      names.push_back(it->path().filename().string());
    return ec ? ec.value() : 0;
  }
};

}  // namespace

FileSystem& SystemFiles() {
  static SystemFileSystem files;
  return files;
}

std::filesystem::path ContainingFolder(const std::filesystem::path& path) {
  return path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
}

}  // namespace vantrel

// Opening and reading files from outside.  See read_file.h.
#include "platform/read_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace vantrel {
namespace {

int Refuse(FileRefusal* why, int error, std::string reason, bool notRegular = false) {
  if (why) *why = FileRefusal{error, notRegular, std::move(reason)};
  return -1;
}

int RefuseErrno(FileRefusal* why, int error) { return Refuse(why, error, std::strerror(error)); }

std::string TooLarge(std::uintmax_t bound) {
  return "too large (more than " + std::to_string(bound) + " bytes)";
}

// 0 for a regular file of at most `bound` bytes; -1, with the reason in
// `why`, for anything else.
int Check(const struct stat& st, std::uintmax_t bound, FileRefusal* why) {
  if (S_ISDIR(st.st_mode)) return Refuse(why, EISDIR, std::strerror(EISDIR), true);
  if (!S_ISREG(st.st_mode)) return Refuse(why, 0, "not a regular file", true);
  if (static_cast<std::uintmax_t>(st.st_size) > bound) return Refuse(why, 0, TooLarge(bound));
  return 0;
}

}  // namespace

int OpenRegularFile(const std::filesystem::path& path, int flags, std::uintmax_t bound, FileRefusal* why) {
  // Looked at first, so that a device is never opened at all (opening one
  // can have effects of its own); looked at again once open, as the name may
  // have been given to something else in between.
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return RefuseErrno(why, errno);
  if (Check(st, bound, why) != 0) return -1;
  // Without waiting: a FIFO put in place meanwhile opens at once (and is
  // refused below) instead of waiting for a writer.
  const int fd = ::open(path.c_str(), flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return RefuseErrno(why, errno);
  auto drop = [fd](int result) {
    ::close(fd);
    return result;
  };
  if (::fstat(fd, &st) != 0) return drop(RefuseErrno(why, errno));
  if (Check(st, bound, why) != 0) return drop(-1);
  const int mode = ::fcntl(fd, F_GETFL);
  if (mode < 0 || ::fcntl(fd, F_SETFL, mode & ~O_NONBLOCK) != 0) return drop(RefuseErrno(why, errno));
  return fd;
}

std::optional<std::string> ReadRegularFile(const std::filesystem::path& path, std::uintmax_t bound,
                                           FileRefusal* why) {
  const int fd = OpenRegularFile(path, O_RDONLY, bound, why);
  if (fd < 0) return std::nullopt;
  auto fail = [&](int error, std::string reason) -> std::optional<std::string> {
    ::close(fd);
    Refuse(why, error, std::move(reason));
    return std::nullopt;
  };
  struct stat st {};
  std::string bytes;
  if (::fstat(fd, &st) == 0 && st.st_size > 0) bytes.reserve(static_cast<std::size_t>(st.st_size));
  char buf[65536];
  for (;;) {
    // A file that grows while it is read is read up to one byte past the
    // bound, which is enough to know it is too large.
    const std::uintmax_t room = bound - std::min<std::uintmax_t>(bound, bytes.size()) + 1;
    const ssize_t n = ::read(fd, buf, static_cast<std::size_t>(std::min<std::uintmax_t>(sizeof buf, room)));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return fail(errno, std::strerror(errno));
    if (n == 0) break;
    bytes.append(buf, static_cast<std::size_t>(n));
    if (bytes.size() > bound) return fail(0, TooLarge(bound));
  }
  ::close(fd);
  return bytes;
}

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path, std::string* reason,
                                         std::uintmax_t bound) {
  FileRefusal refusal;
  std::optional<std::string> bytes = ReadRegularFile(path, bound, &refusal);
  if (!bytes && reason) *reason = refusal.reason;
  return bytes;
}

}  // namespace vantrel

// The write-all loops.  See write_all.h.
#include "platform/write_all.h"

#include <unistd.h>

#include <cerrno>

namespace vantrel {

// On an error part way, the bytes already written stay in the file and their count is not
// reported.
int WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return errno;
    // The view would not shrink, so trying again could loop forever.
    if (n == 0) return EIO;
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return 0;
}

int WriteAllAt(int fd, std::string_view bytes, off_t at) {
  while (!bytes.empty()) {
    const ssize_t n = ::pwrite(fd, bytes.data(), bytes.size(), at);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return errno;
    if (n == 0) return EIO;
    bytes.remove_prefix(static_cast<std::size_t>(n));
    // pwrite does not move the descriptor's offset, so after 3 of 10 bytes at 100 the other 7 must
    // go to 103.
    at += n;
  }
  return 0;
}

}  // namespace vantrel

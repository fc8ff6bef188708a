// Writing a whole buffer to a file descriptor, the one way every writer of
// the programs' files does it: a write the system cuts short goes on from
// where it stopped, and one that a signal interrupts is made again.
#pragma once

#include <sys/types.h>

#include <string_view>

namespace vantrel {

// Writes all of `bytes` at the file's offset.  0 when done, otherwise the
// system's error number (EIO when the system takes nothing without saying
// why).
int WriteAll(int fd, std::string_view bytes);

// The same at byte offset `at` of the file, whose own offset stays.
int WriteAllAt(int fd, std::string_view bytes, off_t at);

}  // namespace vantrel

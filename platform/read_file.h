// Reading the files the programs take from outside (returns, transmission
// files, printer jobs, VANTREL.INI, the data files, the guide): the one way
// every reader opens and reads them.  Only a regular file is opened, so that a
// FIFO, a terminal or a device such as /dev/zero never keeps a reader waiting
// or feeding it without end, and no more is read than the format can hold.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace vantrel {

// Large enough for any file of the programs; the readers of a format pass a
// bound of their own.
inline constexpr std::uintmax_t kAnyFileBound = std::uintmax_t{64} << 20;

// Why a file was refused: the system's error number and reason ("No such
// file or directory", "Is a directory"), or error 0 with "not a regular file"
// or "too large (more than N bytes)".
struct FileRefusal {
  int error = 0;
  bool notRegular = false;  // a folder, a FIFO, a device, a socket
  std::string reason;
};

// Opens `path` with `flags` (O_RDONLY or O_RDWR; O_CLOEXEC is added) when it
// is a regular file of at most `bound` bytes; anything else is not opened at
// all, or closed again at once (a FIFO is opened without waiting for a
// writer).  The descriptor, or -1 with `why` filled when given.
int OpenRegularFile(const std::filesystem::path& path, int flags, std::uintmax_t bound,
                    FileRefusal* why = nullptr);

// The bytes of the regular file at `path`, at most `bound` of them; nullopt
// with `why` filled when given, for a reader that goes by the error number.
std::optional<std::string> ReadRegularFile(const std::filesystem::path& path, std::uintmax_t bound,
                                           FileRefusal* why);

// The bytes of the regular file at `path`, at most `bound` of them; nullopt
// when it cannot be opened or read, is no regular file or holds more, with
// the reason in `reason` when given ("No such file or directory", "Is a
// directory", "not a regular file", "too large (more than 65536 bytes)").
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path, std::string* reason = nullptr,
                                         std::uintmax_t bound = kAnyFileBound);

}  // namespace vantrel

// An output file a tool was asked to write (a job file, a PDF), written so
// that the tool destroys nothing it was not asked to touch and leaves nothing
// half-made:
//   - where nothing or a regular file stands, the output is written under a
//     temporary name beside it (platform/replace_file.h, mode 0600) and
//     renamed into place once whole and synced; a failure removes the
//     temporary file and leaves an old file as it was;
//   - where something else stands (a device such as /dev/null, a FIFO, a
//     symbolic link such as /dev/stdout), it is written in place and never
//     removed, replaced or created through a link.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace vantrel {

// What stands at `path` when it is not a regular file, as words for a
// message: "a symbolic link", "a character device", "a block device", "a
// FIFO", "a socket", "a directory".  Empty when nothing stands there or a
// regular file does.  Links are not followed.
std::string NonRegularKind(const std::filesystem::path& path);

class OutputFile {
 public:
  OutputFile() = default;
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;
  // Abandons an output not committed.
  ~OutputFile() { Abandon(); }

  // Starts the output; 0 or the system's error number.
  int Open(const std::filesystem::path& path);
  // Adds bytes; 0 or the error number.
  int Write(std::string_view bytes);
  // Ends the output: a new file is synced, renamed into place and its folder
  // synced.  0 or the error number (the output is then abandoned).
  int Commit();
  // Ends the output without keeping it: a file the output made is removed;
  // what stood there before stays.
  void Abandon();

 private:
  std::filesystem::path path_;
  std::filesystem::path temp_;  // empty when written in place
  int fd_ = -1;
};

}  // namespace vantrel

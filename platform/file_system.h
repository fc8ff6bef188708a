// The file system as the writers of return data reach it: the few calls that
// open, create, write, sync, rename and remove the return files, error
// files, transmission files and customer files, and list a folder.  It is a
// seam like the other devices: the real back-end makes the system calls; the
// test double (platform/fakes_files.h) makes them too, but keeps what has
// been synced, so that a test can cut the power at any moment and see what
// the disk would keep.
//
// What survives a power cut is what POSIX promises, and no more:
//   - the bytes of a file, once the file has been synced (SyncData for a
//     file whose size stays, Sync for a new one);
//   - a name made, changed or removed in a folder (CreateNew, Rename,
//     Remove), once the folder has been synced (SyncFolder).
// A write, create, rename or remove that no sync has covered may be lost.
// A killed program loses nothing that reached the system.
//
// Every call returns 0, or the system's error number (errno) of its
// failure.  A file is named by a handle that Open or CreateNew gives and
// Close ends.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace vantrel {

struct OpenFile {
  int handle = -1;
  std::uint64_t size = 0;  // bytes
  bool regular = false;    // a regular file (not a device, FIFO, ...)
};

class FileSystem {
 public:
  virtual ~FileSystem() = default;

  // Opens an existing file for reading and writing; never creates one.  A
  // name that is no regular file (a FIFO, a device) is not opened: 0 with
  // `regular` false and no handle.
  virtual int Open(const std::filesystem::path& path, OpenFile& out) = 0;
  // Creates `path`, which must not exist (not even as a symbolic link),
  // private to its owner (mode 0600), open for reading and writing.
  virtual int CreateNew(const std::filesystem::path& path, int& handle) = 0;
  // Up to `size` bytes from byte offset `at` into `into`; `got` is how many
  // there were (fewer at the end of the file).
  virtual int ReadAt(int handle, std::uint64_t at, char* into, std::size_t size,
                     std::size_t& got) = 0;
  // Writes all of `bytes` from byte offset `at`.
  virtual int WriteAt(int handle, std::uint64_t at, std::string_view bytes) = 0;
  // Puts the file's bytes on the disk (fdatasync): for a write that keeps
  // the file's size.
  virtual int SyncData(int handle) = 0;
  // Puts the file's bytes and its size on the disk (fsync): for a new file.
  virtual int Sync(int handle) = 0;
  virtual int Close(int handle) = 0;
  // Gives the file `from` the name `to` in the same folder.  With `replace`
  // a file already named `to` is replaced in the same step; without it the
  // rename fails with EEXIST.
  virtual int Rename(const std::filesystem::path& from, const std::filesystem::path& to,
                     bool replace) = 0;
  // Removes the name (a symbolic link itself, never what it points to).
  virtual int Remove(const std::filesystem::path& path) = 0;
  // Puts the folder's names on the disk (fsync of the folder).
  virtual int SyncFolder(const std::filesystem::path& folder) = 0;
  // The names in the folder.
  virtual int List(const std::filesystem::path& folder, std::vector<std::string>& names) = 0;
};

// The real file system of the machine.
FileSystem& SystemFiles();

// The folder of `path` ("." for a bare name), the one SyncFolder takes.
std::filesystem::path ContainingFolder(const std::filesystem::path& path);

}  // namespace vantrel

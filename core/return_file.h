// Return files: one per return, named after the primary SSN, a fixed block
// of 66975 bytes in which every field has the place FORM.DAT gives it.  At
// most one return file is open at a time, as the return-file channel; every
// field read and write goes through it, and every write is on the disk
// (synced) before it returns, so that neither a killed program nor a power
// cut loses a field once it has been left.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "platform/file_system.h"

namespace vantrel {

struct Program;

class ReturnChannel {
 public:
  // The channel reaches its files through `files`.
  explicit ReturnChannel(FileSystem& files = SystemFiles()) : files_(&files) {}
  ReturnChannel(const ReturnChannel&) = delete;
  ReturnChannel& operator=(const ReturnChannel&) = delete;
  ~ReturnChannel() { Close(); }

  // Creates the file as 25 blocks of 2679 blanks and keeps it open.  The
  // file appears whole or not at all: it is written under a temporary name
  // in the same folder (platform/replace_file.h), synced, renamed into place
  // and its folder synced, so that a full disk, a crash or a power cut never
  // leaves a short return behind.  An existing file of that name is never
  // replaced.
  bool Create(const std::filesystem::path& path);
  // Opens an existing file for reading and writing.  Only a regular file is
  // opened (a FIFO or a device under a return's name is refused, "not a
  // regular file"); one whose size is not that of a return (cut short, or
  // something else under a return's name) is refused untouched: writing
  // into it would fill the gap with NULs.
  bool Open(const std::filesystem::path& path);
  void Close();
  bool IsOpen() const { return fd_ >= 0; }
  // The file name of the open file ("12345678.9RT"); empty when none is open.
  const std::string& Name() const { return name_; }
  // Why the last Create, Open or write failed, in the system's words
  // ("Permission denied") or as the damage found; empty after a success.
  const std::string& FailReason() const { return failReason_; }

  // The steps of a create, for tests that make one of them fail: called
  // with "write", "sync" and "rename" before each, and with "field write"
  // before every write of an open file; a nonzero result is the error number
  // the step fails with.
  std::function<int(std::string_view step)> injectFault;

  // `length` bytes from 1-based byte `position`; bytes past the end of the
  // file read as blanks.
  std::string ReadBytes(int position, int length) const;
  // Writes `text` at 1-based byte `position`, straight to the file, and
  // syncs the file's data (fdatasync) before it returns.
  bool WriteBytes(int position, std::string_view text);

 private:
  bool Fail(const std::string& reason);
  bool FailErrno(int error);
  int Injected(std::string_view step) const { return injectFault ? injectFault(step) : 0; }

  FileSystem* files_;
  int fd_ = -1;
  std::string name_;
  std::string failReason_;
};

// Why a file of `size` bytes is no return: "damaged: 1000 bytes, not 66975".
std::string DamagedReturnReason(std::uintmax_t size);

// The return file name of a nine-digit SSN: the first eight digits, ".", the
// ninth digit and "RT".
std::string NewReturnName(std::string_view ssn);
// The name of a related file: the first ten characters of `name` and `ending`
// ("XT" transmission file, "ER" error file, "RT" return file, "CL" customer file).
std::string RelatedName(std::string_view name, std::string_view ending);

// Removes what a write cut short by a kill or a power cut left in `dir`:
// the temporary files of a return, transmission or error file
// ("12345678.9XT.WWFq52", platform/replace_file.h; "12345678.9ER.new" of
// earlier versions), the folder synced after.  Nothing else is touched.
void RemoveLeftoverTemporaries(const std::filesystem::path& dir, FileSystem& files);

// `CreateReturn(name)` / `OpenReturn(name)` in the working folder.
bool CreateReturn(Program& p, std::string_view name);
bool OpenReturn(Program& p, std::string_view name);
// The message for a create or open of return `name` that failed, with the
// reason: "Cannot open the return file 12345678.9RT: Permission denied."
// (`verb` "create" or "open").
std::string ReturnFileFailure(const Program& p, std::string_view verb, std::string_view name);
// The same with the reason given.
std::string ReturnFileFailure(std::string_view verb, std::string_view name, std::string_view reason);
void CloseReturn(Program& p);
// `CurrentReturn`: the name of the return being worked on, the open return
// file; empty when none is open.
const std::string& CurrentReturn(const Program& p);

// `ReadField(n)`: the Length characters of field n; `WriteField(n, text)`.
std::string ReadField(const Program& p, int n);
// False when the field could not be written (the channel's FailReason says
// why); what the file held stays as it was.
bool WriteField(Program& p, int n, std::string_view text);

// `StripTrailing(text)`: text up to its last character that is neither a blank
// nor a NUL; empty when there is none.
std::string StripTrailing(std::string_view text);

}  // namespace vantrel

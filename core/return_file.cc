// Return files and field access.  See return_file.h.
#include "core/return_file.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

#include "core/program.h"
#include "forms/return_layout.h"
#include "platform/replace_file.h"

namespace vantrel {

// Returns false so that a failing step can record its reason and leave in one statement.
bool ReturnChannel::Fail(const std::string& reason) {
  failReason_ = reason;
  return false;
}

bool ReturnChannel::FailErrno(int error) { return Fail(std::strerror(error)); }

bool ReturnChannel::Create(const std::filesystem::path& path) {
  Close();
  failReason_.clear();
  // The temporary name matches no return pattern ("*.?RT"), so a scan never
  // lists a file that is still being written.
  std::filesystem::path temp;
  int fd = -1;
  if (int e = CreateTemporary(*files_, path, temp, fd)) return FailErrno(e);
  // Used for every failure between the creation of the temporary file and the rename. The step's
  // own error number is passed in, so the clean-up calls cannot replace the reason reported.
  auto abandon = [&](int error) {
    files_->Close(fd);
    files_->Remove(temp);
    return FailErrno(error);
  };
  const std::string block(returnfile::kBlockSize, ' ');
  // 25 blocks of 2679 bytes make 66975; the last block starts at offset 64296.
  for (std::size_t b = 0; b < returnfile::kBlocks; ++b) {
    if (int e = Injected("write")) return abandon(e);
    if (int e = files_->WriteAt(fd, b * returnfile::kBlockSize, block)) return abandon(e);
  }
  if (int e = Injected("sync")) return abandon(e);
  // The blanks must be on the disk before the file gets its real name, or a power cut could leave
  // that name on a file with missing contents.
  if (int e = files_->Sync(fd)) return abandon(e);
  if (int e = Injected("rename")) return abandon(e);
  // Without replacement, a return that already has this name makes the step fail, and only the
  // temporary file is removed.
  if (int e = files_->Rename(temp, path, /*replace=*/false)) return abandon(e);
  // The new name reaches the disk with its folder.
  if (int e = files_->SyncFolder(ContainingFolder(path))) {
    // The temporary name is gone after the rename, so abandon no longer fits and only the
    // descriptor is closed.
    files_->Close(fd);
    return FailErrno(e);
  }
  // The descriptor stays valid through the rename. It is taken over only after the last step, so a
  // failed create leaves the channel closed.
  fd_ = fd;
  name_ = path.filename().string();
  return true;
}

bool ReturnChannel::Open(const std::filesystem::path& path) {
  Close();
  failReason_.clear();
  OpenFile file;
  if (int e = files_->Open(path, file)) return FailErrno(e);
  if (!file.regular) return Fail("not a regular file");
  if (file.size != returnfile::kFileSize) {
    files_->Close(file.handle);
    return Fail(DamagedReturnReason(file.size));
  }
  fd_ = file.handle;
  name_ = path.filename().string();
  return true;
}

std::string DamagedReturnReason(std::uintmax_t size) {
  return "damaged: " + std::to_string(size) + " bytes, not " + std::to_string(returnfile::kFileSize);
}

// May be called repeatedly, since a closed channel holds -1. The failure reason is kept, so it can
// still be shown afterwards.
void ReturnChannel::Close() {
  if (fd_ >= 0) files_->Close(fd_);
  fd_ = -1;
  name_.clear();
}

std::string ReturnChannel::ReadBytes(int position, int length) const {
  // The result starts as blanks and the read fills in what it gets, so a short read needs no
  // padding. A closed channel or a position below 1 gives blanks of the full length, a negative
  // length an empty string.
  std::string out(static_cast<std::size_t>(std::max(length, 0)), ' ');
  if (fd_ < 0 || length <= 0 || position < 1) return out;
  std::size_t got = 0;
  files_->ReadAt(fd_, static_cast<std::uint64_t>(position - 1), out.data(), out.size(), got);
  return out;
}

bool ReturnChannel::WriteBytes(int position, std::string_view text) {
  if (fd_ < 0 || position < 1) return Fail("the return file is not open");
  // A fault injected here comes before the write, so the file is not touched.
  if (const int err = Injected("field write")) return FailErrno(err);
  if (int e = files_->WriteAt(fd_, static_cast<std::uint64_t>(position - 1), text))
    return FailErrno(e);
  if (int e = files_->SyncData(fd_)) return FailErrno(e);
  return true;
}

std::string NewReturnName(std::string_view ssn) {
  std::string s(ssn.substr(0, 9));
  // Padding with zeros makes sure there is a ninth character to split off: "123456789" gives
  // "12345678.9RT" and "1234" gives "12340000.0RT".
  s.resize(9, '0');
  return s.substr(0, 8) + "." + s.substr(8, 1) + "RT";
}

std::string RelatedName(std::string_view name, std::string_view ending) {
  // Ten characters are the eight digits, the full stop and the ninth digit, so "12345678.9RT" with
  // "XT" gives "12345678.9XT".
  std::string base(name.substr(0, 10));
  return base + std::string(ending);
}

namespace {

// A name of the return-file form ending in "RT", "XT" or "ER": the files
// that are written under a temporary name first.
bool IsReplacedFileName(std::string_view n) {
  // The length is tested first, which keeps the indexes below within the name.
  if (n.size() != 12 || n[8] != '.') return false;
  for (std::size_t i : {0, 1, 2, 3, 4, 5, 6, 7, 9})
    if (n[i] < '0' || n[i] > '9') return false;
  const std::string_view ending = n.substr(10);
  // "CL" is not among the endings, so temporaries of customer files are left alone.
  return ending == "RT" || ending == "XT" || ending == "ER";
}

bool IsLeftoverTemporary(std::string_view name) {
  if (IsReplacedFileName(TemporaryStem(name))) return true;
  constexpr std::string_view kOldSuffix = ".new";
  // The older form is 16 characters long and accepted for error files only, such as
  // "12345678.9ER.new". The length test comes first because substr throws when its start lies past
  // the end.
  return name.size() == 12 + kOldSuffix.size() && name.ends_with(kOldSuffix) &&
         name.substr(10, 2) == "ER" && IsReplacedFileName(name.substr(0, 12));
}

}  // namespace

void RemoveLeftoverTemporaries(const std::filesystem::path& dir, FileSystem& files) {
  std::vector<std::string> names;
  // The names are gathered before anything is removed, so the folder does not change while it is
  // being listed.
  files.List(dir, names);
  bool removed = false;
  for (const std::string& n : names)
    if (IsLeftoverTemporary(n) && files.Remove(dir / n) == 0) removed = true;
  // One sync covers all the removals, and a folder where nothing was removed is not synced.
  if (removed) files.SyncFolder(dir);
}

bool CreateReturn(Program& p, std::string_view name) {
  return p.channel.Create(p.PathOf(name));
}

bool OpenReturn(Program& p, std::string_view name) { return p.channel.Open(p.PathOf(name)); }

std::string ReturnFileFailure(std::string_view verb, std::string_view name, std::string_view reason) {
  std::string message = "Cannot " + std::string(verb) + " the return file " + std::string(name);
  if (!reason.empty()) message += ": " + std::string(reason);
  return message + ".";
}

std::string ReturnFileFailure(const Program& p, std::string_view verb, std::string_view name) {
  // The reason is the channel's latest, so build the message before another create or open clears
  // it.
  return ReturnFileFailure(verb, name, p.channel.FailReason());
}

void CloseReturn(Program& p) { p.channel.Close(); }

const std::string& CurrentReturn(const Program& p) { return p.channel.Name(); }

std::string ReadField(const Program& p, int n) {
  const FieldParam& f = ReadFieldParam(p, n);
  // With no return open this gives blanks of the field's length, which looks the same as an empty
  // field.
  return p.channel.ReadBytes(f.position, f.length);
}

bool WriteField(Program& p, int n, std::string_view text) {
  // Never more than the field's own bytes, so a neighbour is never touched.
  const FieldParam& f = ReadFieldParam(p, n);
  if (f.length <= 0) return true;
  return p.channel.WriteBytes(f.position, text.substr(0, static_cast<std::size_t>(f.length)));
}

std::string StripTrailing(std::string_view text) {
  // Works back from the end, so leading and inner blanks stay: " A B  " becomes " A B".
  std::size_t end = text.size();
  while (end > 0 && (text[end - 1] == ' ' || text[end - 1] == '\0')) --end;
  return std::string(text.substr(0, end));
}

}  // namespace vantrel

// Return files and field access.  See return_file.h.
#include "core/return_file.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "core/program.h"
#include "forms/return_layout.h"

namespace vantrel {
namespace {

bool WriteAll(int fd, const char* data, std::size_t size, off_t at) {
  while (size > 0) {
    ssize_t n = ::pwrite(fd, data, size, at);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    data += n;
    size -= static_cast<std::size_t>(n);
    at += n;
  }
  return true;
}

}  // namespace

bool ReturnChannel::Fail(const std::string& reason) {
  failReason_ = reason;
  return false;
}

bool ReturnChannel::FailErrno(int error) { return Fail(std::strerror(error)); }

namespace {

// Puts `from` in place as `to`, unless `to` exists already.
int RenameWithoutReplacing(const std::filesystem::path& from, const std::filesystem::path& to) {
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
  if (errno != EINVAL && errno != ENOSYS) return errno;
  // A file system without that kind of rename: a second link, then the
  // temporary name goes.
  if (::link(from.c_str(), to.c_str()) != 0) return errno;
  ::unlink(from.c_str());
  return 0;
}

// Makes the new name itself durable.
void SyncFolder(const std::filesystem::path& dir) {
  int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

bool ReturnChannel::Create(const std::filesystem::path& path) {
  Close();
  failReason_.clear();
  // The temporary name matches no return pattern ("*.?RT"), so a scan never
  // lists a file that is still being written.
  std::string temp = path.string() + ".XXXXXX";
  int fd = ::mkostemp(temp.data(), O_CLOEXEC);
  if (fd < 0) return FailErrno(errno);
  auto abandon = [&](int error) {
    ::close(fd);
    ::unlink(temp.c_str());
    return FailErrno(error);
  };
  const std::string block(returnfile::kBlockSize, ' ');
  for (std::size_t b = 0; b < returnfile::kBlocks; ++b) {
    if (int e = Injected("write")) return abandon(e);
    errno = 0;
    if (!WriteAll(fd, block.data(), block.size(),
                  static_cast<off_t>(b * returnfile::kBlockSize)))
      return abandon(errno != 0 ? errno : EIO);
  }
  if (int e = Injected("sync")) return abandon(e);
  if (::fsync(fd) != 0) return abandon(errno);
  if (int e = Injected("rename")) return abandon(e);
  if (int e = RenameWithoutReplacing(temp, path)) return abandon(e);
  SyncFolder(path.parent_path());
  fd_ = fd;
  name_ = path.filename().string();
  return true;
}

bool ReturnChannel::Open(const std::filesystem::path& path) {
  Close();
  failReason_.clear();
  int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
  if (fd < 0) return FailErrno(errno);
  struct stat st {};
  if (::fstat(fd, &st) != 0) {
    const int e = errno;
    ::close(fd);
    return FailErrno(e);
  }
  if (!S_ISREG(st.st_mode) || static_cast<std::uintmax_t>(st.st_size) != returnfile::kFileSize) {
    ::close(fd);
    return Fail("damaged: " + std::to_string(st.st_size) + " bytes, not " +
                std::to_string(returnfile::kFileSize));
  }
  fd_ = fd;
  name_ = path.filename().string();
  return true;
}

void ReturnChannel::Close() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  name_.clear();
}

std::string ReturnChannel::ReadBytes(int position, int length) const {
  std::string out(static_cast<std::size_t>(std::max(length, 0)), ' ');
  if (fd_ < 0 || length <= 0 || position < 1) return out;
  std::size_t got = 0;
  while (got < out.size()) {
    ssize_t n = ::pread(fd_, out.data() + got, out.size() - got,
                        static_cast<off_t>(position - 1) + static_cast<off_t>(got));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    got += static_cast<std::size_t>(n);
  }
  return out;
}

bool ReturnChannel::WriteBytes(int position, std::string_view text) {
  if (fd_ < 0 || position < 1) return Fail("the return file is not open");
  if (const int err = Injected("field write")) return FailErrno(err);
  if (!WriteAll(fd_, text.data(), text.size(), static_cast<off_t>(position - 1)))
    return FailErrno(errno == 0 ? EIO : errno);
  return true;
}

std::string NewReturnName(std::string_view ssn) {
  std::string s(ssn.substr(0, 9));
  s.resize(9, '0');
  return s.substr(0, 8) + "." + s.substr(8, 1) + "RT";
}

std::string RelatedName(std::string_view name, std::string_view ending) {
  std::string base(name.substr(0, 10));
  return base + std::string(ending);
}

bool CreateReturn(Program& p, std::string_view name) {
  return p.channel.Create(p.PathOf(name));
}

bool OpenReturn(Program& p, std::string_view name) { return p.channel.Open(p.PathOf(name)); }

std::string ReturnFileFailure(const Program& p, std::string_view verb, std::string_view name) {
  std::string message = "Cannot " + std::string(verb) + " the return file " + std::string(name);
  if (!p.channel.FailReason().empty()) message += ": " + p.channel.FailReason();
  return message + ".";
}

void CloseReturn(Program& p) { p.channel.Close(); }

const std::string& CurrentReturn(const Program& p) { return p.channel.Name(); }

std::string ReadField(const Program& p, int n) {
  const FieldParam& f = ReadFieldParam(p, n);
  return p.channel.ReadBytes(f.position, f.length);
}

bool WriteField(Program& p, int n, std::string_view text) {
  // Never more than the field's own bytes, so a neighbour is never touched.
  const FieldParam& f = ReadFieldParam(p, n);
  if (f.length <= 0) return true;
  return p.channel.WriteBytes(f.position, text.substr(0, static_cast<std::size_t>(f.length)));
}

std::string StripTrailing(std::string_view text) {
  std::size_t end = text.size();
  while (end > 0 && (text[end - 1] == ' ' || text[end - 1] == '\0')) --end;
  return std::string(text.substr(0, end));
}

}  // namespace vantrel

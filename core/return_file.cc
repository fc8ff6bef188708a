// Return files and field access.  See return_file.h.
#include "core/return_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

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

bool ReturnChannel::Create(const std::filesystem::path& path) {
  Close();
  int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  const std::string block(returnfile::kBlockSize, ' ');
  for (std::size_t b = 0; b < returnfile::kBlocks; ++b) {
    if (!WriteAll(fd, block.data(), block.size(),
                  static_cast<off_t>(b * returnfile::kBlockSize))) {
      ::close(fd);
      return false;
    }
  }
  fd_ = fd;
  return true;
}

bool ReturnChannel::Open(const std::filesystem::path& path) {
  Close();
  int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
  if (fd < 0) return false;
  fd_ = fd;
  return true;
}

void ReturnChannel::Close() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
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
  if (fd_ < 0 || position < 1) return false;
  return WriteAll(fd_, text.data(), text.size(), static_cast<off_t>(position - 1));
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

void CloseReturn(Program& p) { p.channel.Close(); }

std::string ReadField(const Program& p, int n) {
  const FieldParam& f = ReadFieldParam(p, n);
  return p.channel.ReadBytes(f.position, f.length);
}

void WriteField(Program& p, int n, std::string_view text) {
  // Never more than the field's own bytes, so a neighbour is never touched.
  const FieldParam& f = ReadFieldParam(p, n);
  if (f.length <= 0) return;
  p.channel.WriteBytes(f.position, text.substr(0, static_cast<std::size_t>(f.length)));
}

std::string StripTrailing(std::string_view text) {
  std::size_t end = text.size();
  while (end > 0 && (text[end - 1] == ' ' || text[end - 1] == '\0')) --end;
  return std::string(text.substr(0, end));
}

}  // namespace vantrel

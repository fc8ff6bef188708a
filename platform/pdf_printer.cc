// The pdf: printer.  See pdf_printer.h.
#include "platform/pdf_printer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/job_pdf.h"

namespace vantrel {
namespace {

namespace fs = std::filesystem;

// A name taken this many times over is a folder something is wrong with.
constexpr int kMostNamesTried = 1000;
constexpr std::size_t kLongestName = 64;

std::tm LocalNow() {
  const std::time_t now = std::time(nullptr);
  std::tm t{};
  ::localtime_r(&now, &t);
  return t;
}

// Writes everything; 0 or the errno of the failure.
int WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n > 0) {
      bytes.remove_prefix(static_cast<std::size_t>(n));
    } else if (n < 0 && errno == EINTR) {
      continue;
    } else {
      return n == 0 ? EIO : errno;
    }
  }
  return 0;
}

// Moves `from` to `to` unless `to` exists, whatever it is (a link at `to`
// is not followed).  0, or the errno of the failure (EEXIST: taken).
int RenameNoReplace(const fs::path& from, const fs::path& to) {
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
  if (errno != EINVAL && errno != ENOSYS) return errno;
  // A file system without the flag: a hard link fails on any name in the
  // way just the same.
  if (::link(from.c_str(), to.c_str()) != 0) return errno;
  ::unlink(from.c_str());
  return 0;
}

}  // namespace

std::string PdfNameOf(std::string_view jobName) {
  std::string name;
  for (char c : jobName.substr(0, kLongestName)) {
    const bool kept = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                      c == '.' || c == '-' || c == '_';
    name += kept ? c : '_';
  }
  if (!name.empty() && name[0] == '.') name[0] = '_';
  return name.empty() ? std::string("job") : name;
}

PdfFolderPrinter::PdfFolderPrinter(fs::path folder, LocalTime now)
    : folder_(std::move(folder)), now_(std::move(now)) {}

PdfFolderPrinter::~PdfFolderPrinter() { Discard(); }

PrinterError PdfFolderPrinter::Fail(PrinterError e, const fs::path& path, int err) {
  reason_ = path.string() + ": " + std::strerror(err);
  Discard();
  return e;
}

void PdfFolderPrinter::Discard() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  if (!temp_.empty()) ::unlink(temp_.c_str());
  temp_.clear();
  job_.clear();
  job_.shrink_to_fit();
}

PrinterError PdfFolderPrinter::Open() {
  Discard();
  reason_.clear();
  lastPdf_.clear();
  const std::string name = PdfNameOf(name_);
  name_.clear();
  // The folder itself is made, not the folders above it: a folder on a disk
  // that is not there is a printer that is not there.
  if (::mkdir(folder_.c_str(), 0700) != 0 && errno != EEXIST)
    return Fail(FilePrinterOpenError(errno), folder_, errno);

  const std::tm t = now_ ? now_() : LocalNow();
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &t);
  base_ = name + "-" + stamp;
  // A new file of a name nobody else chose (mkostemp opens with O_EXCL and
  // mode 0600), so nothing put in its way can redirect the job.
  std::string temp = (folder_ / ("." + base_ + ".XXXXXX")).string();
  fd_ = ::mkostemp(temp.data(), O_CLOEXEC);
  if (fd_ < 0) return Fail(FilePrinterOpenError(errno), folder_, errno);
  temp_ = temp;
  return PrinterError::kNone;
}

PrinterError PdfFolderPrinter::Write(std::string_view bytes) {
  if (fd_ < 0) {
    reason_ = folder_.string() + ": no job is open";
    return PrinterError::kIoError;
  }
  job_.append(bytes);
  return PrinterError::kNone;
}

PrinterError PdfFolderPrinter::Close() {
  if (fd_ < 0) return PrinterError::kNone;
  if (job_.empty()) {
    Discard();  // nothing printed, no paper out
    return PrinterError::kNone;
  }
  const PrinterError e = FileThePdf();
  Discard();
  return e;
}

PrinterError PdfFolderPrinter::FileThePdf() {
  const PdfDrawing drawn = DrawJobPdf(job_, [this](std::string_view bytes) { return WriteAll(fd_, bytes); });
  if (drawn.writeError != 0) return Fail(FilePrinterWriteError(drawn.writeError), temp_, drawn.writeError);
  if (!drawn.ok()) {
    reason_ = temp_.string() + ": " + drawn.Reason();
    Discard();
    return PrinterError::kIoError;
  }
  if (::fsync(fd_) != 0) return Fail(FilePrinterWriteError(errno), temp_, errno);
  const int closed = ::close(fd_);
  fd_ = -1;
  if (closed != 0 && errno != EINTR) return Fail(FilePrinterWriteError(errno), temp_, errno);

  for (int n = 1; n <= kMostNamesTried; ++n) {
    const fs::path pdf = folder_ / (base_ + (n == 1 ? std::string() : "-" + std::to_string(n)) + ".pdf");
    const int err = RenameNoReplace(temp_, pdf);
    if (err == EEXIST) continue;
    if (err != 0) return Fail(FilePrinterWriteError(err), pdf, err);
    temp_.clear();
    lastPdf_ = pdf;
    // The new name itself on the disk.
    const int dir = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
      ::fsync(dir);
      ::close(dir);
    }
    return PrinterError::kNone;
  }
  return Fail(PrinterError::kIoError, folder_ / (base_ + ".pdf"), EEXIST);
}

}  // namespace vantrel

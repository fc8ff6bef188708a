// The pdf: printer.  See pdf_printer.h.
#include "platform/pdf_printer.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdint>
#include <cstring>

#include "platform/job_pdf.h"
#include "platform/replace_file.h"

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

PdfFolderPrinter::PdfFolderPrinter(fs::path folder, LocalTime now, FileSystem& files)
    : folder_(std::move(folder)), now_(std::move(now)), files_(files) {}

PdfFolderPrinter::~PdfFolderPrinter() { Discard(); }

PrinterError PdfFolderPrinter::Fail(PrinterError e, const fs::path& path, int err) {
  reason_ = path.string() + ": " + std::strerror(err);
  Discard();
  return e;
}

void PdfFolderPrinter::Discard() {
  if (handle_ >= 0) files_.Close(handle_);
  handle_ = -1;
  if (!temp_.empty()) files_.Remove(temp_);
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
  // Made now, so that a folder the job cannot be written to fails the job
  // before anything is sent.
  if (const int err = CreateTemporary(files_, folder_ / (base_ + ".pdf"), temp_, handle_)) {
    temp_.clear();
    handle_ = -1;
    return Fail(FilePrinterOpenError(err), folder_, err);
  }
  return PrinterError::kNone;
}

PrinterError PdfFolderPrinter::Write(std::string_view bytes) {
  if (handle_ < 0) {
    reason_ = folder_.string() + ": no job is open";
    return PrinterError::kIoError;
  }
  job_.append(bytes);
  return PrinterError::kNone;
}

PrinterError PdfFolderPrinter::Close() {
  if (handle_ < 0) return PrinterError::kNone;
  if (job_.empty()) {
    Discard();  // nothing printed, no paper out
    return PrinterError::kNone;
  }
  const PrinterError e = FileThePdf();
  Discard();
  return e;
}

PrinterError PdfFolderPrinter::FileThePdf() {
  std::uint64_t written = 0;
  const PdfDrawing drawn = DrawJobPdf(job_, [&](std::string_view bytes) {
    const int err = files_.WriteAt(handle_, written, bytes);
    written += bytes.size();
    return err;
  });
  if (drawn.writeError != 0) return Fail(FilePrinterWriteError(drawn.writeError), temp_, drawn.writeError);
  if (!drawn.ok()) {
    reason_ = temp_.string() + ": " + drawn.Reason();
    Discard();
    return PrinterError::kIoError;
  }
  if (const int err = files_.Sync(handle_)) return Fail(FilePrinterWriteError(err), temp_, err);
  const int closed = files_.Close(handle_);
  handle_ = -1;
  if (closed != 0) return Fail(FilePrinterWriteError(closed), temp_, closed);

  for (int n = 1; n <= kMostNamesTried; ++n) {
    const fs::path pdf = folder_ / (base_ + (n == 1 ? std::string() : "-" + std::to_string(n)) + ".pdf");
    const int err = files_.Rename(temp_, pdf, /*replace=*/false);
    if (err == EEXIST) continue;
    if (err != 0) return Fail(FilePrinterWriteError(err), pdf, err);
    temp_.clear();
    lastPdf_ = pdf;
    // The new name itself on the disk.
    if (const int synced = files_.SyncFolder(folder_)) return Fail(FilePrinterWriteError(synced), folder_, synced);
    return PrinterError::kNone;
  }
  return Fail(PrinterError::kIoError, folder_ / (base_ + ".pdf"), EEXIST);
}

}  // namespace vantrel

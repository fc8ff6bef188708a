// The pdf: printer (lpt1 = pdf:FOLDER): every job becomes a PDF file of its
// own in FOLDER, for a preparer who prints to files rather than to paper.
//
// The printer takes the job's bytes as any printer does and keeps them; when
// the job ends they are laid out and drawn by the same code as vntpdf
// (paper_layout.h, job_pdf.h).  The file is named after the job's name
// (Printer::NameJob) and the local time the job began:
// "12345678.9-19900102-101500.pdf"; a name already taken gets "-2", "-3", ...
// before ".pdf", and no file is ever replaced.  It is written beside its
// final name under a fresh temporary name (platform/replace_file.h: made
// anew, never through a link someone else put there), synced, renamed into
// place and the folder synced, so a PDF in the folder is always whole, after
// a power cut too; its mode is 0600 (a return is private).  A job that sent
// nothing makes no file.  A failure leaves no file behind and reports as a
// file printer's would (a full disk is kDiskMedia).  The folder is made
// (mode 0700) when it does not exist.
#pragma once

#include <ctime>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "platform/file_system.h"
#include "platform/printer.h"

namespace vantrel {

class PdfFolderPrinter : public Printer {
 public:
  // `now` gives the local time a job begins at.
  using LocalTime = std::function<std::tm()>;
  explicit PdfFolderPrinter(std::filesystem::path folder, LocalTime now = nullptr,
                            FileSystem& files = SystemFiles());
  ~PdfFolderPrinter() override;

  void NameJob(std::string_view name) override { name_ = name; }
  PrinterError Open() override;
  PrinterError Write(std::string_view bytes) override;
  PrinterError Close() override;
  std::string LastReason() const override { return reason_; }

  // The PDF the last job was filed as; empty when it made none.
  const std::filesystem::path& LastPdf() const { return lastPdf_; }
  std::string Destination() const override { return lastPdf_.string(); }

 private:
  PrinterError Fail(PrinterError e, const std::filesystem::path& path, int err);
  void Discard();
  PrinterError FileThePdf();

  std::filesystem::path folder_;
  LocalTime now_;
  FileSystem& files_;
  std::string name_;   // of the next job
  std::string base_;   // the open job's file name without ".pdf"
  std::filesystem::path temp_;
  int handle_ = -1;
  std::string job_;
  std::string reason_;
  std::filesystem::path lastPdf_;
};

// The part of a PDF's name that a job's name gives: letters, digits, ".",
// "-" and "_" kept, any other character "_", no leading "."; "job" when the
// name is empty.
std::string PdfNameOf(std::string_view jobName);

}  // namespace vantrel

// A printer job written as a PDF file.  See pdf_job.h.
#include "tools/vntpdf/pdf_job.h"

#include <cstring>

#include "platform/job_pdf.h"
#include "platform/output_file.h"
#include "platform/read_file.h"

namespace vantrel {

PdfResult WriteJobPdf(std::string_view job, const std::filesystem::path& out) {
  PdfResult result;
  OutputFile file;
  if (const int err = file.Open(out)) {
    result.error = out.string() + ": " + std::strerror(err);
    return result;
  }
  const PdfDrawing drawn = DrawJobPdf(job, [&file](std::string_view bytes) { return file.Write(bytes); });
  // A half-written PDF is no use to anyone: a file made for it goes, and
  // whatever stood there before (an old PDF, a device, a link) stays.
  int committed = 0;
  if (drawn.ok()) committed = file.Commit();
  if (!drawn.ok() || committed != 0) {
    file.Abandon();
    result.error = out.string() + ": " + (drawn.ok() ? std::strerror(committed) : drawn.Reason());
    return result;
  }
  result.ok = true;
  result.pages = drawn.pages;
  return result;
}

std::optional<std::string> OutputReplacesInput(const std::filesystem::path& jobFile,
                                               const std::filesystem::path& out) {
  std::error_code ec;
  // The same file under both names, through a link or not: the PDF would
  // take the place of the job it is made from.
  if (std::filesystem::equivalent(jobFile, out, ec))
    return "the output " + out.string() + " would replace the input " + jobFile.string();
  return std::nullopt;
}

bool ReadJobFile(const std::filesystem::path& jobFile, std::string& job, std::string& error) {
  std::string reason;
  std::optional<std::string> bytes = ReadWholeFile(jobFile, &reason, kJobFileBound);
  if (!bytes) {
    error = jobFile.string() + ": " + reason;
    return false;
  }
  job = std::move(*bytes);
  return true;
}

PdfResult ConvertJobFile(const std::filesystem::path& jobFile, const std::filesystem::path& out) {
  if (auto clash = OutputReplacesInput(jobFile, out)) return PdfResult{false, 0, *clash};
  std::string job, error;
  if (!ReadJobFile(jobFile, job, error)) return PdfResult{false, 0, error};
  return WriteJobPdf(job, out);
}

}  // namespace vantrel

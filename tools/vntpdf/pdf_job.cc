// A printer job written as a PDF file.  See pdf_job.h.
#include "tools/vntpdf/pdf_job.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>

#include "platform/job_pdf.h"

namespace vantrel {

PdfResult WriteJobPdf(std::string_view job, const std::filesystem::path& out) {
  PdfResult result;
  std::FILE* file = std::fopen(out.c_str(), "wb");
  if (!file) {
    result.error = out.string() + ": " + std::strerror(errno);
    return result;
  }
  const PdfDrawing drawn = DrawJobPdf(job, [file](std::string_view bytes) {
    if (std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size()) return 0;
    return errno ? errno : EIO;
  });
  int closeError = 0;
  if (std::fclose(file) != 0) closeError = errno ? errno : EIO;
  if (!drawn.ok() || closeError != 0) {
    result.error = out.string() + ": " + (drawn.ok() ? std::strerror(closeError) : drawn.Reason());
    std::error_code ignored;
    std::filesystem::remove(out, ignored);  // a half-written PDF is no use to anyone
    return result;
  }
  result.ok = true;
  result.pages = drawn.pages;
  return result;
}

bool ReadJobFile(const std::filesystem::path& jobFile, std::string& job, std::string& error) {
  std::error_code ec;
  if (std::filesystem::is_directory(jobFile, ec)) {
    error = jobFile.string() + ": " + std::strerror(EISDIR);
    return false;
  }
  std::ifstream in(jobFile, std::ios::binary);
  if (!in) {
    error = jobFile.string() + ": " + std::strerror(errno);
    return false;
  }
  job.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  if (in.bad()) {
    error = jobFile.string() + ": cannot be read";
    return false;
  }
  return true;
}

PdfResult ConvertJobFile(const std::filesystem::path& jobFile, const std::filesystem::path& out) {
  std::string job, error;
  if (!ReadJobFile(jobFile, job, error)) return PdfResult{false, 0, error};
  return WriteJobPdf(job, out);
}

}  // namespace vantrel

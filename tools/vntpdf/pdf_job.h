// A printer job written as a PDF file: the job's sheets (platform/
// paper_layout.h) drawn by platform/job_pdf.h into the file the user named.
// vntpdf and vntprint --pdf write their PDFs with this.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace vantrel {

struct PdfResult {
  bool ok = false;
  int pages = 0;
  std::string error;  // when !ok: what went wrong, for the user
};

// Writes the job's sheets to `out` as a PDF of US-letter pages.
PdfResult WriteJobPdf(std::string_view job, const std::filesystem::path& out);

// Reads a whole job file: the bytes, or an error for the user in `error`.
bool ReadJobFile(const std::filesystem::path& jobFile, std::string& job, std::string& error);

// Reads the job file and writes the PDF.
PdfResult ConvertJobFile(const std::filesystem::path& jobFile, const std::filesystem::path& out);

}  // namespace vantrel

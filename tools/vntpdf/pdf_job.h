// A printer job written as a PDF file: the job's sheets (platform/
// paper_layout.h) drawn by platform/job_pdf.h into the file the user named.
// vntpdf and vntprint --pdf write their PDFs with this.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace vantrel {

struct PdfResult {
  bool ok = false;
  int pages = 0;
  std::string error;  // when !ok: what went wrong, for the user
};

// Writes the job's sheets to `out` as a PDF of US-letter pages, as an output
// file of a tool (platform/output_file.h): whole or not at all, and nothing
// but `out` touched.
PdfResult WriteJobPdf(std::string_view job, const std::filesystem::path& out);

// The message for an output that is the job file itself (by another name
// or through a link); nullopt when they differ.
std::optional<std::string> OutputReplacesInput(const std::filesystem::path& jobFile,
                                               const std::filesystem::path& out);

// The largest job file read: a return's job is some 30 kB and the guide's
// about 60 kB, so even a file printer that kept hundreds of jobs stays well
// under it.
inline constexpr std::uintmax_t kJobFileBound = std::uintmax_t{16} << 20;

// Reads a whole job file, a regular file of at most kJobFileBound bytes: the
// bytes, or an error for the user in `error` ("job.prn: not a regular
// file").
bool ReadJobFile(const std::filesystem::path& jobFile, std::string& job, std::string& error);

// Reads the job file and writes the PDF.
PdfResult ConvertJobFile(const std::filesystem::path& jobFile, const std::filesystem::path& out);

}  // namespace vantrel

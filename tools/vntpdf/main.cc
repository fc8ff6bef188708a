// vntpdf JOBFILE OUT.pdf: a printer job written to a file (a file printer's
// PRINTER.PRN, or any job saved from LPT1) as PDF pages that look like the
// paper it would have come out on.
#include <cstdio>
#include <string>

#include "tools/tool_options.h"
#include "tools/vntpdf/pdf_job.h"

namespace {
constexpr std::string_view kUsage = "usage: vntpdf JOBFILE OUT.pdf\n";
}  // namespace

int main(int argc, char** argv) {
  namespace tools = vantrel::tools;
  if (int answered = tools::AnswerHelpOrVersion(argc, argv, "vntpdf", kUsage); answered >= 0) return answered;
  if (argc != 3 || (argv[1][0] == '-' && argv[1][1] != '\0') || (argv[2][0] == '-' && argv[2][1] != '\0'))
    return tools::WrongArguments(kUsage);
  const vantrel::PdfResult r = vantrel::ConvertJobFile(argv[1], argv[2]);
  if (!r.ok) {
    std::fprintf(stderr, "vntpdf: %s\n", r.error.c_str());
    return 1;
  }
  std::printf("%s: %d page%s\n", argv[2], r.pages, r.pages == 1 ? "" : "s");
  return 0;
}

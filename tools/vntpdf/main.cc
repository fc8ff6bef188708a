// vntpdf JOBFILE OUT.pdf: a printer job written to a file (a file printer's
// PRINTER.PRN, or any job saved from LPT1) as PDF pages that look like the
// paper it would have come out on.
#include <cstdio>
#include <string>

#include "tools/vntpdf/pdf_job.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: vntpdf JOBFILE OUT.pdf\n");
    return 2;
  }
  const vantrel::PdfResult r = vantrel::ConvertJobFile(argv[1], argv[2]);
  if (!r.ok) {
    std::fprintf(stderr, "vntpdf: %s\n", r.error.c_str());
    return 1;
  }
  std::printf("%s: %d page%s\n", argv[2], r.pages, r.pages == 1 ? "" : "s");
  return 0;
}

// A printer job drawn as PDF pages with cairo: the sheets of its paper
// layout (paper_layout.h) as US-letter pages.  Box and line characters
// (179-218) are drawn as lines that meet their neighbours; every other
// character as its glyph in a monospaced face, so the text can be searched
// and copied.  vntpdf, vntprint --pdf and the pdf: printer draw with this.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace vantrel {

// Where the PDF's bytes go, in order: returns 0, or the errno of a write
// that failed (drawing then stops).
using PdfSink = std::function<int(std::string_view bytes)>;

struct PdfDrawing {
  int pages = 0;
  int writeError = 0;     // the sink's errno, when a write failed
  std::string drawError;  // cairo's words, when drawing failed otherwise
  bool ok() const { return writeError == 0 && drawError.empty(); }
  // What went wrong, in words ("No space left on device").
  std::string Reason() const;
};

// Lays the job out and sends its PDF to `sink`.
PdfDrawing DrawJobPdf(std::string_view job, const PdfSink& sink);

}  // namespace vantrel

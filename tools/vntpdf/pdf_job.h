// A printer job as paper: the bytes a job sends to LPT1 (a job written to a
// file printer, or the bytes of a print run) laid out the way a 9-pin
// dot-matrix printer on US-letter continuous paper puts them on the sheet,
// and written as a PDF with cairo.
//
// The printer: 80 columns at 10 characters an inch, or 136 columns across the
// same 8 inches in condensed print; 6 lines an inch, 66 lines a sheet.
//   - a printable byte is a CP437 character put at the head's place; the head
//     moves one column on.  When a line is full the next character goes to
//     column 1 of the next line (the printer wraps after the last column, not
//     at once, so a full line followed by CR LF is one line);
//   - CR (13) takes the head back to column 1 of the same line: what follows
//     is printed over what is there;
//   - LF (10) and VT (11) move the paper one line on, the head keeps its
//     column; past the last line of a sheet the paper moves onto the next;
//   - FF (12) ejects the sheet, the head keeps its column;
//   - SI (15) starts condensed print, DC2 (18) ends it, from the head's place
//     on;  BS (8) moves back a column, HT (9) to the next eighth column;
//   - every other control byte (0-31 and 127) is taken by the printer and
//     puts nothing on paper.
// A sheet is in the PDF when it was ejected; the sheet in the printer at the
// end of the job only when something is printed on it (or when it is the
// only one).  Box and line characters (179-218) are drawn as lines that
// meet their neighbours; every other character as its glyph in a monospaced
// face.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace vantrel {

// The geometry of the paper and of the two pitches, in the units the layout
// uses across a line: the 8-inch printing width is 1360 units, so a pica
// column is 17 units and a condensed column 10.
namespace paper {
inline constexpr int kWidthUnits = 1360;
inline constexpr int kPicaUnits = 17;       // 80 columns
inline constexpr int kCondensedUnits = 10;  // 136 columns
inline constexpr int kLinesPerSheet = 66;
}  // namespace paper

// One character put on a sheet.
struct PrintedChar {
  int line = 0;  // 0-based line of the sheet
  int x = 0;     // left edge of its column, in units from the left margin
  bool condensed = false;
  std::uint8_t ch = ' ';  // CP437
};

struct PrintedSheet {
  std::vector<PrintedChar> chars;  // blanks are not kept: they put no ink on paper
};

// The sheets a job comes out as.
std::vector<PrintedSheet> LayOutJob(std::string_view job);

struct PdfResult {
  bool ok = false;
  int pages = 0;
  std::string error;  // when !ok: what went wrong, for the user
};

// Writes the job's sheets to `out` as a PDF of US-letter pages.
PdfResult WriteJobPdf(std::string_view job, const std::filesystem::path& out);

// The largest job file read: a return's job is some 30 kB and the guide's
// about 60 kB, so even a file printer that kept hundreds of jobs stays well
// under it.
inline constexpr std::uintmax_t kJobFileBound = std::uintmax_t{16} << 20;

// Reads the job file (a regular file of at most kJobFileBound bytes) and
// writes the PDF.
PdfResult ConvertJobFile(const std::filesystem::path& jobFile, const std::filesystem::path& out);

}  // namespace vantrel

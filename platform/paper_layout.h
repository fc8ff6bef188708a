// A printer job as paper: the bytes a job sends to LPT1 laid out the way a
// 9-pin dot-matrix printer on US-letter continuous paper puts them on the
// sheet.  The PDF drawing (job_pdf.h), vntpdf and the pdf: printer all start
// from this layout.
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
// Which sheets are pages:
//   - the sheets a job ejects before anything is printed, up to its first
//     form feed, are not: a job's opening codes and the form feed that sets
//     the paper to the top of a sheet put no page out;
//   - every other ejected sheet is one, blank or not;
//   - the sheet in the printer at the end of the job is one only when
//     something is printed on it, or when it is the only one.
#pragma once

#include <cstdint>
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

// The pages a job comes out as (at least one).
std::vector<PrintedSheet> LayOutJob(std::string_view job);

}  // namespace vantrel

// What a data-entry picture says about the fields drawn on it: the caption
// beside each field as the screen shows it, the form line that field belongs
// to ("23", "8a", "16b"), and the form the picture's title names.  The
// pictures are the only place these are written, so help and review read
// them here instead of keeping a second copy of every caption.
//
// How a picture numbers its lines: a line number is a word of one or two
// digits, optionally followed by a small letter ("7", "8a", "16a"), or a
// lone small letter continuing the line above ("   b Taxable amount" after
// "16a" is 16b).  It opens a piece of the text before a field (pieces are
// parted by two or more blanks).  A field whose text names no line takes the
// line of the field before it on the same row, or, on an indented row, the
// last line named above it.  The numbered rows of a table that start at the
// margin ("1 [...]", "2 [...]") count entries, not lines.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vantrel {

// Where a field stands on its picture: row 1-22, column 1-80, its length.
struct FieldSpot {
  int row = 0;
  int col = 0;
  int length = 0;
  bool operator==(const FieldSpot&) const = default;
};

struct Caption {
  std::string line;   // the form line; empty when the picture names none
  std::string label;  // the caption, leader dots and brackets removed
};

// The captions of the fields of one picture (22 lines of 80 characters),
// one for each spot, in the order given.  A spot outside the picture gets an
// empty caption.
std::vector<Caption> ScreenCaptions(std::string_view picture, const std::vector<FieldSpot>& spots);

// The form the picture's first line names, before its year: "Form 1040",
// "Schedule A", "Schedule 1 (Form 1040A)".  Empty when the title names no
// single form ("Forms 1040, 1040A, 1040EZ").
std::string PictureForm(std::string_view picture);

}  // namespace vantrel

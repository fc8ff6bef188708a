// The hint of row 23 when Enter takes the cursor up the screen.  Enter goes
// from field to field in the order of their numbers, which on a few screens
// is not the order of the lines: on Form 1040EZ line 6 is followed by line 8
// (the refund) and then line 7 (the tax) above it, on Schedule A line 12a by
// line 13 and then 12b, and two-column screens (Form 2119, Schedule C) go
// down the left column and then up to the top of the right one.  A preparer
// typing in the form's order would put an amount on the wrong line, so such
// a move is told: "Next: line 7", or the field's label where its row names
// no line.  The field editor blanks row 23 when the field is left, so the
// hint stands for that one move.
#pragma once

#include <string>
#include <string_view>

namespace vantrel {

struct Program;
class FieldParamFile;
class Screen;

// The hint for a field whose label is the text of `rowText` (one screen row
// of 80 characters) from column `labelFrom` up to the field at column
// `fieldCol` (1-based): "Next: line " and the line number the label begins
// with, else "Next: " and the label; empty when there is no label.  A
// sub-line letter such as "b" takes the number the row begins with ("12a"
// gives "12b"), or on a row of sub-lines `lineAbove`, the number of the
// nearest row above that begins with one.  At most 54 characters, so that
// the insert state at column 56 stays.
std::string NextFieldHint(std::string_view rowText, int labelFrom, int fieldCol,
                          std::string_view lineAbove = {});

// The hint for a move from field `from` to field `to` of the screen whose
// fields are `first` to `last` and whose picture `screen` shows: empty
// unless `to` stands higher on the screen than `from`.  The label of `to`
// runs from the end of the nearest field to its left on its row (or from
// the start of the row) up to it.
std::string UpwardMoveHint(const FieldParamFile& params, int first, int last, int from, int to,
                           const Screen& screen);

// After Enter (or Down) moved from field `from` to field `to` of the screen
// shown, whose fields are `first` to `last`: shows the hint on row 23.
void ShowNextFieldHint(Program& p, int first, int last, int from, int to);

}  // namespace vantrel

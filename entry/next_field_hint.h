// The hint of row 23 when Enter takes the cursor up the screen.  Enter goes
// from field to field in the order of their numbers, which on a few screens
// is not the order of the lines: on Form 1040EZ line 6 is followed by line 8
// (the refund) and then line 7 (the tax) above it, on Schedule A line 12a by
// line 13 and then 12b, and two-column screens (Form 2119, Schedule C) go
// down the left column and then up to the top of the right one.  A preparer
// typing in the form's order would put an amount on the wrong line, so such
// a move is told: "Next: line 7", or the field's caption where its screen
// names no line.  The line and the caption are the field's place
// (core/field_place.h), read off the screen's picture as help and review
// read them.  The field editor blanks row 23 when the field is left, so the
// hint stands for that one move.
#pragma once

#include <string>

#include "core/field_place.h"

namespace vantrel {

struct Program;

// The hint for a move to the field at `place`: "Next: line " and its line,
// else "Next: " and its caption; empty when it has neither.  At most 54
// characters, cut after a whole word, so that the insert state at column 56
// stays.
std::string NextFieldHint(const FieldPlace& place);

// The hint for a move from field `from` to field `to`: empty unless `to`
// stands higher on the screen than `from`.  `places` reads the captions of
// a screen the first time one of its fields is asked for.
std::string UpwardMoveHint(const FieldParamFile& params, FieldPlaces& places, int from, int to);

// After Enter (or Down) moved from field `from` to field `to` of the screen
// shown: shows the hint on row 23.
void ShowNextFieldHint(Program& p, FieldPlaces& places, int from, int to);

}  // namespace vantrel

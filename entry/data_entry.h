// The data-entry loop over the screens of one copy of a form: SAY draws a
// screen with the stored values of its fields; OBTAIN walks the fields
// (Enter, Up, Down, wrapping within the screen) and the screens (Page Up,
// Page Down, wrapping around the form) until Escape.  The form table's cell
// says which library screen and which fields each screen of the copy has.
//
// F1 in a field shows the help on it; F2 stores the field and reviews the
// return (Program::reviewReturn): Enter on a message goes to the screen and
// field it is about, in whichever form or copy, and the loop goes on there.
#pragma once

namespace vantrel {

struct Program;
struct FormCell;

// Draws screen `s` (1 to the copy's screen count) of copy `copy` of the
// cell's form, with the data-entry help lines.
void SAY(Program& p, const FormCell& cell, int copy, int s);
// Runs the loop from the first field of screen 1, which the caller has drawn
// with SAY; returns when the user leaves the form with Escape.  Works on the
// open return.
void OBTAIN(Program& p, const FormCell& cell, int copy);

}  // namespace vantrel

// The data-entry loop over the screens of one form: SAY draws a screen with
// the stored values of its fields; OBTAIN walks the fields (Enter, Up, Down,
// wrapping within the screen) and the screens (Page Up, Page Down, wrapping
// around the form) until Escape.  The screen table in the program state says
// which library screen and which fields each screen has.
//
// F1 in a field shows the help on it; F2 stores the field and reviews the
// return (Program::reviewReturn): Enter on a message goes to the screen and
// field it is about, in whichever form, and the loop goes on there.
#pragma once

namespace vantrel {

struct Program;
struct ProgramState;
struct FormCell;

// Fills the screen table with the screens of copy `copy` of a form, or the
// one screen of a statement copy.
void LoadScreenTable(ProgramState& st, const FormCell& cell, int copy);

// A statement's screen (W-2, W-2P) also shows texts beside its picture.
void SAY(Program& p, int s);
void OBTAIN(Program& p, int s);

}  // namespace vantrel

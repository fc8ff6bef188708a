// The data-entry loop over the screens of one form: SAY draws a screen with
// the stored values of its fields; OBTAIN walks the fields (Enter, Up, Down,
// wrapping within the screen) and the screens (Page Up, Page Down, wrapping
// around the form) until Escape.  The screen table in the program state says
// which library screen and which fields each screen has.
#pragma once

namespace vantrel {

struct Program;

void SAY(Program& p, int s);
void OBTAIN(Program& p, int s);

}  // namespace vantrel

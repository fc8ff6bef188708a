// The screen part of data entry's F2: it asks the form type when the return
// does not say it, runs the review over the open return, shows its window
// over the data-entry screen and acts on the keys as the window decides.
#pragma once

namespace vantrel {

struct Program;

// `cell`: the grid cell of the form being entered.  Returns the field the
// user chose to go to, or 0 to go back to the field where F2 was pressed;
// either way the screen is as it was before F2.
int ReviewOpenReturn(Program& p, int cell);

}  // namespace vantrel

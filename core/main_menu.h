// The main menu: its six lines, the screen that shows them, and the loop that
// dispatches the user's choice.  Also EditRec, the list of returns to pick
// from, and the start-up sequence that leads to the menu.
#pragma once

namespace vantrel {

struct Program;

// Recomputes MenuItem 1 to 6 from the free space and the number of returns.
void ComputeMenuLines(Program& p);
void SAYMainMenu(Program& p);
void MainMenu(Program& p);

// Picks an existing return: opens it as the return-file channel and sets
// CurrentReturn, or sets EscapeFlag (the main menu already redrawn).
void EditRec(Program& p);

// The start-up sequence: title screens, data files, directory scan, form list,
// "Touch Any Key to Continue", the main menu, and closing down.
void Startup(Program& p);

}  // namespace vantrel

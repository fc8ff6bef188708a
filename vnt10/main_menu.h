// The program's spine: the start-up sequence, the main menu's key loop that
// dispatches the user's choice to each subsystem, and EditRec, the list of
// returns to pick from.  This is the one place that knows every subsystem;
// the menu's lines and picture are drawn by core/menu_screen.h.
#pragma once

namespace vantrel {

struct Program;

void MainMenu(Program& p);

// Picks an existing return: opens it as the return-file channel (its name
// is then CurrentReturn), or sets EscapeFlag (the main menu already redrawn).
void EditRec(Program& p);

// The start-up sequence: title screens, data files, directory scan, form list,
// "Touch Any Key to Continue", the main menu, and closing down.
void Startup(Program& p);

}  // namespace vantrel

// The program's spine: the start-up sequence, the main menu's key loop that
// dispatches the user's choice to each subsystem, and EditRec, the list of
// returns to pick from.  This is the one place that knows every subsystem:
// the menu calls an action, the action returns what it did, and the menu
// redraws itself (menu_screen.h) when the action left another screen.
#pragma once

namespace vantrel {

struct Program;

void MainMenu(Program& p);

// Picks an existing return: true with it open as the return-file channel
// (its name is then CurrentReturn); false when the user escaped (or there is
// no return), with nothing open.
bool EditRec(Program& p);

// The start-up sequence: title screens, data files, directory scan, form list,
// "Touch Any Key to Continue", the main menu, and closing down.
void Startup(Program& p);

}  // namespace vantrel

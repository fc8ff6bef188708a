// The program's spine: the start-up sequence, the main menu's key loop that
// dispatches the user's choice to each subsystem, and EditRec, the list of
// returns to pick from.  This is the one place that knows every subsystem:
// the menu calls an action, the action returns what it did, and the menu
// redraws itself (core/menu_screen.h) when the action left another screen.
#pragma once

#include <filesystem>

#include "platform/file_system.h"

namespace vantrel {

struct Program;

void MainMenu(Program& p);

// Picks an existing return: true with it open as the return-file channel
// (its name is then CurrentReturn); false when the user escaped (or there is
// no return), with nothing open.
bool EditRec(Program& p);

// The start-up sequence: leftovers removed, title screens, data files,
// directory scan, form list, "Touch Any Key to Continue", the main menu, and
// closing down.
void Startup(Program& p);

// What an earlier run that never finished (killed, or the power cut) may have
// left in the working folder `dir`, removed for good: a customer file, which
// holds a card number, and the temporary files of writes cut short.  The
// first thing a start does, before anything that can fail.
void RemoveLeftovers(const std::filesystem::path& dir, FileSystem& files);

}  // namespace vantrel

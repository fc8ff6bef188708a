// The main menu's screen: its six lines, computed from the free space and the
// number of returns, and the picture that shows them.  In the program only
// the menu's key loop (vnt10/main_menu.h) draws it, when it starts and again
// whenever an action it called has left another screen behind: no subsystem
// draws the main menu (tests/layers holds them to it).  vntview draws it for
// the pictures of the documentation.
#pragma once

#include <cstdint>
#include <string>

#include "platform/one_based.h"

namespace vantrel {

struct Program;

inline constexpr int kMenuFirstRow = 8;  // item 1
inline constexpr int kMenuLastRow = 13;  // item 6
inline constexpr int kMenuCol = 28;

// MenuItem 1 to 6, 32 characters each.
using MenuLines = OneBased<std::string, 6>;

// The six lines for `freeBytes` free and `returnCount` returns.
MenuLines ComputeMenuLines(std::int32_t freeBytes, int returnCount);
// Recomputes the lines and redraws the whole main-menu screen, item 1
// highlighted; returns the lines it shows.
MenuLines SAYMainMenu(Program& p);
// Writes the menu line shown on `row` (8 to 13), highlighted or not.
void DrawMenuItem(Program& p, const MenuLines& MenuItem, int row, bool highlighted);
// The main-menu help lines (rows 24 and 25).
void MenuHelpLines(Program& p);

}  // namespace vantrel

// The main menu's screen: its six lines, computed from the free space and the
// number of returns, and the picture that shows them.  The menu's key loop
// and what each choice does live with the program (vnt10/); every screen
// that hands back to the menu redraws it through SAYMainMenu.
#pragma once

namespace vantrel {

struct Program;

inline constexpr int kMenuFirstRow = 8;  // item 1
inline constexpr int kMenuLastRow = 13;  // item 6
inline constexpr int kMenuCol = 28;

// Recomputes MenuItem 1 to 6 from the free space and the number of returns.
void ComputeMenuLines(Program& p);
// Recomputes the lines and redraws the whole main-menu screen, item 1 highlighted.
void SAYMainMenu(Program& p);
// Writes the menu line shown on `row` (8 to 13), highlighted or not.
void DrawMenuItem(Program& p, int row, bool highlighted);
// The main-menu help lines (rows 24 and 25).
void MenuHelpLines(Program& p);

}  // namespace vantrel

// The main menu's screen.  See menu_screen.h.
#include "core/menu_screen.h"

#include "core/colours.h"
#include "core/program.h"
#include "core/screen_library.h"

namespace vantrel {
namespace {

// Turns the free disk space and the number of returns into the six menu lines and draws them.
// SAYMainMenu computes the lines once, clears the screen before drawing, and hands the same lines
// back, so a caller can pass them to DrawMenuItem when the highlight moves.
constexpr std::int32_t kSpaceForAReturn = 134000;
constexpr std::string_view kMenuHelpTail = "to go back to DOS.";

std::string Pad32(std::string s) {
  // Cuts as well as pads, so the line is 32 characters whatever the number's width.
  s.resize(32, ' ');
  return s;
}

}  // namespace

void DrawMenuItem(Program& p, const MenuLines& MenuItem, int row, bool highlighted) {
  Colour(p, highlighted ? colours::kSelected : colours::kNormal);
  // Row 8 gives item 1 and row 13 item 6; other rows fall outside the six lines.
  PrintAt(p, row, kMenuCol, MenuItem[row - kMenuFirstRow + 1]);
}

void MenuHelpLines(Program& p) { ShowHelpLines(p, kMenuHelpTail); }

MenuLines ComputeMenuLines(std::int32_t freeBytes, int returnCount) {
  MenuLines MenuItem;
  MenuItem[2] = "2) Edit an Existing Return      ";
  MenuItem[3] = "3) Validate & Build an Xmit File";
  MenuItem[4] = "4) Print a Return + 8453        ";
  MenuItem[5] = "5) Xmit a Return                ";
  MenuItem[6] = "6) Quit to DOS                  ";
  // Exactly 134000 bytes free counts as enough for one more return.
  if (freeBytes >= kSpaceForAReturn && returnCount < 5) {
    MenuItem[1] = Pad32("1) Add Return #: " + std::to_string(returnCount + 1));
  } else if (freeBytes < kSpaceForAReturn) {
    // Tested before the return count, so with both limits reached the disk message is the one
    // shown.
    MenuItem[1] = "1) Insufficient Disk Space      ";
  } else if (returnCount > 4) {
    MenuItem[1] = "1) Maximum # of Returns Reached ";
  }
  // Replaces the text set above, since there is nothing to edit without a return.
  if (returnCount <= 0) MenuItem[2] = "2) Menu Option Not Available    ";
  return MenuItem;
}

MenuLines SAYMainMenu(Program& p) {
  const MenuLines MenuItem = ComputeMenuLines(p.st.FreeBytes, p.st.ReturnCount);
  p.screen().Clear();
  Colour(p, colours::kNormal);
  PrintAt(p, 6, kMenuCol, "Your Choices Are:");
  PrintAt(p, 7, kMenuCol, std::string(32, '\xCD'));
  DrawMenuItem(p, MenuItem, kMenuFirstRow, true);
  for (int row = kMenuFirstRow + 1; row <= kMenuLastRow; ++row)
    DrawMenuItem(p, MenuItem, row, false);
  ShowMenuFrame(p, kMenuHelpTail);
  return MenuItem;
}

}  // namespace vantrel

// The main menu's screen.  See menu_screen.h.
#include "core/menu_screen.h"

#include <cstdint>
#include <string>

#include "core/program.h"

namespace vantrel {
namespace {

constexpr std::int32_t kSpaceForAReturn = 134000;

// Pads with blanks or cuts to exactly 32 characters, the width of the fixed menu lines, so a
// redrawn item covers the old text. With ReturnCount 2 the text "1) Add Return #: 3" has 18
// characters and gains 14 blanks.
std::string Pad32(std::string s) {
  s.resize(32, ' ');
  return s;
}

}  // namespace

void DrawMenuItem(Program& p, int row, bool highlighted) {
  Colour(p, highlighted ? colours::kSelected : colours::kNormal);
  // Row 8 gives item 1 and row 13 gives item 6. The row is not checked here, so callers must stay
  // within 8 to 13.
  PrintAt(p, row, kMenuCol, p.st.MenuItem[row - kMenuFirstRow + 1]);
}

void MenuHelpLines(Program& p) { ShowHelpLines(p, "to go back to DOS."); }

void ComputeMenuLines(Program& p) {
  ProgramState& st = p.st;
  st.MenuItem[2] = "2) Edit an Existing Return      ";
  st.MenuItem[3] = "3) Validate & Build an Xmit File";
  st.MenuItem[4] = "4) Print a Return + 8453        ";
  st.MenuItem[5] = "5) Xmit a Return                ";
  st.MenuItem[6] = "6) Quit to DOS                  ";
  // Exactly 134000 bytes free counts as enough for one more return.
  if (st.FreeBytes >= kSpaceForAReturn && st.ReturnCount < 5) {
    st.MenuItem[1] = Pad32("1) Add Return #: " + std::to_string(st.ReturnCount + 1));
  } else if (st.FreeBytes < kSpaceForAReturn) {
    // Space is tested before the count, so this text wins when the disk is short and five returns
    // exist.
    st.MenuItem[1] = "1) Insufficient Disk Space      ";
  } else if (st.ReturnCount > 4) {
    st.MenuItem[1] = "1) Maximum # of Returns Reached ";
  }
  // Comes after the fixed texts because it replaces item 2.
  if (st.ReturnCount <= 0) st.MenuItem[2] = "2) Menu Option Not Available    ";
}

void SAYMainMenu(Program& p) {
  // DrawMenuItem only reads MenuItem, so the lines must be computed first.
  ComputeMenuLines(p);
  p.screen().Clear();
  Colour(p, 3, 0);
  ShowTitleBar(p);
  PrintAt(p, 6, kMenuCol, "Your Choices Are:");
  PrintAt(p, 7, kMenuCol, std::string(32, '\xCD'));
  DrawMenuItem(p, kMenuFirstRow, true);
  for (int row = kMenuFirstRow + 1; row <= kMenuLastRow; ++row) DrawMenuItem(p, row, false);
  Colour(p, 3, 0);
  ShowBottomLine(p);
  MenuHelpLines(p);
}

}  // namespace vantrel

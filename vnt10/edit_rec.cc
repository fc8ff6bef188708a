// EditRec: the list of return files from which the user picks one.
#include "core/highlight_list.h"
#include "core/menu_screen.h"
#include "vnt10/main_menu.h"
#include "core/program.h"
#include "core/return_file.h"

namespace vantrel {

void EditRec(Program& p) {
  ProgramState& st = p.st;
  if (st.ReturnCount == 0) return;
  st.Highlight = 5;
  p.screen().Clear();
  Colour(p, 3, 0);
  ShowTitleBar(p);
  ShowBottomLine(p);
  ShowHelpLines(p, "to go back to previous menu.");
  // Row k + 4 shows entry k.
  const DrawEntry drawLine = [&](int row, bool on) {
    Colour(p, on ? colours::kSelected : colours::kNormal);
    PrintAt(p, row, 34, st.ReturnList[row - 4]);
  };
  drawLine(5, true);
  for (int k = 2; k <= st.ReturnCount; ++k) drawLine(k + 4, false);

  const int lastRow = st.ReturnCount + 4;
  for (;;) {
    Key key = WaitKey(p);
    if (key.Is(keys::kEnter)) {
      const std::string name = StripTrailing(st.ReturnList[st.Highlight - 4]);
      if (!OpenReturn(p, name)) {
        // The file went away, cannot be written or is damaged: say why
        // instead of working on nothing.
        Continue(p, ReturnFileFailure(p, "open", name));
        continue;
      }
      return;
    }
    if (key.Is(keys::kEscape)) {
      st.EscapeFlag = 1;
      Colour(p, 7, 0);
      st.Highlight = 8;
      SAYMainMenu(p);
      return;
    }
    MoveHighlight(st.Highlight, VerticalMove(key, st.Highlight, 5, lastRow), drawLine);
  }
}

}  // namespace vantrel

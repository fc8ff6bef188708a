// EditRec: the list of return files from which the user picks one.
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
  Colour(p, 15, 3);
  PrintAt(p, 5, 34, st.ReturnList[1]);
  Colour(p, 3, 0);
  for (int k = 2; k <= st.ReturnCount; ++k) PrintAt(p, k + 4, 34, st.ReturnList[k]);

  const int lastRow = st.ReturnCount + 4;
  for (;;) {
    Key key = WaitKey(p);
    if (key.Is(keys::kEnter)) {
      const std::string name = StripTrailing(st.ReturnList[st.Highlight - 4]);
      if (!OpenReturn(p, name)) {
        // The file went away or cannot be written: say so instead of
        // working on nothing.
        Continue(p, "Cannot open the return file " + name + ".");
        continue;
      }
      st.CurrentReturn = name;
      return;
    }
    if (key.Is(keys::kEscape)) {
      st.EscapeFlag = 1;
      Colour(p, 7, 0);
      st.Highlight = 8;
      SAYMainMenu(p);
      return;
    }
    if (key.IsExtended(scan::kUp) || key.IsExtended(scan::kDown)) {
      Colour(p, 3, 0);
      PrintAt(p, st.Highlight, 34, st.ReturnList[st.Highlight - 4]);
      if (key.IsExtended(scan::kUp)) {
        st.Highlight = st.Highlight == 5 ? lastRow : st.Highlight - 1;
      } else {
        st.Highlight = st.Highlight == lastRow ? 5 : st.Highlight + 1;
      }
      Colour(p, 15, 3);
      PrintAt(p, st.Highlight, 34, st.ReturnList[st.Highlight - 4]);
    }
  }
}

}  // namespace vantrel

// EditRec: the list of return files from which the user picks one.
#include "core/colours.h"
#include "core/highlight_list.h"
#include "core/program.h"
#include "core/return_file.h"
#include "vnt10/main_menu.h"

namespace vantrel {

bool EditRec(Program& p) {
  const ProgramState& st = p.st;
  if (st.ReturnCount == 0) return false;
  constexpr int kFirstRow = 5;  // row k + 4 shows entry k
  int highlight = kFirstRow;
  p.screen().Clear();
  Colour(p, colours::kNormal);
  ShowMenuFrame(p, "to go back to previous menu.");
  const DrawEntry drawLine = [&](int row, bool on) {
    Colour(p, on ? colours::kSelected : colours::kNormal);
    PrintAt(p, row, 34, st.ReturnList[row - 4]);
  };
  drawLine(kFirstRow, true);
  for (int k = 2; k <= st.ReturnCount; ++k) drawLine(k + 4, false);

  const int lastRow = st.ReturnCount + 4;
  for (;;) {
    Key key = WaitKey(p);
    if (key.Is(keys::kEnter)) {
      const std::string name = StripTrailing(st.ReturnList[highlight - 4]);
      if (!OpenReturn(p, name)) {
        // The file went away, cannot be written or is damaged: say why
        // instead of working on nothing.
        Continue(p, ReturnFileFailure(p, "open", name));
        continue;
      }
      return true;
    }
    if (key.Is(keys::kEscape)) {
      Colour(p, colours::kPlain);
      return false;
    }
    MoveHighlight(highlight, VerticalMove(key, highlight, kFirstRow, lastRow), drawLine);
  }
}

}  // namespace vantrel

// Data-entry screens and page navigation.  See data_entry.h.
#include "entry/data_entry.h"

#include "core/field_params.h"
#include "core/program.h"
#include "core/return_file.h"
#include "entry/edit_field.h"

namespace vantrel {

void SAY(Program& p, int s) {
  const ProgramState& st = p.st;
  Colour(p, 3, 0);
  p.screen().Clear();
  ShowScreen(p, st.ScreenRecord[s]);
  Colour(p, 7, 0);
  const int first = st.FirstField[s];
  if (first > 0) {
    for (int f = first; f <= st.LastField[s]; ++f) {
      const FieldParam& fp = ReadFieldParam(p, f);
      PrintAt(p, fp.row, fp.col, ReadField(p, f));
    }
  }
  Colour(p, 2, 0);
  PrintAt(p, 24, 1, "Use Cursor Keys to Move inside Screen. Page Up/Down to change Screens.");
  PrintAt(p, 25, 1, "Or Press ");
  Colour(p, 15, 0);
  p.screen().Print("ESCAPE ");
  Colour(p, 2, 0);
  p.screen().Print("to go back to previous menu.");
}

void OBTAIN(Program& p, int s) {
  ProgramState& st = p.st;
  st.PageBack = 0;
  st.PageForward = 0;
  auto first = [&](int sc) { return st.FirstField[sc]; };
  auto last = [&](int sc) { return st.LastField[sc]; };
  st.CurrentField = first(s);
  for (;;) {
    if (first(s) > 0) {
      EditField(p, st.CurrentField);
      st.CurrentField += st.FieldMove;
      st.FieldMove = 0;
      if (st.CurrentField < first(s)) st.CurrentField = last(s);
      if (st.CurrentField > last(s)) st.CurrentField = first(s);
    } else {
      // A screen without fields waits for Page Up, Page Down or Escape.
      for (;;) {
        Key k = WaitKey(p);
        if (k.IsExtended(scan::kPageUp)) {
          if (s != 1) st.PageBack = -1;
          break;
        }
        if (k.IsExtended(scan::kPageDown)) {
          if (s != 1) st.PageForward = 1;
          break;
        }
        if (k.Is(keys::kEscape)) {
          st.EscapeFlag = 1;
          break;
        }
      }
    }
    if (st.EscapeFlag == 1) {
      st.EscapeFlag = 0;
      return;
    }
    if (st.ScreenCount == 1) {
      st.PageBack = 0;
      st.PageForward = 0;
      continue;
    }
    if (st.PageBack == -1 || st.PageForward == 1) {
      s = s + st.PageBack + st.PageForward;
      if (s > st.ScreenCount) s = st.FirstScreen;
      if (s < st.FirstScreen) s = st.ScreenCount;
      st.PageBack = 0;
      st.PageForward = 0;
      SAY(p, s);
      if (first(s) > 0) st.CurrentField = first(s);
    }
  }
}

}  // namespace vantrel

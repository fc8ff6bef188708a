// Data-entry screens and page navigation.  See data_entry.h.
#include "entry/data_entry.h"

#include "core/field_params.h"
#include "core/program.h"
#include "core/return_file.h"
#include "entry/edit_field.h"
#include "entry/next_field_hint.h"

namespace vantrel {

void SAY(Program& p, int s) {
  const ProgramState& st = p.st;
  Colour(p, 3, 0);
  p.screen().Clear();
  ShowScreen(p, st.entry.ScreenRecord[s]);
  Colour(p, 7, 0);
  const int first = st.entry.FirstField[s];
  if (first > 0) {
    for (int f = first; f <= st.entry.LastField[s]; ++f) {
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
  st.entry.PageBack = 0;
  st.entry.PageForward = 0;
  auto first = [&](int sc) { return st.entry.FirstField[sc]; };
  auto last = [&](int sc) { return st.entry.LastField[sc]; };
  st.entry.CurrentField = first(s);
  for (;;) {
    if (first(s) > 0) {
      const int left = st.entry.CurrentField;
      EditField(p, st.entry.CurrentField);
      const int move = st.entry.FieldMove;
      st.entry.CurrentField += st.entry.FieldMove;
      st.entry.FieldMove = 0;
      if (st.entry.CurrentField < first(s)) st.entry.CurrentField = last(s);
      if (st.entry.CurrentField > last(s)) st.entry.CurrentField = first(s);
      // A move to the next field that goes up the screen is told on row 23
      // (the wrap from the last field to the first is the screen's end).
      if (move == 1 && st.entry.CurrentField == left + 1) ShowNextFieldHint(p, s, left, st.entry.CurrentField);
    } else {
      // A screen without fields waits for Page Up, Page Down or Escape.
      for (;;) {
        Key k = WaitKey(p);
        if (k.IsExtended(scan::kPageUp)) {
          if (s != 1) st.entry.PageBack = -1;
          break;
        }
        if (k.IsExtended(scan::kPageDown)) {
          if (s != 1) st.entry.PageForward = 1;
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
    if (st.entry.ScreenCount == 1) {
      st.entry.PageBack = 0;
      st.entry.PageForward = 0;
      continue;
    }
    if (st.entry.PageBack == -1 || st.entry.PageForward == 1) {
      s = s + st.entry.PageBack + st.entry.PageForward;
      if (s > st.entry.ScreenCount) s = st.entry.FirstScreen;
      if (s < st.entry.FirstScreen) s = st.entry.ScreenCount;
      st.entry.PageBack = 0;
      st.entry.PageForward = 0;
      SAY(p, s);
      if (first(s) > 0) st.entry.CurrentField = first(s);
    }
  }
}

}  // namespace vantrel

// Data-entry screens and page navigation.  See data_entry.h.
#include "entry/data_entry.h"

#include "core/field_params.h"
#include "core/program.h"
#include "core/return_file.h"
#include "entry/edit_field.h"

namespace vantrel {
namespace {

// The field a move leads to, counted from the field left.
int FieldStep(FieldExit exit) {
  if (exit == FieldExit::kNext) return 1;
  if (exit == FieldExit::kPrevious) return -1;
  return 0;
}

// The wait of a screen without fields: Page Up or Page Down (which change
// screens only from screen 2 on) or Escape; other keys are ignored.
FieldExit WaitOnEmptyScreen(Program& p, int s) {
  for (;;) {
    Key k = WaitKey(p);
    if (k.IsExtended(scan::kPageUp)) return s != 1 ? FieldExit::kPageUp : FieldExit::kStay;
    if (k.IsExtended(scan::kPageDown)) return s != 1 ? FieldExit::kPageDown : FieldExit::kStay;
    if (k.Is(keys::kEscape)) return FieldExit::kEscape;
  }
}

}  // namespace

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
  auto first = [&](int sc) { return st.entry.FirstField[sc]; };
  auto last = [&](int sc) { return st.entry.LastField[sc]; };
  int& CurrentField = st.entry.CurrentField;
  CurrentField = first(s);
  for (;;) {
    FieldExit exit = FieldExit::kStay;
    if (first(s) > 0) {
      exit = EditField(p, CurrentField);
      CurrentField += FieldStep(exit);
      if (CurrentField < first(s)) CurrentField = last(s);
      if (CurrentField > last(s)) CurrentField = first(s);
    } else {
      // A screen without fields waits for Page Up, Page Down or Escape.
      exit = WaitOnEmptyScreen(p, s);
    }
    if (exit == FieldExit::kEscape) return;
    // A form of one screen stays on it: Page Up and Page Down only store.
    if (st.entry.ScreenCount == 1) continue;
    if (exit == FieldExit::kPageUp || exit == FieldExit::kPageDown) {
      s += exit == FieldExit::kPageUp ? -1 : 1;
      if (s > st.entry.ScreenCount) s = st.entry.FirstScreen;
      if (s < st.entry.FirstScreen) s = st.entry.ScreenCount;
      SAY(p, s);
      if (first(s) > 0) CurrentField = first(s);
    }
  }
}

}  // namespace vantrel

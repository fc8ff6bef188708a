// Data-entry screens and page navigation.  See data_entry.h.
#include "entry/data_entry.h"

#include "core/field_params.h"
#include "core/field_place.h"
#include "core/program.h"
#include "core/return_file.h"
#include "entry/edit_field.h"
#include "entry/next_field_hint.h"
#include "forms/form_table.h"

namespace vantrel {
namespace {

// The W-2's locality and the W-2P's control number, beside their pictures.
void ShowStatementTexts(Program& p, int record) {
  Colour(p, 3, 0);
  if (record == StatementKinds()[0].screen) {
    PrintAt(p, 22, 49, " Name of Locality....[");
    PrintAt(p, 22, 80, "]");
  } else if (record == StatementKinds()[2].screen) {
    PrintAt(p, 4, 1, "Control #....[");
    PrintAt(p, 4, 29, "]");
  }
  Colour(p, 7, 0);
}

// The grid cell of the form being entered: the one whose screens the table
// holds; 0 when none.
int CellBeingEntered(const ProgramState& st) {
  for (const FormCell& cell : FormTable()) {
    if (cell.kind == CellKind::kForm && cell.screens[0].record == st.entry.ScreenRecord[1]) return cell.cell;
    if (cell.kind == CellKind::kStatement &&
        StatementKinds()[static_cast<std::size_t>(cell.statementKind - 1)].screen == st.entry.ScreenRecord[1])
      return cell.cell;
  }
  return 0;
}

// F2: the review over the screen; a field chosen there becomes the one in
// edit, on its screen of its form (the screen table changes when it is on
// another form).  Back without a choice, the field where F2 was pressed is
// edited again.  True when a field was chosen.
bool Review(Program& p, int& s) {
  ProgramState& st = p.st;
  const int target = p.reviewReturn ? p.reviewReturn(p, CellBeingEntered(st)) : 0;
  if (target == 0) return false;
  const FieldPlace place = PlaceOfField(p.fieldParams, p.screens, target);
  if (place.cell == 0) return false;
  LoadScreenTable(st, FormTable()[static_cast<std::size_t>(place.cell - 1)], place.copy);
  s = place.screen;
  SAY(p, s);
  st.entry.CurrentField = target;
  return true;
}

}  // namespace

void LoadScreenTable(ProgramState& st, const FormCell& cell, int copy) {
  if (cell.kind == CellKind::kStatement) {
    const StatementKind& k = StatementKinds()[static_cast<std::size_t>(cell.statementKind - 1)];
    st.entry.ScreenRecord[1] = k.screen;
    st.entry.FirstField[1] = StatementFirstField(k, copy);
    st.entry.LastField[1] = StatementLastField(k, copy);
    st.entry.ScreenCount = 1;
  } else {
    for (int s = 0; s < cell.screenCount; ++s) {
      const FormScreen range = CopyScreen(cell, s, copy);
      st.entry.ScreenRecord[s + 1] = range.record;
      st.entry.FirstField[s + 1] = range.first;
      st.entry.LastField[s + 1] = range.last;
    }
    st.entry.ScreenCount = cell.screenCount;
  }
  st.entry.FirstScreen = 1;
}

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
  ShowStatementTexts(p, st.entry.ScreenRecord[s]);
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
      if (EditField(p, st.entry.CurrentField)) {
        Review(p, s);
        continue;
      }
      const int move = st.entry.FieldMove;
      st.entry.CurrentField += st.entry.FieldMove;
      st.entry.FieldMove = 0;
      if (st.entry.CurrentField < first(s)) st.entry.CurrentField = last(s);
      if (st.entry.CurrentField > last(s)) st.entry.CurrentField = first(s);
      // A move to the next field that goes up the screen is told on row 23
      // (the wrap from the last field to the first is the screen's end).
      if (move == 1 && st.entry.CurrentField == left + 1) ShowNextFieldHint(p, s, left, st.entry.CurrentField);
    } else {
      // A screen without fields waits for Page Up, Page Down or Escape; F2
      // reviews the return from there too.
      bool chosen = false;
      while (!chosen) {
        Key k = WaitKey(p);
        if (k.IsExtended(scan::kF2)) {
          chosen = Review(p, s);
          continue;
        }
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

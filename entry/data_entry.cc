// Data-entry screens and page navigation.  See data_entry.h.
#include "entry/data_entry.h"

#include "core/colours.h"
#include "core/field_params.h"
#include "core/field_place.h"
#include "core/program.h"
#include "core/return_file.h"
#include "entry/edit_field.h"
#include "entry/next_field_hint.h"
#include "forms/form_table.h"

namespace vantrel {
namespace {

constexpr int kFirstScreen = 1;

// The field a move leads to, counted from the field left.
int FieldStep(FieldExit exit) {
  if (exit == FieldExit::kNext) return 1;
  if (exit == FieldExit::kPrevious) return -1;
  return 0;
}

// The wait of a screen without fields: Page Up or Page Down (which change
// screens only from screen 2 on), Escape, or F2 to review the return; other
// keys are ignored.
FieldExit WaitOnEmptyScreen(Program& p, int s) {
  for (;;) {
    Key k = WaitKey(p);
    if (k.IsExtended(scan::kF2)) return FieldExit::kReview;
    if (k.IsExtended(scan::kPageUp)) return s != 1 ? FieldExit::kPageUp : FieldExit::kStay;
    if (k.IsExtended(scan::kPageDown)) return s != 1 ? FieldExit::kPageDown : FieldExit::kStay;
    if (k.Is(keys::kEscape)) return FieldExit::kEscape;
  }
}

// The texts a statement's screen shows beside its picture: the W-2's
// locality and the W-2P's control number.
void ShowStatementTexts(Program& p, int statementKind) {
  Colour(p, colours::kNormal);
  if (statementKind == 1) {
    PrintAt(p, 22, 49, " Name of Locality....[");
    PrintAt(p, 22, 80, "]");
  } else if (statementKind == 3) {
    PrintAt(p, 4, 1, "Control #....[");
    PrintAt(p, 4, 29, "]");
  }
  Colour(p, colours::kPlain);
}

// Where the loop stands: the form (or statement) and copy being entered,
// its screen and the field in edit.
struct Spot {
  const FormCell* cell;
  int copy;
  int s;
  int field;
};

// F2: the review over the screen; a field chosen there becomes the one in
// edit, on its screen of its form and copy.  Back without a choice the spot
// stays, and the field where F2 was pressed is edited again.  True when a
// field was chosen.
bool Review(Program& p, Spot& at) {
  const int target = p.reviewReturn ? p.reviewReturn(p, at.cell->cell) : 0;
  if (target == 0) return false;
  const FieldPlace place = PlaceOfField(p.fieldParams, p.screens, target);
  if (place.cell == 0) return false;
  at = {&FormTable()[static_cast<std::size_t>(place.cell - 1)], place.copy, place.screen, target};
  SAY(p, *at.cell, at.copy, at.s);
  return true;
}

}  // namespace

void SAY(Program& p, const FormCell& cell, int copy, int s) {
  const FormScreen screen = CopyScreen(cell, s - 1, copy);
  Colour(p, colours::kNormal);
  p.screen().Clear();
  ShowScreen(p, screen.record);
  Colour(p, colours::kPlain);
  if (screen.first > 0) {
    for (int f = screen.first; f <= screen.last; ++f) {
      const FieldParam& fp = ReadFieldParam(p, f);
      PrintAt(p, fp.row, fp.col, ReadField(p, f));
    }
  }
  Colour(p, colours::kHelp);
  PrintAt(p, 24, 1, "Use Cursor Keys to Move inside Screen. Page Up/Down to change Screens.");
  PrintAt(p, 25, 1, "Or Press ");
  Colour(p, colours::kBright);
  p.screen().Print("ESCAPE ");
  Colour(p, colours::kHelp);
  p.screen().Print("to go back to previous menu.");
  if (cell.kind == CellKind::kStatement) ShowStatementTexts(p, cell.statementKind);
}

void OBTAIN(Program& p, const FormCell& cell, int copy) {
  Spot at{&cell, copy, kFirstScreen, CopyScreen(cell, kFirstScreen - 1, copy).first};
  // The captions of a screen are read for its first upward move, and kept
  // for the rest of the loop.
  FieldPlaces places(p.fieldParams, p.screens);
  for (;;) {
    const int ScreenCount = CopyScreenCount(*at.cell);
    const FormScreen screen = CopyScreen(*at.cell, at.s - 1, at.copy);
    int& CurrentField = at.field;
    FieldExit exit = FieldExit::kStay;
    if (screen.first > 0) {
      const int left = CurrentField;
      exit = EditField(p, CurrentField);
      CurrentField += FieldStep(exit);
      if (CurrentField < screen.first) CurrentField = screen.last;
      if (CurrentField > screen.last) CurrentField = screen.first;
      // A move to the next field that goes up the screen is told on row 23
      // (the wrap from the last field to the first is the screen's end).
      if (exit == FieldExit::kNext && CurrentField == left + 1)
        ShowNextFieldHint(p, places, left, CurrentField);
    } else {
      exit = WaitOnEmptyScreen(p, at.s);
    }
    if (exit == FieldExit::kEscape) return;
    if (exit == FieldExit::kReview) {
      Review(p, at);
      continue;
    }
    // A form of one screen stays on it: Page Up and Page Down only store.
    if (ScreenCount == 1) continue;
    if (exit == FieldExit::kPageUp || exit == FieldExit::kPageDown) {
      at.s += exit == FieldExit::kPageUp ? -1 : 1;
      if (at.s > ScreenCount) at.s = kFirstScreen;
      if (at.s < kFirstScreen) at.s = ScreenCount;
      SAY(p, *at.cell, at.copy, at.s);
      const FormScreen shown = CopyScreen(*at.cell, at.s - 1, at.copy);
      if (shown.first > 0) CurrentField = shown.first;
    }
  }
}

}  // namespace vantrel

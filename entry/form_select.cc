// Form and W-2 selection.  See form_select.h.
#include "entry/form_select.h"

#include <algorithm>

#include "core/colours.h"
#include "core/field_params.h"
#include "core/highlight_list.h"
#include "core/program.h"
#include "core/return_file.h"
#include "entry/data_entry.h"
#include "forms/form_table.h"

namespace vantrel {
namespace {

// Runs the form grid and the statement grid, in which cells are numbered from 1, five to a row,
// and the arrow keys wrap around. FormSelect passes Enter to EditForm, which draws a form with SAY
// and enters it with OBTAIN, or hands over to W2Select for a statement. The highlighted cell is a
// local variable of each loop, while the drawing functions put the highlight on cell 1; a loop
// must therefore set its variable back to 1 whenever its grid is drawn anew.
constexpr int kGridCols[5] = {1, 17, 33, 49, 65};

void DrawCell(Program& p, int cell, const std::string& text, bool highlighted) {
  Colour(p, highlighted ? colours::kSelected : colours::kNormal);
  PrintAt(p, GridRow(cell), GridCol(cell), text);
}

// Cells count from 1 but the table from 0.
std::string_view TitleOf(int cell) { return FormTable()[static_cast<std::size_t>(cell - 1)].title; }

void ShowTitle(Program& p, int cell) {
  Colour(p, colours::kPlain);
  // Blanks first, or a shorter title would leave the end of a longer one standing.
  PrintAt(p, 23, 1, Blanks(79));
  PrintAt(p, 23, 1, TitleOf(cell));
}

// A move of the highlight: the key's new cell, or 0 when the key is no move.
int MoveOf(const Key& k, int cell, int cells, bool formGrid) {
  // The grids have their own functions for up and down, while left and right stay within a row and
  // so need no cell count.
  if (k.IsExtended(scan::kUp)) return formGrid ? FormGridUp(cell, cells) : W2GridUp(cell, cells);
  if (k.IsExtended(scan::kDown))
    return formGrid ? FormGridDown(cell, cells) : W2GridDown(cell, cells);
  if (k.IsExtended(scan::kLeft)) return GridLeft(cell);
  if (k.IsExtended(scan::kRight)) return GridRight(cell);
  return 0;
}

// Asks which copy of a form to edit; 0 on Escape.
int AskCopy(Program& p, const FormCell& cell) {
  PrintAt(p, 14, 20, cell.copyPrompt);
  for (;;) {
    Key k = WaitKey(p);
    if (k.Is(keys::kEscape)) return 0;
    // One key is the whole answer, so this serves forms of up to 9 copies: with 3 copies, '1' to
    // '3' are taken and other characters ignored.
    if (k.kind == Key::Kind::kChar && k.ch >= '1' && k.ch < '1' + cell.copies) return k.ch - '0';
  }
}

// Edits the form of cell c.  True when the grid has been drawn anew (its
// highlight back on cell 1), false when the cell only beeped or did nothing.
bool EditForm(Program& p, int c) {
  const FormCell& cell = FormTable()[static_cast<std::size_t>(c - 1)];
  switch (cell.kind) {
    case CellKind::kBeep:
      Beep(p);
      return false;
    case CellKind::kNothing:
      return false;
    case CellKind::kStatement:
      // W2Select draws the form grid again before it returns, so no redraw is needed here.
      W2Select(p, cell);
      return true;
    case CellKind::kForm:
      break;
  }
  int copy = 1;
  if (cell.copies > 1) {
    copy = AskCopy(p, cell);
    if (copy == 0) {
      // Nothing was edited, but the redraw clears the prompt from the screen; hence true, as after
      // an edit.
      SAYFormSelect(p);
      return true;
    }
  }
  // OBTAIN starts on screen 1 without drawing it, so SAY has to come first.
  SAY(p, cell, copy, 1);
  OBTAIN(p, cell, copy);
  SAYFormSelect(p);
  return true;
}

const StatementKind& KindOf(const FormCell& cell) { return StatementOfKind(cell.statementKind); }

}  // namespace

// From the top row to the same column of the last row: with 35 cells, 3 goes to 33. The count must
// be a multiple of 5 for the column to hold.
int FormGridUp(int cell, int cells) { return cell <= 5 ? cell + cells - 5 : cell - 5; }
int FormGridDown(int cell, int cells) {
  // The last five cells wrap to the top of their column: of 35 cells, 33 goes to 3. Cell 35 has
  // remainder 0, hence the case for 5.
  if (cell >= cells - 4) return cell % 5 == 0 ? 5 : cell % 5;
  return cell + 5;
}
int W2GridUp(int cell, int cells) { return cell < 6 ? cell + cells - 5 : cell - 5; }
// Wraps by subtracting the count: of 30 cells, 28 goes to 28 + 5 - 30 = 3.
int W2GridDown(int cell, int cells) { return cell < cells - 4 ? cell + 5 : cell + 5 - cells; }
// Wraps within the row: left from 6 gives 10, and right from 10 gives 6.
int GridLeft(int cell) { return (cell - 1) % 5 == 0 ? cell + 4 : cell - 1; }
int GridRight(int cell) { return cell % 5 == 0 ? cell - 4 : cell + 1; }

// Cell 17 lies on row 6 + 16 / 5 = 9, in the second column, since 16 % 5 = 1.
int GridRow(int cell) { return 6 + (cell - 1) / 5; }
int GridCol(int cell) { return kGridCols[(cell - 1) % 5]; }

void SAYFormSelect(Program& p) {
  const ProgramState& st = p.st;
  Colour(p, colours::kNormal);
  p.screen().Clear();
  // Cell 1 is left out here and drawn highlighted further down.
  for (int k = 2; k <= st.FormCount + st.FormPad; ++k)
    DrawCell(p, k, st.FormList[k], false);
  Colour(p, colours::kCaption);
  PrintAt(p, 21, 22, "Current Editing: ");
  Colour(p, colours::kBright);
  p.screen().Print(CurrentReturn(p));
  DrawCell(p, 1, st.FormList[1], true);
  ShowMenuFrame(p, "to go back to previous menu.");
}

void FormSelect(Program& p) {
  const ProgramState& st = p.st;
  int highlight = 1;
  SAYFormSelect(p);
  ShowTitle(p, highlight);
  const int cells = st.FormCount + st.FormPad;
  for (;;) {
    Key k = WaitKey(p);
    if (k.Is(keys::kEnter)) {
      // The padding cells after FormCount can be highlighted but open nothing. The highlight goes
      // back to 1 only when EditForm reports a new grid; after a beep it stays.
      if (highlight <= st.FormCount && EditForm(p, highlight)) highlight = 1;
      continue;
    }
    if (k.Is(keys::kEscape)) return;
    int to = MoveOf(k, highlight, cells, true);
    if (to == 0) {
      Colour(p, colours::kPlain);
      PrintAt(p, 23, 1, TitleOf(highlight));
      continue;
    }
    MoveHighlight(highlight, to, [&](int c, bool on) { DrawCell(p, c, st.FormList[c], on); });
    ShowTitle(p, highlight);
  }
}

std::string W2LabelText(int n, bool hasData) {
  // Both words take six characters, and the padding to 16 fills the cell, so a new label fully
  // covers the old one.
  std::string s = "W-2 #" + std::to_string(n) + (hasData ? " DATA " : " EMPTY");
  s.resize(16, ' ');
  return s;
}

bool CopyHasData(const Program& p, int first, int last) {
  // One read of the bytes the copy's fields span, then each field looked at
  // in it: the fields of a statement lie close together in the file.
  int from = 0, to = 0;
  // Finds the first and last byte in use; from == 0 means no field has been seen yet. Fields at
  // 101 with length 9 and at 110 with length 12 give 101 to 121, a read of 21 bytes.
  for (int f = first; f <= last; ++f) {
    const FieldParam& fp = ReadFieldParam(p, f);
    if (fp.length <= 0) continue;
    if (from == 0 || fp.position < from) from = fp.position;
    to = std::max(to, fp.position + fp.length - 1);
  }
  // No field has a length, so there is nothing to read.
  if (from == 0) return false;
  const std::string span = p.channel.ReadBytes(from, to - from + 1);
  for (int f = first; f <= last; ++f) {
    const FieldParam& fp = ReadFieldParam(p, f);
    if (fp.length <= 0) continue;
    // Positions in the file become offsets in the span: position 110 in a span from 101 is offset
    // 9.
    const std::string_view v = std::string_view(span).substr(
        static_cast<std::size_t>(fp.position - from), static_cast<std::size_t>(fp.length));
    // Anything but a blank counts as data, even a lone zero.
    if (v.find_last_not_of(' ') != std::string_view::npos) return true;
  }
  return false;
}

void SAYW2Select(Program& p, const StatementLabels& W2Label, int W2CopyCount) {
  Colour(p, colours::kNormal);
  p.screen().Clear();
  for (int n = 2; n <= W2CopyCount; ++n) DrawCell(p, n, W2Label[n], false);
  DrawCell(p, 1, W2Label[1], true);
  ShowMenuFrame(p, "to go back to previous menu");
}

void W2Select(Program& p, const FormCell& cell) {
  const StatementKind& k = KindOf(cell);
  Colour(p, colours::kPlain);
  // Shown before the scan, which reads the file for each copy in turn.
  PrintAt(p, 23, 1, "Searching W-2 Data.");
  Colour(p, colours::kBlinking);
  p.screen().Print(" Please Wait. . ." + Blanks(40));
  Colour(p, colours::kPlain);
  StatementLabels W2Label;
  for (auto& label : W2Label) label = Blanks(16);
  const int W2CopyCount = k.copies;
  for (int n = 1; n <= W2CopyCount; ++n) {
    W2Label[n] =
        W2LabelText(n, CopyHasData(p, StatementFirstField(k, n), StatementLastField(k, n)));
  }
  int highlight = 1;
  SAYW2Select(p, W2Label, W2CopyCount);
  for (;;) {
    Key key = WaitKey(p);
    if (key.Is(keys::kEnter)) {
      const int n = highlight;
      SAY(p, cell, n, 1);
      OBTAIN(p, cell, n);
      // The entry may have filled or emptied the copy, so its label is worked out from the file
      // again before the grid is drawn.
      W2Label[n] = W2LabelText(n, false);
      if (CopyHasData(p, StatementFirstField(k, n), StatementLastField(k, n)))
        W2Label[n] = W2LabelText(n, true);
      highlight = 1;
      SAYW2Select(p, W2Label, W2CopyCount);
      continue;
    }
    if (key.Is(keys::kEscape)) {
      // EditForm relies on this redraw and reports the grid as new.
      SAYFormSelect(p);
      return;
    }
    int to = MoveOf(key, highlight, W2CopyCount, false);
    if (to == 0) continue;
    MoveHighlight(highlight, to, [&](int c, bool on) { DrawCell(p, c, W2Label[c], on); });
    Colour(p, colours::kPlain);
  }
}

}  // namespace vantrel

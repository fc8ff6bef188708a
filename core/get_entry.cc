// The field editor.  See get_entry.h.
#include "core/get_entry.h"

#include "core/colours.h"
#include "core/line_editor.h"
#include "core/program.h"

namespace vantrel {
namespace {

constexpr int kIndicatorRow = 23, kIndicatorCol = 56;

// The display rule: text in edit colours, the character under the cursor
// (or "_" just past the end of a short text) blinking, the rest blank.
void DrawEditing(Program& p, int row, int col, const LineEditor& ed) {
  Screen& s = p.screen();
  const std::string& t = ed.text();
  for (int i = 1; i <= ed.maxLength(); ++i) {
    s.Locate(row, col + i - 1);
    if (i == ed.cursor() && i <= ed.length()) {
      Colour(p, colours::kCursor);
      s.Print(std::string(1, t[static_cast<std::size_t>(i - 1)]));
    } else if (i == ed.cursor()) {
      Colour(p, colours::kCursor);
      s.Print("_");
    } else if (i <= ed.length()) {
      Colour(p, colours::kEditing);
      s.Print(std::string(1, t[static_cast<std::size_t>(i - 1)]));
    } else {
      Colour(p, colours::kPlain);
      s.Print(" ");
    }
  }
}

void ShowInsertState(Program& p) {
  if (p.st.InsertMode == 0) {
    Colour(p, colours::kNormal);
    PrintAt(p, kIndicatorRow, kIndicatorCol, " INSERT OFF ");
  } else {
    Colour(p, colours::kInsertOn);
    PrintAt(p, kIndicatorRow, kIndicatorCol, " INSERT ON ");
  }
}

// The field drawn back in normal colours when the user leaves it.
void DrawNormal(Program& p, int row, int col, const LineEditor& ed) {
  Colour(p, colours::kPlain);
  PrintAt(p, row, col, ed.text());
  Colour(p, colours::kNormal);
  p.screen().Print(Blanks(static_cast<std::size_t>(ed.maxLength() - ed.length())));
}

}  // namespace

Entry GetEntry(Program& p, int row, int col, std::string_view allowed, int maxLength,
               int minLength, std::string_view text, const FunctionKeys* keys) {
  ProgramState& st = p.st;
  LineEditor ed{std::string(text), maxLength};

  // Entry: the text in normal colours, then in edit colours.
  Colour(p, colours::kPlain);
  PrintAt(p, row, col, ed.text() + Blanks(static_cast<std::size_t>(ed.maxLength() - ed.length())));
  p.screen().SetCursorVisible(false);
  Colour(p, colours::kEditing);
  PrintAt(p, row, col, ed.text());
  if (ed.length() < ed.maxLength()) {
    Colour(p, colours::kCursor);
    p.screen().Print("_");
  }
  ShowInsertState(p);

  FieldExit exit = FieldExit::kStay;
  try {
    for (;;) {
      Key k = WaitKey(p);
      if (k.kind == Key::Kind::kChar) k.ch = UpperCase(k.ch);
      auto tooShort = [&] { return ed.length() < minLength; };
      auto refuseShort = [&] {
        Beep(p);
        Continue(p, "Mandatory or Incomplete Field Entry!");
      };

      if (k.Is(keys::kEscape)) {
        exit = FieldExit::kEscape;
        break;
      }
      if (k.IsExtended(scan::kF1)) {
        if (keys && keys->help)
          keys->help();
        else
          Continue(p, "Help Not Animated Yet!!");
        continue;
      }
      if (k.IsExtended(scan::kF2)) {
        if (keys && keys->review) {
          exit = FieldExit::kReview;
          break;
        }
        Continue(p, "Check Return Feature Not Yet Animated !!");
        continue;
      }
      if (k.IsExtended(scan::kF3)) continue;
      if (k.IsExtended(scan::kF4)) {
        exit = FieldExit::kStay;
        break;
      }
      if (k.IsExtended(scan::kPageUp)) {
        exit = FieldExit::kPageUp;
        break;
      }
      if (k.IsExtended(scan::kPageDown)) {
        exit = FieldExit::kPageDown;
        break;
      }
      if (k.IsExtended(scan::kLeft)) {
        if (ed.cursor() > 1) {
          ed.Left();
          DrawEditing(p, row, col, ed);
        }
        continue;
      }
      if (k.IsExtended(scan::kRight)) {
        ed.Right();
        DrawEditing(p, row, col, ed);
        continue;
      }
      if (k.IsExtended(scan::kUp) || k.IsExtended(scan::kDown) || k.Is(keys::kEnter)) {
        if (tooShort()) {
          refuseShort();
          continue;
        }
        exit = k.IsExtended(scan::kUp) ? FieldExit::kPrevious : FieldExit::kNext;
        break;
      }
      if (k.IsExtended(scan::kInsert)) {
        st.InsertMode = st.InsertMode == 0 ? 1 : 0;
        ShowInsertState(p);
        continue;
      }
      if (k.IsExtended(scan::kDelete)) {
        if (ed.Delete()) DrawEditing(p, row, col, ed);
        continue;
      }
      if (k.Is(keys::kBackspace)) {
        if (ed.Backspace()) {
          DrawEditing(p, row, col, ed);
        } else {
          Beep(p);
        }
        continue;
      }
      // Character entry (also the extended keys the table does not name).
      const bool extended = k.kind == Key::Kind::kExtended;
      LineEditor::Typed r = ed.Type(k.ch, extended, allowed, st.InsertMode == 1);
      if (ed.maxLength() == 1) {
        if (r == LineEditor::Typed::kAccepted) {
          Colour(p, colours::kEditing);
          PrintAt(p, row, col, ed.text());
        }
        continue;
      }
      if (r == LineEditor::Typed::kRefused) {
        Beep(p);
        Continue(p, "Invalid Characters Entered!");
        continue;
      }
      DrawEditing(p, row, col, ed);
    }
  } catch (const TerminateRequest& request) {
    // Asked to end while a field is being typed (interrupt, termination,
    // hang-up): what was typed is kept as on Escape, since leaving a field
    // never discards it; the caller stores it, and the next key read ends
    // the program.  A field opened after that request ends the program at
    // once.
    if (st.TerminateSignal != 0) throw;
    st.TerminateSignal = request.signal;
    exit = FieldExit::kEscape;
  }

  // Only a field left for another one is drawn back in normal colours.
  if (exit == FieldExit::kNext || exit == FieldExit::kPrevious) DrawNormal(p, row, col, ed);
  Colour(p, colours::kPlain);
  PrintAt(p, kIndicatorRow, 1, Blanks(79));
  return {ed.text(), exit};
}

}  // namespace vantrel

// A framed window of text drawn over a screen, and what was under it kept
// so that it comes back when the window closes: the help on a field and the
// review of a return are shown this way over the data-entry screen.  What
// the window holds is decided by pure code as a TextWindow; only
// DrawTextWindow and the saved area touch the screen.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/colours.h"
#include "platform/screen.h"

namespace vantrel {

struct Program;

struct WindowRow {
  std::string text;  // cut to the inner width when drawn
  ColourPair colour = colours::kPlain;
};

struct TextWindow {
  int top = 1, left = 1;      // the frame's upper left corner
  int height = 3, width = 10;  // the frame's size, borders included
  std::string title;           // on the top border
  std::string footer;          // on the bottom border
  std::vector<WindowRow> rows;  // the inner rows from the top; rows not given stay blank

  // Inside the borders, a blank column kept on each side.
  int InnerWidth() const { return width - 4; }
  int InnerHeight() const { return height - 2; }
};

// The text in lines of at most `width` characters, broken at blanks where a
// line holds one (a longer word is cut).
std::vector<std::string> WrapText(std::string_view text, std::size_t width);

// The cells of a part of the screen, with the colour and cursor of the time.
class SavedArea {
 public:
  SavedArea(const Screen& s, int top, int left, int bottom, int right);
  // Writes the cells back and sets the colour and cursor again.
  void Restore(Screen& s) const;

 private:
  int top_, left_, bottom_, right_;
  std::vector<Cell> cells_;
  int fg_, bg_, row_, col_;
  bool cursorVisible_;
};

// Draws the window (double-line frame in the normal colour, title and
// footer on its borders) and returns what it covered.
SavedArea DrawTextWindow(Program& p, const TextWindow& w);

}  // namespace vantrel

// Windows over the screen.  See text_window.h.
#include "core/text_window.h"

#include <algorithm>

#include "core/program.h"

namespace vantrel {
namespace {

// Code page 437 double lines.
constexpr char kTopLeft = '\xC9', kTopRight = '\xBB', kBottomLeft = '\xC8', kBottomRight = '\xBC';
// The constants stand for single screen cells, so a border built from them has exactly one
// character per column.
constexpr char kAcross = '\xCD', kDown = '\xBA';

// A border with a text set into it after its corner: "=[ text ]===".
std::string Border(char left, char right, std::string_view text, int width) {
  // Starts as a full run of the horizontal line and is then overwritten in place, so the result
  // stays `width` characters long. The corners need a width of at least 1.
  std::string line(static_cast<std::size_t>(width), kAcross);
  line.front() = left;
  line.back() = right;
  // Six columns are kept back: two corners, a line character beside each, and the blanks around
  // the text. With width 72 the text is cut to 66 characters and the set piece of 68 fills offsets
  // 2 to 69. At width 6 or less nothing would be left for text.
  if (!text.empty() && width > 6) {
    std::string set = " " + std::string(text.substr(0, static_cast<std::size_t>(width - 6))) + " ";
    line.replace(2, set.size(), set);
  }
  return line;
}

}  // namespace

std::vector<std::string> WrapText(std::string_view text, std::size_t width) {
  std::vector<std::string> lines;
  // With a width of 0 the cutting loop below would remove nothing from the word and never end.
  if (width == 0) return lines;
  std::string current;
  std::size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && text[i] == ' ') ++i;
    std::size_t end = text.find(' ', i);
    if (end == std::string_view::npos) end = text.size();
    std::string_view word = text.substr(i, end - i);
    i = end;
    // Blanks at the end of the text leave an empty word; going on would append a stray blank to
    // the last line.
    if (word.empty()) break;
    while (word.size() > width) {  // a word longer than a line is cut
      // The line so far goes out before the pieces of the long word, which keeps the text in
      // order. The remainder then counts as an ordinary word: "abcdefgh" at width 3 gives "abc"
      // and "def", and "gh" may share its line with what follows.
      if (!current.empty()) lines.push_back(std::move(current)), current.clear();
      lines.emplace_back(word.substr(0, width));
      word.remove_prefix(width);
    }
    if (current.empty()) {
      current = std::string(word);
    } else if (current.size() + 1 + word.size() <= width) {
      current += " " + std::string(word);
    } else {
      lines.push_back(std::move(current));
      current = std::string(word);
    }
  }
  if (!current.empty()) lines.push_back(std::move(current));
  return lines;
}

// Clips the area to the screen, so that only existing cells are read; an area wholly outside gives
// empty loops and saves nothing. Both ends are inclusive.
SavedArea::SavedArea(const Screen& s, int top, int left, int bottom, int right)
    : top_(std::max(top, 1)),
      left_(std::max(left, 1)),
      bottom_(std::min(bottom, Screen::kRows)),
      right_(std::min(right, Screen::kCols)),
      fg_(s.Foreground()),
      bg_(s.Background()),
      row_(s.CursorRow()),
      col_(s.CursorCol()),
      cursorVisible_(s.CursorVisible()) {
  for (int r = top_; r <= bottom_; ++r)
    for (int c = left_; c <= right_; ++c) cells_.push_back(s.At(r, c));
}

void SavedArea::Restore(Screen& s) const {
  // The cells carry no position of their own: the loops must run row by row over the same bounds
  // as in the constructor for k to match.
  std::size_t k = 0;
  for (int r = top_; r <= bottom_; ++r)
    for (int c = left_; c <= right_; ++c) {
      const Cell& cell = cells_[k++];
      s.SetColour(cell.fg, cell.bg);
      s.PrintAt(r, c, std::string(1, static_cast<char>(cell.ch)));
    }
  // Comes after the loop, which has changed the colour for each cell.
  s.SetColour(fg_, bg_);
  s.Locate(row_, col_);
  s.SetCursorVisible(cursorVisible_);
}

SavedArea DrawTextWindow(Program& p, const TextWindow& w) {
  Screen& s = p.screen();
  // Must be taken before the first print, or the frame itself would be saved. The ends are
  // inclusive: top 3 and height 5 save rows 3 to 7.
  SavedArea under(s, w.top, w.left, w.top + w.height - 1, w.left + w.width - 1);
  Colour(p, colours::kNormal);
  PrintAt(p, w.top, w.left, Border(kTopLeft, kTopRight, w.title, w.width));
  // The width must be at least 4, since a negative inner width would turn into a huge unsigned
  // size here.
  const std::size_t inner = static_cast<std::size_t>(w.InnerWidth());
  for (int r = 0; r < w.InnerHeight(); ++r) {
    const int row = w.top + 1 + r;
    Colour(p, colours::kNormal);
    PrintAt(p, row, w.left, std::string(1, kDown));
    std::string text;
    ColourPair colour = colours::kPlain;
    if (r < static_cast<int>(w.rows.size())) {
      text = w.rows[static_cast<std::size_t>(r)].text.substr(0, inner);
      colour = w.rows[static_cast<std::size_t>(r)].colour;
    }
    // Padding to the full inner width wipes what the screen showed there. With the two blanks
    // added below, a window 72 wide prints 68 + 2 = 70 characters between its side borders.
    text.resize(inner, ' ');
    Colour(p, colour);
    PrintAt(p, row, w.left + 1, " " + text + " ");
    Colour(p, colours::kNormal);
    PrintAt(p, row, w.left + w.width - 1, std::string(1, kDown));
  }
  PrintAt(p, w.top + w.height - 1, w.left, Border(kBottomLeft, kBottomRight, w.footer, w.width));
  Colour(p, colours::kPlain);
  return under;
}

}  // namespace vantrel

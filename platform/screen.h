// The text screen: 25 rows of 80 cells, each a code page 437 character and a
// colour pair.  Everything the program shows is written into this model; a
// Display back-end sends what changed to the user's terminal.  Tests read the
// cells directly.
//
// Colours are the 16-colour text palette: foreground 0-15, or 16-31 for the
// same colour blinking; background 0-15.  Rows and columns count from 1.
// Writing works like the text mode the program was designed for: text goes
// to the cursor in the current colour and the cursor moves on; past column
// 80 the text continues on the next row, and below the last row of the
// scrolling region that region scrolls up.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace vantrel {

struct Cell {
  std::uint8_t ch = ' ';
  std::uint8_t fg = 7;  // 0-31; 16-31 blink
  std::uint8_t bg = 0;  // 0-15
  bool operator==(const Cell&) const = default;
};

class Screen {
 public:
  static constexpr int kRows = 25;
  static constexpr int kCols = 80;

  Screen();

  // "Colour fg on bg" for everything written from now on.
  void SetColour(int fg, int bg);
  int Foreground() const { return fg_; }
  int Background() const { return bg_; }

  // Blanks the whole screen in the current colour; the cursor goes home.
  void Clear();

  // Cursor position (1-based).  Out-of-range values are clamped.
  void Locate(int row, int col);
  int CursorRow() const { return row_; }
  int CursorCol() const { return col_; }
  void SetCursorVisible(bool visible);
  bool CursorVisible() const { return cursorVisible_; }

  // Writes CP437 text at the cursor in the current colour.
  void Print(std::string_view text);
  // Locate, then Print.
  void PrintAt(int row, int col, std::string_view text);
  // Ends the line: the cursor goes to column 1 of the next row; at the bottom
  // of the scrolling region the region scrolls up one row.
  void NewLine();

  // Restricts scrolling to rows top..bottom (both included), or the whole
  // screen again.
  void SetScrollRegion(int top, int bottom);
  void ResetScrollRegion() { SetScrollRegion(1, kRows); }

  const Cell& At(int row, int col) const;
  // The CP437 characters of a row, columns from..to.
  std::string RowText(int row, int from = 1, int to = kCols) const;

  // Counts every change of a cell, the cursor or its visibility; a display
  // compares it with the count it presented last.
  std::uint64_t Version() const { return version_; }

 private:
  void Put(std::uint8_t ch);
  void ScrollUp();

  std::array<std::array<Cell, kCols>, kRows> cells_{};
  int fg_ = 7, bg_ = 0;
  int row_ = 1, col_ = 1;
  bool pendingWrap_ = false;
  bool cursorVisible_ = true;
  int top_ = 1, bottom_ = kRows;
  std::uint64_t version_ = 0;
};

}  // namespace vantrel

// The text screen model.  See screen.h.
#include "platform/screen.h"

#include <algorithm>

namespace vantrel {

// Holds a grid of cells with a cursor, a current colour and a scrolling region. Print feeds Put
// byte by byte; Put wraps through NewLine, which scrolls through ScrollUp at the region's bottom
// row. Changes to cells or cursor raise version_, while a new colour or region alone does not.
Screen::Screen() { Clear(); }

void Screen::SetColour(int fg, int bg) {
  fg_ = std::clamp(fg, 0, 31);
  bg_ = std::clamp(bg, 0, 15);
}

void Screen::Clear() {
  Cell blank{' ', static_cast<std::uint8_t>(fg_), static_cast<std::uint8_t>(bg_)};
  for (auto& r : cells_) r.fill(blank);
  row_ = col_ = 1;
  pendingWrap_ = false;
  ++version_;
}

void Screen::Locate(int row, int col) {
  row_ = std::clamp(row, 1, kRows);
  col_ = std::clamp(col, 1, kCols);
  pendingWrap_ = false;
  ++version_;
}

void Screen::SetCursorVisible(bool visible) {
  if (cursorVisible_ != visible) ++version_;
  cursorVisible_ = visible;
}

void Screen::ScrollUp() {
  // Rows count from 1 but indexes from 0: with region 2..24, r = 2 copies row 3 onto row 2.
  for (int r = top_; r < bottom_; ++r) cells_[r - 1] = cells_[r];
  Cell blank{' ', static_cast<std::uint8_t>(fg_), static_cast<std::uint8_t>(bg_)};
  cells_[bottom_ - 1].fill(blank);
  ++version_;
}

void Screen::NewLine() {
  pendingWrap_ = false;
  col_ = 1;
  if (row_ == bottom_) {
    ScrollUp();
  } else if (row_ < kRows) {
    ++row_;
  }
  ++version_;
}

void Screen::Put(std::uint8_t ch) {
  if (pendingWrap_) NewLine();
  Cell c{ch, static_cast<std::uint8_t>(fg_), static_cast<std::uint8_t>(bg_)};
  Cell& dst = cells_[row_ - 1][col_ - 1];
  if (!(dst == c)) {
    dst = c;
    ++version_;
  }
  if (col_ == kCols) {
    // The wrap waits for the next character, so filling row 25 to column 80 does not scroll yet;
    // Locate cancels it.
    pendingWrap_ = true;
  } else {
    ++col_;
  }
}

void Screen::Print(std::string_view text) {
  for (char ch : text) Put(static_cast<std::uint8_t>(ch));
  ++version_;  // the cursor moved
}

void Screen::PrintAt(int row, int col, std::string_view text) {
  Locate(row, col);
  Print(text);
}

void Screen::SetScrollRegion(int top, int bottom) {
  top_ = std::clamp(top, 1, kRows);
  // The region keeps at least one row: 10, 5 becomes 10..10.
  bottom_ = std::clamp(bottom, top_, kRows);
}

const Cell& Screen::At(int row, int col) const {
  return cells_[static_cast<std::size_t>(std::clamp(row, 1, kRows) - 1)]
               [static_cast<std::size_t>(std::clamp(col, 1, kCols) - 1)];
}

std::string Screen::RowText(int row, int from, int to) const {
  std::string s;
  for (int c = std::max(from, 1); c <= std::min(to, kCols); ++c)
    s.push_back(static_cast<char>(At(row, c).ch));
  return s;
}

}  // namespace vantrel

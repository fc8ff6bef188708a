// The screen model drawn as the colour text screen shows it: 80 x 25 cells
// of 9 x 16 pixels (720 x 400, the VGA text mode), each cell its background
// colour with its character over it in its foreground colour.  Letters and
// signs are glyphs of a monospaced face; the box and line characters are
// lines that meet those of the neighbouring cells, so frames come out
// unbroken; the block characters are blocks and the three shades dot
// patterns, as the text mode draws them.  Blinking text is drawn steady;
// the cursor is not drawn.
#pragma once

#include "platform/screen.h"
#include "tools/vntview/palette_png.h"

namespace vantrel {

namespace picture {
inline constexpr int kCellWidth = 9;
inline constexpr int kCellHeight = 16;
inline constexpr int kWidth = Screen::kCols * kCellWidth;    // 720
inline constexpr int kHeight = Screen::kRows * kCellHeight;  // 400
}  // namespace picture

// Draws screens with one face, loaded once.  When the painter goes, nothing
// of cairo or of the font configuration stays behind, so only one painter
// may live at a time.
class ScreenPainter {
 public:
  ScreenPainter();
  ~ScreenPainter();
  ScreenPainter(const ScreenPainter&) = delete;
  ScreenPainter& operator=(const ScreenPainter&) = delete;

  // The picture of the screen: the text palette's colours and, at the edges
  // of glyphs, a few steps between a cell's two colours.
  PaletteImage Paint(const Screen& screen) const;

 private:
  struct Face;
  Face* face_;
};

}  // namespace vantrel

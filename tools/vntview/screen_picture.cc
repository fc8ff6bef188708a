// The screen model as a picture.  See screen_picture.h.
#include "tools/vntview/screen_picture.h"

#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <array>
#include <cmath>
#include <map>
#include <string>

#include "platform/cp437.h"
#include "platform/box_lines.h"

namespace vantrel {
namespace {

using picture::kCellHeight;
using picture::kCellWidth;

// Where the middle of a cell's lines lies, in pixels from its top left
// corner: on a pixel's middle, so that a one-pixel line covers whole pixels.
constexpr double kLineMidX = 4.5, kLineMidY = 7.5;
// The two lines of a double line lie this far on each side of the middle.
constexpr double kDoubleGap = 1.0;
constexpr double kLineWidth = 1.0;

// The steps of coverage between a cell's background and its foreground that
// a picture keeps at the edges of glyphs: enough for smooth letters, few
// enough that the picture keeps a small palette.
constexpr int kCoverageSteps = 4;

}  // namespace

struct ScreenPainter::Face {
  cairo_font_face_t* face = nullptr;
  cairo_scaled_font_t* font = nullptr;
  std::array<unsigned long, 256> glyph{};
  std::array<bool, 256> hasGlyph{};
  double originX = 0;  // where a glyph starts, from the cell's left edge
  double baseline = 0;  // from the cell's top edge
};

ScreenPainter::ScreenPainter() : face_(new Face) {
  face_->face = cairo_toy_font_face_create("DejaVu Sans Mono", CAIRO_FONT_SLANT_NORMAL,
                                           CAIRO_FONT_WEIGHT_NORMAL);
  // The size at which one character's advance fills the cell's width.
  cairo_matrix_t unit, identity;
  cairo_matrix_init_scale(&unit, 1000, 1000);
  cairo_matrix_init_identity(&identity);
  cairo_font_options_t* probeOptions = cairo_font_options_create();
  cairo_font_options_set_hint_metrics(probeOptions, CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_hint_style(probeOptions, CAIRO_HINT_STYLE_NONE);
  cairo_scaled_font_t* probe = cairo_scaled_font_create(face_->face, &unit, &identity, probeOptions);
  cairo_text_extents_t zero;
  cairo_scaled_font_text_extents(probe, "0", &zero);
  cairo_scaled_font_destroy(probe);
  cairo_font_options_destroy(probeOptions);
  const double advanceEm = zero.x_advance > 0 ? zero.x_advance / 1000 : 0.6;
  const double size = std::floor(kCellWidth / advanceEm);

  cairo_matrix_t scale;
  cairo_matrix_init_scale(&scale, size, size);
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_SLIGHT);
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_ON);
  face_->font = cairo_scaled_font_create(face_->face, &scale, &identity, options);
  cairo_font_options_destroy(options);

  for (int b = 33; b < 256; ++b) {
    const std::string utf8 = EncodeUtf8(Cp437ToUnicode(static_cast<std::uint8_t>(b)));
    cairo_glyph_t* glyphs = nullptr;
    int count = 0;
    if (cairo_scaled_font_text_to_glyphs(face_->font, 0, 0, utf8.data(), static_cast<int>(utf8.size()),
                                         &glyphs, &count, nullptr, nullptr, nullptr) ==
            CAIRO_STATUS_SUCCESS &&
        count > 0) {
      face_->glyph[static_cast<std::size_t>(b)] = glyphs[0].index;
      face_->hasGlyph[static_cast<std::size_t>(b)] = true;
    }
    cairo_glyph_free(glyphs);
  }
  // Capitals and descenders centred in the cell's height, the advance in its
  // width.
  cairo_text_extents_t capital, descender, advance;
  cairo_scaled_font_text_extents(face_->font, "H", &capital);
  cairo_scaled_font_text_extents(face_->font, "g", &descender);
  cairo_scaled_font_text_extents(face_->font, "0", &advance);
  const double top = -capital.y_bearing;
  const double bottom = descender.y_bearing + descender.height;
  face_->baseline = std::round((kCellHeight - (top + bottom)) / 2 + top);
  face_->originX = std::round((kCellWidth - advance.x_advance) / 2);
}

ScreenPainter::~ScreenPainter() {
  cairo_scaled_font_destroy(face_->font);
  cairo_font_face_destroy(face_->face);
  delete face_;
  cairo_debug_reset_static_data();
  FcFini();
}

namespace {

// The ink of one shade character at an image pixel: the three shades cover
// a quarter, a half and three quarters of the pixels in a regular pattern
// that runs on from cell to cell.
bool ShadeInk(std::uint8_t ch, int x, int y) {
  const bool quarter = (y % 2 == 0) ? (x % 4 == 0) : (x % 4 == 2);
  switch (ch) {
    case 176: return quarter;
    case 177: return (x + y) % 2 == 0;
    default: return !quarter;  // 178
  }
}

bool IsShade(std::uint8_t ch) { return ch >= 176 && ch <= 178; }

// The part of the cell a block character fills, in pixels from the cell's
// top left corner; false for other characters.
bool BlockOf(std::uint8_t ch, double& x0, double& y0, double& x1, double& y1) {
  const double midX = 5, midY = kCellHeight / 2.0;
  x0 = 0, y0 = 0, x1 = kCellWidth, y1 = kCellHeight;
  switch (ch) {
    case 219: return true;            // full block
    case 220: y0 = midY; return true; // lower half
    case 221: x1 = midX; return true; // left half
    case 222: x0 = midX; return true; // right half
    case 223: y1 = midY; return true; // upper half
    default: return false;
  }
}

void DrawLines(cairo_t* cr, const BoxArms& arms, double cellX, double cellY) {
  Stroke strokes[8];
  // Arms reach past the cell's edges and are cut there: the middle is not
  // the cell's exact middle, so the two halves differ by half a pixel.
  const int n = BoxStrokes(arms, kCellWidth, kCellHeight, kDoubleGap, strokes);
  const double half = kLineWidth / 2;
  for (int i = 0; i < n; ++i) {
    const Stroke& s = strokes[i];
    const double x0 = std::min(s.x1, s.x2) - half, x1 = std::max(s.x1, s.x2) + half;
    const double y0 = std::min(s.y1, s.y2) - half, y1 = std::max(s.y1, s.y2) + half;
    cairo_rectangle(cr, cellX + kLineMidX + x0, cellY + kLineMidY + y0, x1 - x0, y1 - y0);
  }
  cairo_fill(cr);
}

// The palette of a picture: every colour used, each once.
class PaletteBuilder {
 public:
  // The index of `c`; -1 when the palette is full.
  int IndexOf(Rgb c) {
    const std::uint32_t key = (std::uint32_t{c.r} << 16) | (std::uint32_t{c.g} << 8) | c.b;
    auto it = index_.find(key);
    if (it != index_.end()) return it->second;
    if (colours_.size() >= 256) return -1;
    const int index = static_cast<int>(colours_.size());
    colours_.push_back(c);
    index_.emplace(key, index);
    return index;
  }
  std::vector<Rgb> Take() { return std::move(colours_); }

 private:
  std::map<std::uint32_t, int> index_;
  std::vector<Rgb> colours_;
};

std::uint8_t Blend(std::uint8_t bg, std::uint8_t fg, int step, int steps) {
  return static_cast<std::uint8_t>((bg * (steps - step) + fg * step + steps / 2) / steps);
}

}  // namespace

PaletteImage ScreenPainter::Paint(const Screen& screen) const {
  // The ink of every pixel, 0 to 255, drawn first; the colours come after,
  // from the cell each pixel lies in.
  cairo_surface_t* mask = cairo_image_surface_create(CAIRO_FORMAT_A8, picture::kWidth, picture::kHeight);
  cairo_t* cr = cairo_create(mask);
  cairo_set_source_rgba(cr, 0, 0, 0, 1);
  cairo_set_scaled_font(cr, face_->font);
  for (int row = 1; row <= Screen::kRows; ++row) {
    for (int col = 1; col <= Screen::kCols; ++col) {
      const std::uint8_t ch = screen.At(row, col).ch;
      if (ch == 0 || ch == ' ' || ch == 255 || IsShade(ch)) continue;
      const double x = (col - 1) * kCellWidth, y = (row - 1) * kCellHeight;
      cairo_save(cr);
      cairo_rectangle(cr, x, y, kCellWidth, kCellHeight);
      cairo_clip(cr);
      double bx0, by0, bx1, by1;
      if (std::optional<BoxArms> arms = BoxArmsOf(ch)) {
        cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
        DrawLines(cr, *arms, x, y);
      } else if (BlockOf(ch, bx0, by0, bx1, by1)) {
        cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
        cairo_rectangle(cr, x + bx0, y + by0, bx1 - bx0, by1 - by0);
        cairo_fill(cr);
      } else if (face_->hasGlyph[ch]) {
        cairo_glyph_t glyph{face_->glyph[ch], x + face_->originX, y + face_->baseline};
        cairo_show_glyphs(cr, &glyph, 1);
      }
      cairo_restore(cr);
    }
  }
  cairo_destroy(cr);
  cairo_surface_flush(mask);
  const unsigned char* ink = cairo_image_surface_get_data(mask);
  const int stride = cairo_image_surface_get_stride(mask);

  PaletteImage image;
  image.width = picture::kWidth;
  image.height = picture::kHeight;
  image.pixels.resize(static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height));
  // Fewer steps of coverage when a screen of very many colour pairs would not
  // fit a palette of 256 colours.
  for (int steps = kCoverageSteps; steps >= 1; steps = steps > 1 ? steps / 2 : 0) {
    PaletteBuilder palette;
    bool fits = true;
    for (int row = 1; row <= Screen::kRows && fits; ++row) {
      for (int col = 1; col <= Screen::kCols && fits; ++col) {
        const Cell& cell = screen.At(row, col);
        const Rgb fg = TextColour(cell.fg), bg = TextColour(cell.bg);
        // The palette index of every step between the cell's two colours.
        std::array<std::uint8_t, kCoverageSteps + 1> indexOfStep{};
        for (int step = 0; step <= steps && fits; ++step) {
          const int index = palette.IndexOf(Rgb{Blend(bg.r, fg.r, step, steps), Blend(bg.g, fg.g, step, steps),
                                                Blend(bg.b, fg.b, step, steps)});
          fits = index >= 0;
          indexOfStep[static_cast<std::size_t>(step)] = static_cast<std::uint8_t>(std::max(index, 0));
        }
        const int x0 = (col - 1) * kCellWidth, y0 = (row - 1) * kCellHeight;
        for (int y = y0; y < y0 + kCellHeight; ++y) {
          const unsigned char* inkRow = ink + static_cast<std::size_t>(y) * static_cast<std::size_t>(stride);
          std::uint8_t* out = image.pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width);
          for (int x = x0; x < x0 + kCellWidth; ++x) {
            const int step = IsShade(cell.ch) ? (ShadeInk(cell.ch, x, y) ? steps : 0)
                                              : (inkRow[x] * steps + 127) / 255;
            out[x] = indexOfStep[static_cast<std::size_t>(step)];
          }
        }
      }
    }
    if (fits) {
      image.palette = palette.Take();
      break;
    }
  }
  cairo_surface_destroy(mask);
  return image;
}

}  // namespace vantrel

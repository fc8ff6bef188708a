// A picture of few colours written as a palette PNG: one byte a pixel, each
// an index into a table of at most 256 colours.  Screen pictures hold a few
// dozen colours, so this keeps them to a fraction of the size of a
// true-colour PNG.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "tools/vntview/text_palette.h"

namespace vantrel {

struct PaletteImage {
  int width = 0;
  int height = 0;
  std::vector<Rgb> palette;           // at most 256
  std::vector<std::uint8_t> pixels;   // width * height indexes, row by row
};

// The PNG bytes of the picture: 8-bit indexes, or 4, 2 or 1 bits a pixel when
// the palette is small enough.  Empty when the picture is malformed (no
// pixels, more than 256 colours, an index outside the palette).
std::string EncodePalettePng(const PaletteImage& image);

// Writes the PNG to `path`; false with the system's reason on failure.
bool WritePalettePng(const PaletteImage& image, const std::filesystem::path& path,
                     std::string* reason);

}  // namespace vantrel

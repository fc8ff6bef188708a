// Palette PNGs read back with cairo: every pixel comes back as its palette
// colour, for each size of palette (1, 2, 4 and 8 bits a pixel) and for
// rows whose pixels do not fill their last byte.
#include <gtest/gtest.h>

#include <cairo.h>

#include <cstring>
#include <vector>

#include "tests/support/fixtures.h"
#include "tools/vntview/palette_png.h"

namespace vantrel {
namespace {

using testing::TempFolder;

// The palette sizes sit on both sides of each change of depth: 2 colours fit in 1 bit, 3 and 4
// need 2 bits, 5 and 16 need 4, 17 and 256 need 8.
TEST(PalettePng, EveryPixelComesBackAsItsColour) {
  TempFolder dir;
  for (int colours : {1, 2, 3, 4, 5, 16, 17, 256}) {
    for (int width : {1, 7, 9, 13}) {
      SCOPED_TRACE("colours " + std::to_string(colours) + ", width " + std::to_string(width));
      PaletteImage image;
      image.width = width;
      image.height = 5;
      // Red is the index itself, so no two entries are equal and a wrong index shows as a wrong
      // colour.
      for (int c = 0; c < colours; ++c)
        image.palette.push_back(Rgb{static_cast<std::uint8_t>(c), static_cast<std::uint8_t>(255 - c),
                                    static_cast<std::uint8_t>(c * 7)});
      for (int i = 0; i < width * image.height; ++i)
        image.pixels.push_back(static_cast<std::uint8_t>((i * 31 + i / width) % colours));
      const auto file = dir.path() / "p.png";
      std::string reason;
      ASSERT_TRUE(WritePalettePng(image, file, &reason)) << reason;

      cairo_surface_t* s = cairo_image_surface_create_from_png(file.c_str());
      // cairo reports a failed load through the surface's status, not by a null pointer, so this
      // check comes before the size and data are used.
      ASSERT_EQ(cairo_surface_status(s), CAIRO_STATUS_SUCCESS);
      ASSERT_EQ(cairo_image_surface_get_width(s), width);
      ASSERT_EQ(cairo_image_surface_get_height(s), image.height);
      const unsigned char* data = cairo_image_surface_get_data(s);
      const int stride = cairo_image_surface_get_stride(s);
      for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < width; ++x) {
          std::uint32_t word;
          // Rows start stride bytes apart, which need not be 4 * width.
          std::memcpy(&word, data + y * stride + 4 * x, 4);
          const Rgb want = image.palette[image.pixels[static_cast<std::size_t>(y * width + x)]];
          // cairo holds red in bits 16 to 23 of the word; the mask drops the top byte, which is no
          // part of the colour. Entry 1 is {1, 254, 7} and must read as 0x01FE07.
          ASSERT_EQ(word & 0xFFFFFF, (std::uint32_t{want.r} << 16) | (std::uint32_t{want.g} << 8) | want.b)
              << "pixel " << x << ", " << y;
        }
      cairo_surface_destroy(s);
    }
  }
}

TEST(PalettePng, MalformedPicturesAreRefused) {
  PaletteImage good;
  good.width = 2;
  good.height = 1;
  good.palette = {Rgb{0, 0, 0}, Rgb{255, 255, 255}};
  good.pixels = {0, 1};
  // The base picture must encode, or a refusal below could come from something other than the one
  // change made to each copy.
  ASSERT_FALSE(EncodePalettePng(good).empty());
  struct Case {
    const char* what;
    PaletteImage image;
  };
  PaletteImage badIndex = good, noPalette = good, shortPixels = good, tooManyColours = good, empty = good;
  badIndex.pixels = {0, 2};
  noPalette.palette.clear();
  shortPixels.pixels = {0};
  tooManyColours.palette.resize(257);
  // The pixels go along with the width, so their count still matches 0 * 1 and only the empty size
  // is left to refuse.
  empty.width = 0;
  empty.pixels.clear();
  for (const Case& c : std::vector<Case>{{"index outside the palette", badIndex},
                                         {"no palette", noPalette},
                                         {"fewer pixels than the size", shortPixels},
                                         {"257 colours", tooManyColours},
                                         {"no pixels", empty}}) {
    SCOPED_TRACE(c.what);
    EXPECT_TRUE(EncodePalettePng(c.image).empty());
  }
  TempFolder dir;
  std::string reason;
  // Both calls fill the same reason, so each check must follow its own call.
  EXPECT_FALSE(WritePalettePng(badIndex, dir.path() / "bad.png", &reason));
  EXPECT_EQ(reason, "the picture cannot be encoded");
  EXPECT_FALSE(WritePalettePng(good, dir.path() / "no-such-folder/p.png", &reason));
  EXPECT_EQ(reason, "No such file or directory");
}

}  // namespace
}  // namespace vantrel

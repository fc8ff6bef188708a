// A picture in a few greys.  See grey_picture.h.
#include "tools/vntview/grey_picture.h"

#include <cairo.h>

#include <algorithm>

namespace vantrel {

// Loads the PNG through cairo, builds a palette of evenly spaced greys and stores for each pixel
// the index of the nearest one. A step count outside 2 to 16 is quietly clamped; at least two are
// needed because the spacing divides by steps - 1. Cairo reports a failed load through the
// surface's status, not a null pointer, and that surface must be destroyed too.
std::optional<PaletteImage> ReadAsGreySteps(const std::filesystem::path& png, int steps,
                                            std::string* reason) {
  steps = std::clamp(steps, 2, 16);
  cairo_surface_t* surface = cairo_image_surface_create_from_png(png.c_str());
  if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
    if (reason) *reason = cairo_status_to_string(cairo_surface_status(surface));
    cairo_surface_destroy(surface);
    return std::nullopt;
  }
  cairo_surface_flush(surface);
  PaletteImage image;
  image.width = cairo_image_surface_get_width(surface);
  image.height = cairo_image_surface_get_height(surface);
  for (int k = 0; k < steps; ++k) {
    // Rounded to the nearest level: with 8 steps, k = 1 gives 258 / 7 = 36, while the ends stay
    // exactly 0 and 255.
    const auto v = static_cast<std::uint8_t>((255 * k + (steps - 1) / 2) / (steps - 1));
    image.palette.push_back(Rgb{v, v, v});
  }
  const unsigned char* data = cairo_image_surface_get_data(surface);
  // Rows may be padded, so they are addressed by the stride and not by the width.
  const int stride = cairo_image_surface_get_stride(surface);
  const cairo_format_t format = cairo_image_surface_get_format(surface);
  image.pixels.reserve(static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height));
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      int grey;
      if (format == CAIRO_FORMAT_A8) {
        // An alpha-only picture is read as ink on white paper: full coverage becomes black.
        grey = 255 - data[y * stride + x];
      } else {
        // ARGB32 and RGB24: one 32-bit word a pixel in the machine's order.
        std::uint32_t word;
        std::copy_n(data + y * stride + 4 * x, 4, reinterpret_cast<unsigned char*>(&word));
        const int r = (word >> 16) & 0xFF, g = (word >> 8) & 0xFF, b = word & 0xFF;
        // The weights add up to 1000, so white stays 255.
        grey = (r * 299 + g * 587 + b * 114) / 1000;
      }
      // Nearest index: with 8 steps, grey 128 gives 1023 / 255 = 4, whose palette level is 146.
      image.pixels.push_back(static_cast<std::uint8_t>((grey * (steps - 1) + 127) / 255));
    }
  }
  // The pixel data belongs to the surface, so it is released only after the last read.
  cairo_surface_destroy(surface);
  // Cairo allows this reset only when no cairo objects are still in use, so a caller must not hold
  // one across this call.
  cairo_debug_reset_static_data();
  return image;
}

}  // namespace vantrel

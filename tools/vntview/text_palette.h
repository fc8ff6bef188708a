// The 16 colours of the text palette as the pictures draw them: the standard
// VGA text-mode colours, in their PC order (colour 6 is brown, not dark
// yellow).  A terminal maps the same 16 numbers to its own shades; these are
// the ones the colour adapter the screens were designed on showed.
#pragma once

#include <array>
#include <cstdint>

namespace vantrel {

struct Rgb {
  std::uint8_t r = 0, g = 0, b = 0;
  bool operator==(const Rgb&) const = default;
};

inline constexpr std::array<Rgb, 16> kTextPalette = {{
    {0x00, 0x00, 0x00},  // 0 black
    {0x00, 0x00, 0xAA},  // 1 blue
    {0x00, 0xAA, 0x00},  // 2 green
    {0x00, 0xAA, 0xAA},  // 3 cyan
    {0xAA, 0x00, 0x00},  // 4 red
    {0xAA, 0x00, 0xAA},  // 5 magenta
    {0xAA, 0x55, 0x00},  // 6 brown
    {0xAA, 0xAA, 0xAA},  // 7 light grey
    {0x55, 0x55, 0x55},  // 8 dark grey
    {0x55, 0x55, 0xFF},  // 9 light blue
    {0x55, 0xFF, 0x55},  // 10 light green
    {0x55, 0xFF, 0xFF},  // 11 light cyan
    {0xFF, 0x55, 0x55},  // 12 light red
    {0xFF, 0x55, 0xFF},  // 13 light magenta
    {0xFF, 0xFF, 0x55},  // 14 yellow
    {0xFF, 0xFF, 0xFF},  // 15 white
}};

// The colour of a foreground number 0-31 (16-31 blink; a picture shows them
// steady) or of a background number 0-15.
inline Rgb TextColour(int number) { return kTextPalette[static_cast<std::size_t>(number & 15)]; }

}  // namespace vantrel

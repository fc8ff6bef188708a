// The box and line characters of code page 437 (179-218) as the strokes that
// draw them: each character is up to four arms from the middle of its cell
// to the middle of a cell edge, each arm a single or a double line.  Arms of
// neighbouring cells meet, so a frame drawn with these characters comes out
// as an unbroken frame.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace vantrel {

enum class Arm : std::uint8_t { kNone, kSingle, kDouble };

struct BoxArms {
  Arm up = Arm::kNone, down = Arm::kNone, left = Arm::kNone, right = Arm::kNone;
};

// The arms of a box or line character; nullopt for any other character.
std::optional<BoxArms> BoxArmsOf(std::uint8_t cp437);

// One straight stroke, in the cell's own coordinates: (0, 0) is the middle
// of the cell, x grows to the right and y downwards, the cell edges lie at
// x = +-halfWidth and y = +-halfHeight.
struct Stroke {
  double x1, y1, x2, y2;
};

// The strokes of a box character in a cell of the given half sizes; the two
// lines of a double arm lie `gap` on each side of the middle.  Writes at most
// 8 strokes into `out` and returns how many.
int BoxStrokes(const BoxArms& arms, double halfWidth, double halfHeight, double gap, Stroke out[8]);

// The same ink in fewer strokes: horizontal strokes on one line and
// vertical strokes on one column that touch or overlap become one stroke
// each (a rule of 80 characters is one line, not 80).  Slanted strokes are
// kept as they are.  The order of the result is not that of `strokes`.
std::vector<Stroke> JoinStrokes(std::vector<Stroke> strokes);

}  // namespace vantrel

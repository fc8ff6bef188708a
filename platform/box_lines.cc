// The box and line characters as strokes.  See box_lines.h.
#include "platform/box_lines.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace vantrel {
namespace {

constexpr Arm o = Arm::kNone, s = Arm::kSingle, d = Arm::kDouble;

struct BoxRow {
  std::uint8_t ch;
  BoxArms arms;  // up, down, left, right
};

// Code page 437, 179 to 218.
constexpr std::array<BoxRow, 40> kBoxCharacters{{
    {179, {s, s, o, o}},  // │
    {180, {s, s, s, o}},  // ┤
    {181, {s, s, d, o}},  // ╡
    {182, {d, d, s, o}},  // ╢
    {183, {o, d, s, o}},  // ╖
    {184, {o, s, d, o}},  // ╕
    {185, {d, d, d, o}},  // ╣
    {186, {d, d, o, o}},  // ║
    {187, {o, d, d, o}},  // ╗
    {188, {d, o, d, o}},  // ╝
    {189, {d, o, s, o}},  // ╜
    {190, {s, o, d, o}},  // ╛
    {191, {o, s, s, o}},  // ┐
    {192, {s, o, o, s}},  // └
    {193, {s, o, s, s}},  // ┴
    {194, {o, s, s, s}},  // ┬
    {195, {s, s, o, s}},  // ├
    {196, {o, o, s, s}},  // ─
    {197, {s, s, s, s}},  // ┼
    {198, {s, s, o, d}},  // ╞
    {199, {d, d, o, s}},  // ╟
    {200, {d, o, o, d}},  // ╚
    {201, {o, d, o, d}},  // ╔
    {202, {d, o, d, d}},  // ╩
    {203, {o, d, d, d}},  // ╦
    {204, {d, d, o, d}},  // ╠
    {205, {o, o, d, d}},  // ═
    {206, {d, d, d, d}},  // ╬
    {207, {s, o, d, d}},  // ╧
    {208, {d, o, s, s}},  // ╨
    {209, {o, s, d, d}},  // ╤
    {210, {o, d, s, s}},  // ╥
    {211, {d, o, o, s}},  // ╙
    {212, {s, o, o, d}},  // ╘
    {213, {o, s, o, d}},  // ╒
    {214, {o, d, o, s}},  // ╓
    {215, {d, d, s, s}},  // ╫
    {216, {s, s, d, d}},  // ╪
    {217, {s, o, s, o}},  // ┘
    {218, {o, s, o, s}},  // ┌
}};

// The four directions, as unit steps in cell coordinates.
struct Dir {
  double x, y;
};
constexpr Dir kUp{0, -1}, kDown{0, 1}, kLeft{-1, 0}, kRight{1, 0};

double Offset(Arm a, double gap) { return a == Arm::kDouble ? gap : 0.0; }
bool Present(Arm a) { return a != Arm::kNone; }

}  // namespace

std::optional<BoxArms> BoxArmsOf(std::uint8_t cp437) {
  if (cp437 < kBoxCharacters.front().ch || cp437 > kBoxCharacters.back().ch) return std::nullopt;
  return kBoxCharacters[cp437 - kBoxCharacters.front().ch].arms;
}

int BoxStrokes(const BoxArms& arms, double halfWidth, double halfHeight, double gap, Stroke out[8]) {
  int n = 0;
  // One arm: `arm` points along `u`; `opposite` is the arm on the other side
  // of the middle, `side1`/`side2` the arms across it, lying along v1 = -v2.
  // Where a line of the arm starts (measured along u from the middle)
  // decides how it meets the other arms: straight on through the middle
  // when the opposite arm goes on; at the nearer line of a crossing line it
  // ends at; out to the farther line of the one arm it turns into at a
  // corner.
  auto addArm = [&](Arm arm, Dir u, Arm opposite, Arm side1, Dir v1, Arm side2, double edge) {
    if (!Present(arm)) return;
    auto line = [&](double start, double across, Dir v) {
      const double ox = v.x * across, oy = v.y * across;
      out[n++] = Stroke{ox + u.x * start, oy + u.y * start, ox + u.x * edge, oy + u.y * edge};
    };
    if (arm == Arm::kSingle) {
      double start = 0;
      if (!Present(opposite)) {
        if (Present(side1) && Present(side2))
          start = std::max(Offset(side1, gap), Offset(side2, gap));
        else if (Present(side1))
          start = -Offset(side1, gap);
        else if (Present(side2))
          start = -Offset(side2, gap);
      }
      line(start, 0, v1);
      return;
    }
    // A double arm: its line on each side of the middle.
    auto startOn = [&](Arm near, Arm far) {
      if (Present(near)) return Offset(near, gap);
      if (Present(far)) return -Offset(far, gap);
      return 0.0;
    };
    line(startOn(side1, side2), gap, v1);
    line(startOn(side2, side1), gap, Dir{-v1.x, -v1.y});
  };
  addArm(arms.up, kUp, arms.down, arms.left, kLeft, arms.right, halfHeight);
  addArm(arms.down, kDown, arms.up, arms.left, kLeft, arms.right, halfHeight);
  addArm(arms.left, kLeft, arms.right, arms.up, kUp, arms.down, halfWidth);
  addArm(arms.right, kRight, arms.left, arms.up, kUp, arms.down, halfWidth);
  return n;
}

std::vector<Stroke> JoinStrokes(std::vector<Stroke> strokes) {
  // Positions closer than this are the same (the strokes come from sums of
  // the same few sizes, so equal places differ by rounding at most).
  constexpr double kSame = 1e-6;
  std::vector<Stroke> across, down, out;
  for (Stroke s : strokes) {
    if (std::abs(s.y1 - s.y2) < kSame) {
      if (s.x1 > s.x2) std::swap(s.x1, s.x2);
      across.push_back(s);
    } else if (std::abs(s.x1 - s.x2) < kSame) {
      if (s.y1 > s.y2) std::swap(s.y1, s.y2);
      down.push_back(s);
    } else {
      out.push_back(s);
    }
  }
  // Sorted by their line, then by where they begin; a stroke that begins at
  // or before the end of the one before continues it.
  auto join = [&](std::vector<Stroke>& v, double Stroke::*line, double Stroke::*from, double Stroke::*to) {
    std::sort(v.begin(), v.end(), [&](const Stroke& a, const Stroke& b) {
      if (std::abs(a.*line - b.*line) >= kSame) return a.*line < b.*line;
      return a.*from < b.*from;
    });
    for (std::size_t i = 0; i < v.size();) {
      Stroke run = v[i];
      std::size_t j = i + 1;
      for (; j < v.size() && std::abs(v[j].*line - run.*line) < kSame && v[j].*from <= run.*to + kSame; ++j)
        run.*to = std::max(run.*to, v[j].*to);
      out.push_back(run);
      i = j;
    }
  };
  join(across, &Stroke::y1, &Stroke::x1, &Stroke::x2);
  join(down, &Stroke::x1, &Stroke::y1, &Stroke::y2);
  return out;
}

}  // namespace vantrel

// Strokes of neighbouring box characters joined into the long lines they
// draw together.
#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>
#include <vector>

#include "platform/box_lines.h"

namespace vantrel {
namespace {

// Makes the comparison independent of the order in which JoinStrokes returns its strokes. The two
// ends of a stroke are not swapped, so a rule drawn from 2 to 0 must still come out starting at
// its lower end.
std::vector<std::tuple<double, double, double, double>> Sorted(const std::vector<Stroke>& v) {
  std::vector<std::tuple<double, double, double, double>> out;
  for (const Stroke& s : v) out.emplace_back(s.x1, s.y1, s.x2, s.y2);
  std::sort(out.begin(), out.end());
  return out;
}

// Results are compared exactly, which works because the expected ends are whole numbers. In the
// rounding case 0.1 + 0.2 is slightly more than 0.3, so a join that asked for equal ends would
// leave two strokes there.
TEST(JoinStrokes, TouchingStrokesOfOneLineBecomeOne) {
  struct Case {
    const char* name;
    std::vector<Stroke> in;
    std::vector<Stroke> out;
  };
  const std::vector<Case> cases = {
      {"a rule of three cells", {{0, 5, 2, 5}, {2, 5, 4, 5}, {4, 5, 6, 5}}, {{0, 5, 6, 5}}},
      {"a rule drawn right to left joins too", {{2, 5, 0, 5}, {4, 5, 2, 5}}, {{0, 5, 4, 5}}},
      {"a gap keeps two strokes", {{0, 5, 2, 5}, {3, 5, 4, 5}}, {{0, 5, 2, 5}, {3, 5, 4, 5}}},
      {"two lines of a double rule stay two", {{0, 4, 2, 4}, {0, 6, 2, 6}, {2, 4, 4, 4}, {2, 6, 4, 6}},
       {{0, 4, 4, 4}, {0, 6, 4, 6}}},
      {"an overlap and a stroke inside another", {{0, 5, 3, 5}, {2, 5, 5, 5}, {1, 5, 2, 5}}, {{0, 5, 5, 5}}},
      {"a side of a frame down three lines", {{7, 0, 7, 12}, {7, 24, 7, 12}, {7, 24, 7, 36}}, {{7, 0, 7, 36}}},
      {"a slanted stroke is kept", {{0, 0, 1, 1}}, {{0, 0, 1, 1}}},
      {"rounding in a sum of sizes still meets", {{0, 5, 0.1 + 0.2, 5}, {0.3, 5, 1, 5}}, {{0, 5, 1, 5}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Sorted(JoinStrokes(c.in)), Sorted(c.out));
  }
}

}  // namespace
}  // namespace vantrel

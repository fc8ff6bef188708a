// The data compiler's reading of screen sources and its checks against the
// form table: every fault names the source file and line.
#include <gtest/gtest.h>

#include <fstream>

#include "tests/support/fixtures.h"
#include "tools/vntdata/data_set.h"
#include "tools/vntdata/screen_source.h"

namespace vantrel::data {
namespace {

// A picture of 22 lines; `markers` lines carry one field marker each.
std::string Picture(int markers, int lines = 22, const std::string& extra = "") {
  // Rows count from 1. The extra text takes the place of blank row 3 and markers start at row 4,
  // so neither changes the number of rows: 15 markers fill rows 4 to 18.
  std::string p;
  for (int r = 1; r <= lines; ++r) {
    if (r == 3 && !extra.empty()) {
      p += extra + "\n";
    } else if (r >= 4 && r < 4 + markers) {
      // A one-digit row number puts the opening bracket in column 16 and the first underscore in
      // column 17; from row 10 on both stand one column further right.
      p += " Line " + std::to_string(r) + " ...... [_____]\n";
    } else {
      p += "\n";
    }
  }
  return p;
}

// Tags run 100, 110, 120 and so on, which keeps them distinct and three digits long for the counts
// used here. The type is passed with its own quotation marks.
std::string Fields(int n, const std::string& type = "\" N-\"") {
  std::string f;
  for (int k = 0; k < n; ++k) f += "[" + std::to_string(100 + k * 10) + "] " + type + " 0 line\n";
  return f;
}

// Screen 99 is Form 8606's only screen: 15 fields.
std::string Source(const std::string& picture, const std::string& fields) {
  return "# a comment\nscreen 99 Form 8606\npicture\n" + picture + "end\nfields\n" + fields + "end\n";
}

// The id also becomes part of the gtest name, so it must be unique and use only letters, digits
// and underscores.
struct BadSource {
  const char* id;
  std::string text;
  const char* message;  // part of the message
  int line;             // the line the message names
};

class ScreenSourceFaults : public ::testing::TestWithParam<BadSource> {};

TEST_P(ScreenSourceFaults, NameTheFileAndLine) {
  testing::TempFolder folder;
  folder.Write("f8606.scr", GetParam().text);
  const std::string path = (folder.path() / "f8606.scr").string();
  Problems problems;
  std::vector<SourceScreen> screens;
  // Faults come from two stages, reading and then checking against the form table. Both add to the
  // same list, so a case need not say which stage finds its fault.
  ReadScreenSource(path, screens, problems);
  ScreenMap map;
  // The map points into the vector, so screens must not grow or go away while the map is in use.
  for (const auto& s : screens) map.emplace(s.record, &s);
  CheckScreenUses(map, false, problems);
  ASSERT_TRUE(problems.Any()) << GetParam().id;
  bool found = false;
  for (const auto& m : problems.messages)
    if (m.find(GetParam().message) != std::string::npos &&
        m.find(path + ":" + std::to_string(GetParam().line) + ":") == 0)
      found = true;
  EXPECT_TRUE(found) << GetParam().id << ": " << ::testing::PrintToString(problems.messages);
}

// Cases about a single field put the bad line first and add 14 good ones, which keeps the total at
// 15, so the count is not at fault as well. The long line has 81 characters, one over the limit.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScreenSourceFaults,
    ::testing::Values(
        BadSource{"short_picture", Source(Picture(15, 20), Fields(15)), "it needs 22", 24},
        BadSource{"long_line", Source(Picture(15, 22, std::string(81, 'x')), Fields(15)),
                  "at most 80", 6},
        BadSource{"not_cp437", Source(Picture(15, 22, "price \u20ac"), Fields(15)),
                  "not in code page 437", 6},
        BadSource{"marker_count", Source(Picture(14), Fields(15)), "14 field markers but 15", 2},
        BadSource{"form_table_count", Source(Picture(14), Fields(14)), "needs 15", 2},
        BadSource{"bad_tag", Source(Picture(15), "[12] \" N-\" 0 x\n" + Fields(14)),
                  "three or four digits", 28},
        BadSource{"type_allows_nothing", Source(Picture(15), Fields(15, "\"Q\"")),
                  "allows no characters", 28},
        BadSource{"missing_type", Source(Picture(15), "[010] 0 x\n" + Fields(14)), "type code",
                  28},
        BadSource{"at_without_marker", Source(Picture(15), "[010] \" N-\" 0 at=2,5 x\n" + Fields(14)),
                  "no field marker starts at row 2", 28}),
    [](const auto& tc) { return std::string(tc.param.id); });

TEST(ScreenSource, MarkersBecomeFieldsInReadingOrderUnlessPlaced) {
  testing::TempFolder folder;
  // Rows 4-16 carry one marker each; row 17 two: "[__] [___]".
  std::string picture;
  // Rows 4 to 16 give 13 markers and row 17 gives two, which makes the 15 fields the screen needs.
  for (int r = 1; r <= 22; ++r) {
    if (r >= 4 && r <= 16) picture += " Line " + std::to_string(r) + " ...... [_____]";
    if (r == 17) picture += "[__] [___]";
    picture += "\n";
  }
  // at= names the first cell inside the brackets: in "[__] [___]" the second bracket is column 6
  // and its first underscore column 7.
  folder.Write("s.scr", Source(picture, "[010] \" N-\" 0 at=17,7 right\n" + Fields(14)));
  Problems problems;
  std::vector<SourceScreen> screens;
  ReadScreenSource((folder.path() / "s.scr").string(), screens, problems);
  ASSERT_FALSE(problems.Any()) << ::testing::PrintToString(problems.messages);
  ASSERT_EQ(screens.size(), 1u);
  const auto& f = screens[0].fields;
  ASSERT_EQ(f.size(), 15u);
  EXPECT_EQ(f[0].row, 17);  // placed with at=
  EXPECT_EQ(f[0].col, 7);
  EXPECT_EQ(f[0].length, 3);
  // Once the placed marker is taken, rows 4 to 16 go to f[1] to f[13], and the first marker of row
  // 17 is left for f[14].
  EXPECT_EQ(f[1].row, 4);  // the rest in reading order
  EXPECT_EQ(f[1].col, 17);
  EXPECT_EQ(f[1].length, 5);
  EXPECT_EQ(f[14].row, 17);
  EXPECT_EQ(f[14].col, 2);
  EXPECT_EQ(f[14].length, 2);
  // The compiled picture holds blanks where the markers stood.
  EXPECT_EQ(screens[0].lines[3].substr(15, 7), "[     ]");
}

}  // namespace
}  // namespace vantrel::data

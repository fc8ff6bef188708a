// Windows over the screen: text broken into lines, the frame with its title
// and footer, the rows in their colours, and the screen put back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/text_window.h"
#include "tests/support/fixtures.h"

namespace vantrel {
namespace {

using Lines = std::vector<std::string>;

// A blank at a break is dropped, also when there are two, and text of blanks alone gives no line.
// An overlong word is cut at the width, and its rest shares a line with what follows: at width 4,
// "abcdefghij k" gives "abcd", "efgh", "ij k". Width 0 gives no lines at all.
TEST(WrapText, BreaksAtBlanksAndCutsOnlyWordsLongerThanALine) {
  const struct {
    const char* text;
    std::size_t width;
    Lines lines;
  } cases[] = {
      {"", 10, {}},
      {"   ", 10, {}},
      {"one two three", 20, {"one two three"}},
      {"one two three", 7, {"one two", "three"}},
      {"one  two", 3, {"one", "two"}},
      {"abcdefghij k", 4, {"abcd", "efgh", "ij k"}},
      {"exactly ten", 11, {"exactly ten"}},
      {"a b", 0, {}},
  };
  for (const auto& c : cases) EXPECT_EQ(WrapText(c.text, c.width), c.lines) << c.text << " / " << c.width;
}

TEST(TextWindowDrawing, FrameRowsAndWhatWasUnderIt) {
  testing::TestProgram t;
  Screen& s = t.screen();
  s.SetColour(2, 0);
  // Rows 1 to 25 get the letters b to z, so a row put back in the wrong place would show.
  for (int r = 1; r <= 25; ++r) s.PrintAt(r, 1, std::string(80, static_cast<char>('a' + r % 26)));
  s.SetColour(14, 1);
  s.Locate(7, 9);
  // A full copy taken after the colour and cursor are set, as these must come back too.
  const Screen before = s;

  TextWindow w;
  w.top = 3;
  w.left = 10;
  w.width = 20;
  w.height = 5;
  w.title = "Help";
  w.footer = "Any key";
  // Height 5 leaves three inner rows, so the third is drawn blank. Of width 20, the frame and one
  // blank at each side take 4, and the longer text is cut to 16 characters.
  w.rows = {{"first", colours::kBright}, {"a row much longer than the window is wide", colours::kSelected}};
  const SavedArea under = DrawTextWindow(t.p(), w);

  EXPECT_EQ(t.Row(3, 10, 29), "\xC9\xCD Help \xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xBB");
  EXPECT_EQ(t.Row(4, 10, 29), "\xBA first            \xBA");
  EXPECT_EQ(t.Row(5, 10, 29), "\xBA a row much longe \xBA");
  EXPECT_EQ(t.Row(6, 10, 29), "\xBA                  \xBA");
  EXPECT_EQ(t.Row(7, 10, 29), "\xC8\xCD Any key \xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xBC");
  EXPECT_EQ(s.At(4, 12).fg, colours::kBright.fg);
  EXPECT_EQ(s.At(5, 11).bg, colours::kSelected.bg);  // the row's colour runs to the frame
  EXPECT_EQ(s.At(3, 10).fg, colours::kNormal.fg);
  EXPECT_EQ(t.Row(2, 10, 29), before.RowText(2, 10, 29));  // nothing outside the frame
  EXPECT_EQ(t.Row(4, 1, 9), before.RowText(4, 1, 9));

  under.Restore(s);
  // Compares whole cells, colours included, over the full screen and not just under the window.
  for (int r = 1; r <= 25; ++r)
    for (int c = 1; c <= 80; ++c) ASSERT_EQ(s.At(r, c), before.At(r, c)) << r << "," << c;
  EXPECT_EQ(s.Foreground(), 14);
  EXPECT_EQ(s.Background(), 1);
  EXPECT_EQ(s.CursorRow(), 7);
  EXPECT_EQ(s.CursorCol(), 9);
}

}  // namespace
}  // namespace vantrel

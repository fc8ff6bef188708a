// vntview as a process: its options and messages, the text view with a
// return's values, and the pictures read back with cairo (size, and the
// colours of chosen cells).
#include <gtest/gtest.h>

#include <cairo.h>

#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "tests/support/fixtures.h"
#include "tests/support/run_tool.h"

namespace vantrel {
namespace {

namespace fs = std::filesystem;
using testing::RealDataDir;
using testing::RunTool;
using testing::TempFolder;
using testing::WriteReturnIn;

// Without a line end `find` gives `npos`, and `substr` then returns the whole text, so output of
// one unfinished line still compares in full.
std::string FirstLine(const std::string& text) { return text.substr(0, text.find('\n')); }

// The folder is quoted because `RunTool` gets its arguments as one string; a space in the path
// would otherwise split it into two arguments.
std::string DataOption() { return "--data " + testing::Quote(RealDataDir().string()); }

TEST(VntviewTool, OptionsNumbersAndMessages) {
  TempFolder dir;
  // One hundred bytes is far from the 66975 of a return file, so the case naming short.RT exists
  // on disk and is refused for its size, not for being absent.
  dir.Write("short.RT", std::string(100, ' '));
  struct Case {
    std::string args;
    int status;
    std::string firstLine;  // of standard output when status is 0, else of standard error
  };
  const std::string data = DataOption();
  // Status 1 goes with a well-formed request that cannot be met (screen 133 of 132, a folder that
  // does not exist), status 2 with a command line that is itself wrong ("abc", "+3", a missing
  // number). The twenty nines exceed what 64 bits hold, yet they count as a number out of range
  // and must come back digit for digit.
  const std::vector<Case> cases = {
      {"--help", 0, "usage: vntview [--data DIR] [--return FILE] screen N [--png OUT.png]"},
      {"--version", 0, "vntview (Vantrel) 10.1"},
      {data + " screen 3", 0, "=== screen 3  [U.S. Individual Income Tax Return (Full Form): fields 8-27]"},
      {"screen 3 " + data, 0, "=== screen 3  [U.S. Individual Income Tax Return (Full Form): fields 8-27]"},
      {data + " field 8", 0,
       "    8  F1040S1     [010]  row  4 col 63  type \"ANN    \"  length 16  min  0  bytes 87-102"},
      {data + " menu", 0, " 1 |" + std::string(20, ' ') + "VANTREL Version 10.1 Release H PC/MS-DOS" + std::string(20, ' ') + "|"},
      {data + " screen 0", 1, "vntview: there is no screen 0: SCREENS.DAT has screens 1-132"},
      {data + " screen -1", 1, "vntview: there is no screen -1: SCREENS.DAT has screens 1-132"},
      {data + " screen 133", 1, "vntview: there is no screen 133: SCREENS.DAT has screens 1-132"},
      {data + " screen 99999999999999999999", 1,
       "vntview: there is no screen 99999999999999999999: SCREENS.DAT has screens 1-132"},
      {data + " field 0", 1, "vntview: there is no field 0: FORM.DAT has fields 1-5537"},
      {data + " screen abc", 2, "vntview: the screen number must be a whole number, not \"abc\""},
      {data + " field 1x", 2, "vntview: the field number must be a whole number, not \"1x\""},
      {data + " screen ' 3'", 2, "vntview: the screen number must be a whole number, not \" 3\""},
      {data + " screen +3", 2, "vntview: the screen number must be a whole number, not \"+3\""},
      {data + " screen", 2, "usage: vntview [--data DIR] [--return FILE] screen N [--png OUT.png]"},
      {data + " screen 3 4", 2, "usage: vntview [--data DIR] [--return FILE] screen N [--png OUT.png]"},
      {data + " shape 3", 2, "vntview: no command \"shape\""},
      {data + " --frame screen 3", 2, "vntview: no option \"--frame\""},
      {data + " field 8 --png f.png", 2, "vntview: a field has no picture"},
      {data + " menu --return short.RT", 2, "vntview: the main menu shows no return"},
      {"--data", 2, "usage: vntview [--data DIR] [--return FILE] screen N [--png OUT.png]"},
      {"--dir . screen 3", 2, "vntview: the folder is given with --data DIR"},
      {"--data /nonexistent screen 3", 1, "vntview: /nonexistent: no such folder"},
      {"--data . screen 3", 1,
       "vntview: FORM.DAT: cannot be opened: No such file or directory. (in the folder .)"},
      {data + " screen 3 --return missing.RT", 1,
       "vntview: cannot show the return missing.RT: No such file or directory"},
      {data + " screen 3 --return short.RT", 1,
       "vntview: cannot show the return short.RT: not a return file (100 bytes; a return file has 66975)"},
      {data + " screen 3 --return .", 1, "vntview: cannot show the return .: not a file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args);
    // Each case runs in the same temporary folder, which is why short.RT can be named without a
    // path and why "--data ." finds no FORM.DAT there.
    const testing::Ran r = RunTool(dir.path(), "vntview", c.args);
    EXPECT_EQ(r.status, c.status);
    // The status picks the stream to compare, and the other stream must stay empty. Only the first
    // line is matched, so a usage text or a screen may go on for more lines.
    if (c.status == 0) {
      EXPECT_EQ(FirstLine(r.out), c.firstLine);
      EXPECT_EQ(r.err, "");
    } else {
      EXPECT_EQ(FirstLine(r.err), c.firstLine);
      EXPECT_EQ(r.out, "");
    }
  }
}

TEST(VntviewTool, TextViewShowsTheValuesOfAReturn) {
  TempFolder dir;
  // Only fields 8 and 17 are given values, so the ZIP field next to the state serves as the
  // example of an empty one.
  const fs::path ret = WriteReturnIn(dir.path(), {{8, "JOHN A"}, {17, "IL"}});
  const testing::Ran r = RunTool(dir.path(), "vntview", DataOption() + " screen 3 --return " + ret.string());
  ASSERT_EQ(r.status, 0) << r.err;
  // The box is as wide as the field: field 8 has length 16, so the six characters of "JOHN A" are
  // followed by ten underscores.
  EXPECT_NE(r.out.find(" 4 | Your first name and initial (joint return: JOHN A & MARY B) [JOHN A__________] |"),
            std::string::npos)
      << r.out;
  // "IL" fills its box of two and leaves no underscore, while the ZIP without a value shows nine
  // of them.
  EXPECT_NE(r.out.find("State [IL]  ZIP [_________]"), std::string::npos) << r.out;
  const testing::Ran field = RunTool(dir.path(), "vntview", DataOption() + " field 8 --return " + ret.string());
  ASSERT_EQ(field.status, 0) << field.err;
  // The `field` command quotes the value without its padding. The line ends on both sides of the
  // pattern pin it to a line of its own.
  EXPECT_NE(field.out.find("\n       value \"JOHN A\"\n"), std::string::npos) << field.out;
}

// A PNG read back: its size and its pixels.
struct Picture {
  // Both stay 0, and `rgb` stays empty, when the PNG cannot be read. A size check therefore also
  // tells whether there was a picture at all.
  int width = 0, height = 0;
  std::vector<std::uint32_t> rgb;  // 0xRRGGBB, row by row

  explicit Picture(const fs::path& png) {
    // On failure cairo returns a surface in an error state, not a null pointer, so the status is
    // what has to be asked and the destroy below is right on both paths.
    cairo_surface_t* s = cairo_image_surface_create_from_png(png.c_str());
    if (cairo_surface_status(s) == CAIRO_STATUS_SUCCESS) {
      // cairo requires a flush before the pixel memory is read directly, so that pending drawing
      // has reached it.
      cairo_surface_flush(s);
      width = cairo_image_surface_get_width(s);
      height = cairo_image_surface_get_height(s);
      const unsigned char* data = cairo_image_surface_get_data(s);
      // A row in memory may be longer than its pixels, so rows are stepped by the stride and only
      // the pixels within a row by 4 bytes.
      const int stride = cairo_image_surface_get_stride(s);
      for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
          std::uint32_t word;
          // A pixel is a 32-bit word in the machine's own byte order. Copying it whole gives the
          // same value on either order and needs no aligned address.
          std::memcpy(&word, data + y * stride + 4 * x, 4);
          // The mask drops the top byte, which holds alpha or nothing, and leaves 0xRRGGBB to
          // compare with the colour constants.
          rgb.push_back(word & 0xFFFFFF);
        }
    }
    cairo_surface_destroy(s);
  }

  // The colours of cell (row, col) of the 80 x 25 screen with how many of
  // its pixels have each.
  std::map<std::uint32_t, int> Cell(int row, int col) const {
    std::map<std::uint32_t, int> count;
    // A 720 x 400 picture gives cells of 9 x 16, or 144 pixels. Rows and columns count from 1, so
    // cell (4, 63) covers x 558 to 566 and y 48 to 63. `row` must be within 1 to 25 and `col`
    // within 1 to 80, as the index into `rgb` is not checked.
    const int cw = width / 80, ch = height / 25;
    for (int y = (row - 1) * ch; y < row * ch; ++y)
      for (int x = (col - 1) * cw; x < col * cw; ++x) ++count[rgb[static_cast<std::size_t>(y * width + x)]];
    return count;
  }
};

// The cell's background (the colour most of its pixels have) and whether
// its foreground colour is there as ink.
struct CellColours {
  std::uint32_t background;
  bool inked;
};

// The background is found by counting, not by looking at a corner, so it holds as long as the
// glyph covers less of the cell than the ground does.
CellColours ColoursOf(const Picture& p, int row, int col, std::uint32_t foreground) {
  const std::map<std::uint32_t, int> count = p.Cell(row, col);
  std::uint32_t most = 0;
  // Starting below zero lets the first colour win at once. On a tie the lower colour value stays,
  // since the map is sorted and the comparison is strict.
  int mostCount = -1;
  for (const auto& [colour, n] : count)
    if (n > mostCount) most = colour, mostCount = n;
  auto it = count.find(foreground);
  // At least three pixels of the exact foreground colour count as ink. A blank cyan cell has the
  // single entry cyan 144, so white is not found and the cell is not inked.
  return {most, it != count.end() && it->second >= 3};
}

// Written as 0xRRGGBB, the form `Picture` keeps, and compared exactly with no tolerance.
constexpr std::uint32_t kBlack = 0x000000, kCyan = 0x00AAAA, kGreen = 0x00AA00, kWhite = 0xFFFFFF,
                        kGrey = 0xAAAAAA;

struct CellCase {
  const char* what;
  int row, col;
  std::uint32_t background, foreground;
  bool inked;
};

// The checks are `EXPECT`s under a trace naming the cell, so one wrong cell does not hide the
// others.
void ExpectCells(const Picture& picture, const std::vector<CellCase>& cases) {
  for (const CellCase& c : cases) {
    SCOPED_TRACE(c.what);
    const CellColours got = ColoursOf(picture, c.row, c.col, c.foreground);
    EXPECT_EQ(got.background, c.background);
    EXPECT_EQ(got.inked, c.inked);
  }
}

TEST(VntviewTool, PictureOfADataEntryScreenHasItsCellsColours) {
  TempFolder dir;
  const fs::path ret = WriteReturnIn(dir.path(), {{8, "JOHN A"}});
  const testing::Ran r =
      RunTool(dir.path(), "vntview", DataOption() + " screen 3 --return " + ret.string() + " --png s.png");
  ASSERT_EQ(r.status, 0) << r.err;
  // With --png the text view is not printed; the path, just as it was given, is the whole of
  // standard output.
  EXPECT_EQ(r.out, "s.png\n");
  const Picture picture(dir.path() / "s.png");
  // The size is asserted before the cells because `Cell` derives the cell size from it. Field 8
  // starts at column 63, so column 75 is its thirteenth character, past the six of "JOHN A", and
  // must be box colour without ink.
  ASSERT_EQ(picture.width, 720);
  ASSERT_EQ(picture.height, 400);
  ExpectCells(picture, {
      {"title bar: \"F\" of \"Form 1040 (1989)\"", 1, 1, kBlack, kCyan, true},
      {"the line under the title", 2, 40, kBlack, kCyan, true},
      {"label: \"Y\" of \"Your first name\"", 4, 2, kBlack, kCyan, true},
      {"blank between label words", 4, 6, kBlack, kCyan, false},
      {"field box holding \"J\" of the first name", 4, 63, kCyan, kWhite, true},
      {"field box, blank part of the first name", 4, 75, kCyan, kWhite, false},
      {"empty field box of the last name", 5, 13, kCyan, kWhite, false},
      {"help line: \"U\" of \"Use Cursor Keys\"", 24, 1, kBlack, kGreen, true},
      {"key name: \"E\" of \"ESCAPE\"", 25, 10, kBlack, kWhite, true},
      {"row 23 is empty", 23, 40, kBlack, kGrey, false},
  });
}

TEST(VntviewTool, PictureOfTheMainMenu) {
  TempFolder dir;
  const testing::Ran r = RunTool(dir.path(), "vntview", DataOption() + " menu --png m.png");
  ASSERT_EQ(r.status, 0) << r.err;
  // Column 21 for the title follows from the twenty blanks before it in the text view. Items one
  // and two are both checked because the highlight is only visible as a difference: white on cyan
  // against cyan on black.
  const Picture picture(dir.path() / "m.png");
  ASSERT_EQ(picture.width, 720);
  ExpectCells(picture, {
      {"title line: \"V\" of \"VANTREL Version 10.1\"", 1, 21, kBlack, kCyan, true},
      {"highlighted first item", 8, 28, kCyan, kWhite, true},
      {"second item", 9, 28, kBlack, kCyan, true},
      {"key name: \"E\" of \"Enter/Return\"", 24, 48, kBlack, kWhite, true},
  });
}

TEST(VntviewTool, AllPicturesAreNamedByFormAndScreen) {
  TempFolder dir;
  // For `all`, --png names a folder instead of a file. The test does not create it, so the tool
  // has to.
  const testing::Ran r = RunTool(dir.path(), "vntview", DataOption() + " all --png pictures");
  ASSERT_EQ(r.status, 0) << r.err;
  for (const char* name : {"1040-1", "1040-8", "1040a-11", "1040ez-2", "2106-3", "sched-a-1", "sched-b-2",
                           "sched-se-2", "w2-1", "w2g-1", "w2p-1"}) {
    SCOPED_TRACE(name);
    const fs::path png = dir.path() / "pictures" / (std::string(name) + ".png");
    // The line end after the name keeps a longer file name from matching.
    EXPECT_NE(r.out.find("pictures/" + std::string(name) + ".png\n"), std::string::npos);
    EXPECT_EQ(Picture(png).width, 720);
  }
  // The statement's extra text is on its screen: the W-2's locality label.
  ExpectCells(Picture(dir.path() / "pictures/w2-1.png"),
              {{"\"N\" of \"Name of Locality\"", 22, 50, kBlack, kCyan, true},
               {"the locality field", 22, 71, kCyan, kWhite, false}});
}

// The script that draws docs/printout-1040.png: the example return built,
// printed and laid out on paper, its first printed sheet as a small grey
// picture with the print on it.
TEST(PrintoutPicture, FirstPrintedSheetAsASmallGreyPicture) {
  TempFolder dir;
  // The script is handed the build folder, the parent of the one holding the tools.
  const fs::path build = fs::path(VANTREL_TEST_TOOLS_DIR).parent_path();
  const fs::path out = dir.path() / "sheet.png";
  const testing::Ran r = testing::RunIn(
      dir.path(), testing::Quote(std::string(VANTREL_TEST_SOURCE_DIR) + "/scripts/printout-picture.sh") + " " +
                      testing::Quote(build.string()) + " " + testing::Quote(out.string()));
  ASSERT_EQ(r.status, 0) << r.err;
  const Picture sheet(out);
  // US letter at 72 dots an inch.
  ASSERT_EQ(sheet.width, 612);
  ASSERT_EQ(sheet.height, 792);
  // At one byte a pixel the sheet would take 612 x 792 = 484704 bytes, so the limit holds only for
  // a compressed picture.
  EXPECT_LT(fs::file_size(out), 64u * 1024u);
  // Print on the first line of the sheet (the title of Form 1040), none in
  // the margin above it; greys only.
  auto inkOnRows = [&](int from, int to) {
    // Counts dark pixels in rows `from` up to but not including `to`, and checks on the way that
    // each pixel visited is grey.
    int ink = 0;
    for (int y = from; y < to; ++y)
      for (int x = 0; x < sheet.width; ++x) {
        const std::uint32_t c = sheet.rgb[static_cast<std::size_t>(y * sheet.width + x)];
        EXPECT_TRUE((c >> 16) == (c & 0xFF) && ((c >> 8) & 0xFF) == (c & 0xFF)) << std::hex << c;
        // With the three channels equal, the lowest one stands for the brightness. Values from
        // 0x80 up, such as the pale edges of smoothed letters, are not counted as ink.
        ink += (c & 0xFF) < 0x80;
      }
    return ink;
  };
  EXPECT_EQ(inkOnRows(0, 4), 0);
  EXPECT_GT(inkOnRows(4, 20), 100);
}

}  // namespace
}  // namespace vantrel

// The pictures of docs/ against what they were drawn from: the record
// docs/screens/SOURCES must hold for the screen sources, the picture code
// and the screen models the program draws now, and the index page must list
// the screens there are.  When this fails, draw the pictures again:
//   cmake --build build --target pictures
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/read_file.h"
#include "tests/support/fixtures.h"
#include "tools/vntview/entry_screens.h"
#include "tools/vntview/gallery.h"
#include "tools/vntview/program_drawing.h"

namespace vantrel {
namespace {

namespace fs = std::filesystem;
using testing::RealDataDir;
using testing::TempFolder;

const fs::path kSources = VANTREL_TEST_SOURCE_DIR;

constexpr const char* kRedraw = "draw the pictures again: cmake --build build --target pictures";

std::vector<std::pair<std::string, std::string>> DrawnPictures() {
  ProgramDrawing d(RealDataDir());
  TempFolder dir;
  const fs::path example = dir.path() / "12345678.9RT";
  std::string reason;
  EXPECT_TRUE(WriteExampleReturn(d, example, &reason)) << reason;
  std::vector<std::pair<std::string, std::string>> pictures;
  DrawDocPictures(d, example, [&](const std::string& file, const Screen& s) {
    pictures.emplace_back(file, ScreenDigest(s));
  });
  return pictures;
}

// The lines of a record file without its comments.
std::vector<std::string> RecordFileLines(const fs::path& file) {
  std::vector<std::string> lines;
  std::istringstream in(ReadWholeFile(file).value_or(""));
  for (std::string line; std::getline(in, line);)
    if (!line.empty() && line[0] != '#') lines.push_back(line);
  return lines;
}

// What one list has and the other has not, one line each.
std::string Difference(const std::vector<std::string>& want, const std::vector<std::string>& have) {
  const std::set<std::string> w(want.begin(), want.end()), h(have.begin(), have.end());
  std::string out;
  for (const std::string& line : want)
    if (!h.count(line)) out += "  now:      " + line + "\n";
  for (const std::string& line : have)
    if (!w.count(line)) out += "  recorded: " + line + "\n";
  return out;
}

TEST(Gallery, PicturesWereDrawnFromTheSourcesThereAreNow) {
  const std::vector<std::pair<std::string, std::string>> pictures = DrawnPictures();
  const std::vector<std::string> now = RecordLines(kSources, pictures);
  const std::vector<std::string> recorded = RecordFileLines(kSources / "docs/screens/SOURCES");
  EXPECT_TRUE(now == recorded) << "docs/screens/SOURCES no longer holds; " << kRedraw << "\n"
                               << Difference(now, recorded);
  for (const auto& [file, digest] : pictures)
    EXPECT_TRUE(fs::is_regular_file(kSources / "docs" / file)) << "docs/" << file << " is missing; " << kRedraw;
}

TEST(Gallery, IndexPageListsEveryScreen) {
  EXPECT_EQ(ReadWholeFile(kSources / "docs/screens/README.md").value_or(""), GalleryIndex())
      << "docs/screens/README.md is not the index of the screens there are; " << kRedraw;
  // No picture is left over from a screen that is gone.
  std::set<std::string> listed;
  for (const EntryScreen& e : EntryScreens()) listed.insert(e.PictureName() + ".png");
  for (const auto& entry : fs::directory_iterator(kSources / "docs/screens")) {
    if (entry.path().extension() == ".png") {
      EXPECT_TRUE(listed.count(entry.path().filename().string())) << entry.path() << " shows no screen; " << kRedraw;
    }
  }
}

// The record notices each kind of change: a screen source edited or added,
// the picture code edited, a screen drawn differently.
TEST(Gallery, RecordChangesWithEachSource) {
  TempFolder tree;
  fs::create_directories(tree.path() / "data/screens");
  fs::create_directories(tree.path() / "tools/vntview");
  tree.Write("data/screens/f1040.scr", "screen one\n");
  tree.Write("tools/vntview/screen_picture.cc", "// drawing\n");
  const std::vector<std::pair<std::string, std::string>> pictures = {{"screens/1040-1.png", "0011"}};
  const std::vector<std::string> before = RecordLines(tree.path(), pictures);

  struct Case {
    const char* what;
    std::function<void()> change;
    std::vector<std::pair<std::string, std::string>> pictures;
    std::string changedLinePrefix;
    int differingLines;  // the new line, and the old one it replaces if any
  };
  const std::vector<Case> cases = {
      {"screen source edited", [&] { tree.Write("data/screens/f1040.scr", "screen One\n"); }, pictures,
       "source data/screens/f1040.scr ", 2},
      {"screen source added", [&] { tree.Write("data/screens/f9999.scr", "new\n"); }, pictures,
       "source data/screens/f9999.scr ", 1},
      {"picture code edited", [&] { tree.Write("tools/vntview/screen_picture.cc", "// drawn\n"); }, pictures,
       "source tools/vntview/screen_picture.cc ", 2},
      {"screen drawn differently", [] {}, {{"screens/1040-1.png", "0012"}}, "picture screens/1040-1.png ", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    tree.Write("data/screens/f1040.scr", "screen one\n");
    tree.Write("tools/vntview/screen_picture.cc", "// drawing\n");
    fs::remove(tree.path() / "data/screens/f9999.scr");
    c.change();
    const std::vector<std::string> after = RecordLines(tree.path(), c.pictures);
    const std::string diff = Difference(after, before);
    EXPECT_NE(diff.find("  now:      " + c.changedLinePrefix), std::string::npos) << diff;
    EXPECT_EQ(std::count(diff.begin(), diff.end(), '\n'), c.differingLines) << diff;
  }
}

TEST(Gallery, ScreenDigestSeesCharactersAndColours) {
  Screen plain;
  const std::string blank = ScreenDigest(plain);
  Screen letter;
  letter.PrintAt(12, 40, "A");
  Screen coloured;
  coloured.SetColour(3, 0);
  coloured.PrintAt(12, 40, " ");
  Screen background;
  background.SetColour(7, 3);
  background.PrintAt(25, 80, " ");
  EXPECT_NE(ScreenDigest(letter), blank);
  EXPECT_NE(ScreenDigest(coloured), blank);
  EXPECT_NE(ScreenDigest(background), blank);
  EXPECT_NE(ScreenDigest(coloured), ScreenDigest(background));
  EXPECT_EQ(ScreenDigest(Screen()), blank);
}

}  // namespace
}  // namespace vantrel

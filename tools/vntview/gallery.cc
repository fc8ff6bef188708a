// The pictures of the documentation.  See gallery.h.
#include "tools/vntview/gallery.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>

#include "core/return_fields.h"
#include "platform/read_file.h"
#include "tools/vntview/entry_screens.h"
#include "tools/vntview/program_drawing.h"

namespace vantrel {

namespace fs = std::filesystem;

namespace {

// clang-format off
const std::vector<std::pair<int, std::string>> kExampleReturn = {
    {8, "JOHN A & MARY B"},    // first names
    {9, "DOE"},                // last name
    {11, "123456789"},         // your social security number
    {13, "987654321"},         // spouse's social security number
    {14, "1200 ELM STREET"},   // home address
    {16, "SPRINGFIELD"},       // city
    {17, "IL"},                // state
    {18, "62704"},             // ZIP code
    {20, "X"},                 // $1 to the campaign fund: yes
    {22, "X"},                 // spouse: yes
    {27, "2"},                 // married filing joint return
    {28, "X"},                 // 6a yourself
    {29, "X"},                 // 6b spouse
    {30, "02"},                // boxes checked on 6a and 6b
    {31, "JANE A<DOE"},        // dependent 1
    {33, "555443333"},         //   her social security number
    {34, "DAUGHTER"},          //   relationship
    {35, "12"},                //   months at home
    {61, "01"},                // children on 6c who lived with you
    {65, "03"},                // exemptions claimed
    {66, "31250"},             // 7 wages
    {67, "412"},               // 8a taxable interest
};
// clang-format on

// The code that turns a screen model into a picture, in the source tree.
constexpr const char* kPictureCode[] = {
    "tools/vntview/screen_picture.cc",
    "tools/vntview/palette_png.cc",
    "tools/vntview/text_palette.h",
    "platform/box_lines.cc",
};

// Each heading line starts with "#" and ends in a newline, so the first record line added by
// RecordText starts on a line of its own.
constexpr const char* kRecordHeading =
    "# What the pictures of docs/screens/ and docs/ were drawn from: a digest of\n"
    "# every screen source and of the picture code, and of the screen model of\n"
    "# each picture.  \"cmake --build build --target pictures\" draws them again\n"
    "# and rewrites this file; a test fails when a line no longer holds.\n";

}  // namespace

const std::vector<std::pair<int, std::string>>& ExampleReturnFields() { return kExampleReturn; }

bool WriteExampleReturn(const ProgramDrawing& d, const fs::path& file, std::string* reason) {
  // The image is built from the field table of the drawing, so the field numbers of the example
  // are laid out by the same FORM.DAT that the screens are drawn with.
  ReturnImage image(d.Fields());
  for (const auto& [field, value] : kExampleReturn) image.Write(field, value);
  return image.SaveFile(file, reason);
}

// The order matters: the data-entry screens and the main menu are drawn before ShowReturn, so that
// the example's values appear only in the last picture. The drawing passed in should therefore not
// be showing a return yet, and it still shows the example afterwards.
void DrawDocPictures(ProgramDrawing& d, const fs::path& exampleReturn,
                     const std::function<void(const std::string&, const Screen&)>& each) {
  for (const EntryScreen& e : EntryScreens()) each("screens/" + e.PictureName() + ".png", d.DataEntry(e));
  each("main-menu.png", d.MainMenu());
  const std::string why = d.ShowReturn(exampleReturn);
  // By now the earlier pictures have already been handed to the callback; the caller has to catch
  // this and treat the whole run as failed.
  if (!why.empty()) throw std::runtime_error("cannot show the example return: " + why);
  // Takes the first entry of the list for the Form 1040 picture, so the file name holds only while
  // that form's first screen leads the form grid.
  each("form-1040.png", d.DataEntry(EntryScreens().front()));
}

// FNV-1a takes in each byte by xor first and multiplication second; swapping the two steps would
// give another hash and invalidate every recorded digest. The product wraps modulo 2^64, which is
// well defined for an unsigned type.
std::string Digest(std::string_view bytes) {
  std::uint64_t h = 0xcbf29ce484222325ULL;
  // The loop variable is unsigned so that a byte such as 0x80 changes only the low eight bits of
  // the hash; a signed char would be sign-extended and flip the upper bits too.
  for (unsigned char c : bytes) {
    h ^= c;
    h *= 0x100000001b3ULL;
  }
  // Sixteen digits and the closing zero byte. The format pads with leading zeros, so each digest
  // has the same width.
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(h));
  return text;
}

// Lays the cells out row by row, three bytes each in the order character, foreground, background,
// and digests the result. Changing that order would change the digests of unchanged screens.
std::string ScreenDigest(const Screen& s) {
  std::string cells;
  cells.reserve(Screen::kRows * Screen::kCols * 3);
  for (int row = 1; row <= Screen::kRows; ++row)
    for (int col = 1; col <= Screen::kCols; ++col) {
      const Cell& c = s.At(row, col);
      cells.push_back(static_cast<char>(c.ch));
      cells.push_back(static_cast<char>(c.fg));
      cells.push_back(static_cast<char>(c.bg));
    }
  return Digest(cells);
}

std::vector<std::string> RecordLines(const fs::path& sourceDir,
                                     const std::vector<std::pair<std::string, std::string>>& pictures) {
  std::vector<std::string> sources;
  std::error_code ec;
  // With the error code given, a folder that cannot be opened yields an empty listing instead of
  // an exception, and the record then has no lines for screen sources.
  for (const auto& entry : fs::directory_iterator(sourceDir / "data/screens", ec))
    if (entry.path().extension() == ".scr") sources.push_back("data/screens/" + entry.path().filename().string());
  // Directory iteration has no defined order; sorting keeps the record the same from one machine
  // or run to the next. The picture code is added afterwards and keeps the order of its table.
  std::sort(sources.begin(), sources.end());
  for (const char* code : kPictureCode) sources.emplace_back(code);

  std::vector<std::string> lines;
  for (const std::string& source : sources) {
    const std::optional<std::string> bytes = ReadWholeFile(sourceDir / source);
    // A file that cannot be read still gets its line, with "missing" in place of the digest, so
    // the set of lines doesn't shrink.
    lines.push_back("source " + source + " " + (bytes ? Digest(*bytes) : std::string("missing")));
  }
  // Pictures stay in the order given, which for vntgallery is the order DrawDocPictures drew them
  // in.
  for (const auto& [file, digest] : pictures) lines.push_back("picture " + file + " " + digest);
  return lines;
}

std::string RecordText(const std::vector<std::string>& lines) {
  std::string text = kRecordHeading;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

std::string GalleryIndex() {
  const std::vector<EntryScreen>& screens = EntryScreens();
  std::size_t forms = 0;
  // Adds 1 for each first screen, so a form with three screens counts once. The statements count
  // as well, since their only entry is screen 1.
  for (const EntryScreen& e : screens) forms += e.screen == 1;
  std::string text =
      "# The data-entry screens\n"
      "\n"
      "Every data-entry screen of every form, " + std::to_string(screens.size()) + " screens of " +
      std::to_string(forms) +
      " forms,\n"
      "as VNT10 shows them on an 80 x 25 colour screen: drawn by the program's own\n"
      "data-entry code (`SAY`) and pictured by `vntview all --png`.  Each\n"
      "field is shown as a box in the colours of the field being edited, so that its\n"
      "place and length can be seen; on the screen itself a field shows only its\n"
      "value until the cursor reaches it.  A form that a return may hold more than\n"
      "once is shown with the fields of its first copy.  Click a picture to see it\n"
      "at full size.\n"
      "\n"
      "The pictures are drawn again with `cmake --build build --target pictures`\n"
      "(after a change to `data/screens/*.scr` or to the drawing; a test says when).\n";
  for (std::size_t i = 0; i < screens.size(); ++i) {
    const EntryScreen& e = screens[i];
    // A first screen opens a new section. This relies on the list keeping the screens of a form
    // together and in order; otherwise thumbnails would land under another form's heading.
    if (e.screen == 1) {
      text += "\n## " + e.form + ": " + e.title + "\n\n";
      if (e.copies > 1)
        text += "A return holds up to " + std::to_string(e.copies) + " of them; each has " +
                (e.screens > 1 ? "these screens" : "this screen") + ".\n\n";
    }
    // The link has no folder because the index lies beside the pictures in docs/screens;
    // DrawDocPictures builds its file names from the same PictureName, with "screens/" in front.
    const std::string file = e.PictureName() + ".png";
    text += "<a href=\"" + file + "\"><img src=\"" + file + "\" width=\"240\" alt=\"" + e.form +
            ", screen " + std::to_string(e.screen) + " of " + std::to_string(e.screens) + "\"></a>\n";
  }
  return text;
}

}  // namespace vantrel

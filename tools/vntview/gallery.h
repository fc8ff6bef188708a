// The pictures of the documentation, and the record of what they were drawn
// from.  docs/screens/ holds one picture of every data-entry screen
// (entry_screens.h) with an index page; docs/ holds the main menu and a
// filled Form 1040 screen for the README.  All of them are the program's own
// drawing (program_drawing.h).
//
// docs/screens/SOURCES records what the pictures were drawn from: a digest of
// every screen source and of the code that turns a screen into a picture,
// and a digest of the screen model each picture was drawn from (its
// characters and colours, not its pixels, which vary with the font and
// cairo at hand).  A test draws the models again and compares: when a
// screen or the program's drawing of it changed and the pictures were not
// drawn again, the record no longer holds.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/screen.h"

namespace vantrel {

class ProgramDrawing;

// The values of the example return: a married couple filing jointly with a
// child and wages, on the first three screens of Form 1040.
const std::vector<std::pair<int, std::string>>& ExampleReturnFields();

// Writes the example return as a return file.  False with the reason on
// failure.
bool WriteExampleReturn(const ProgramDrawing& d, const std::filesystem::path& file,
                        std::string* reason);

// Draws every picture of the documentation in turn and hands each to `each`
// with its file name relative to docs/ ("screens/1040-1.png",
// "main-menu.png").  `exampleReturn` is the example return file, for the
// filled Form 1040 screen; it is shown from the last picture on.
void DrawDocPictures(ProgramDrawing& d, const std::filesystem::path& exampleReturn,
                     const std::function<void(const std::string& file, const Screen& s)>& each);

// A 64-bit FNV-1a digest, as 16 hexadecimal digits.
std::string Digest(std::string_view bytes);
// The digest of a screen model: every cell's character and colours.
std::string ScreenDigest(const Screen& s);

// The lines of docs/screens/SOURCES for the source tree `sourceDir`: one
// "source PATH DIGEST" line per screen source and per file of the picture
// code, then one "picture FILE DIGEST" line per picture as `pictures`
// gives them (file name and screen digest).
std::vector<std::string> RecordLines(const std::filesystem::path& sourceDir,
                                     const std::vector<std::pair<std::string, std::string>>& pictures);
// The whole file: a heading comment, then the lines.
std::string RecordText(const std::vector<std::string>& lines);

// docs/screens/README.md: every form with its screens as thumbnails that
// link the pictures.
std::string GalleryIndex();

}  // namespace vantrel
